#pragma once
// The ten starter missions of the town: nine counts of one kind of action
// and the all-clear for claiming those nine. Progress and the received bits
// live in the record's eleven mission counts; progress counts only after the
// town tutorial and once the list was opened. Each claim grants its reward
// and is logged.
//
//   CityMissionManager::AddMissionProgress(CityMissionManager::MissionType::MakeFood, 1);
//   if (!CityMissionManager::CheckReceive(CityMissionManager::MissionType::All)) ...

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class CityMissionItem;

class CityMissionManager : public engine::Behaviour {
 public:
  // A mission's id equals its type.
  enum class MissionType : int {
    None = 0,
    MakeFood = 1,
    BuyRestaurant = 2,
    BuyDecoration = 3,
    CustomerFood = 4,
    FortuneTelling = 5,
    RequestPost = 6,
    SendStamp = 7,
    PlayRoulette = 8,
    Login = 9,
    All = 10,
    Received = 11,
  };
  struct CityMission {
    int id = 0;
    int needCount = 0;
    int rewardCategory = 0;  // a BuyDiamondWindow::Category
    int rewardItem = 0;
    int rewardVolume = 0;
  };
  static constexpr int kCardCount = 9;  // missions 1..9 have cards

  static const std::vector<CityMission>& CityMissionList();
  static const CityMission* GetCityMission(int id);
  // True for None and Received; otherwise the mission's received bit.
  static bool CheckReceive(MissionType missionType);
  // Progress of a mission id (1..10) in the record; 0 without one.
  static int GetProgress(int id);
  static void AddMissionProgress(MissionType missionType, int count);

  // ---- scene data
  engine::Ref<MessageWindow> listWindow, detailWindow, rewardWindow, allClearWindow;
  engine::Ref<CityMissionItem> cityMissionItemBase;
  std::vector<engine::Ref<CityMissionItem>> cityMissionItemList;
  engine::Ref<engine::ui::Grid> listGrid;
  engine::Ref<engine::GameObject> headerButton, headerNotice, rotateFilter;
  engine::Ref<engine::ui::Label> missionLabel, countLabel, allClearRewardLabel;
  engine::Ref<engine::ui::SpriteWidget> missionSprite, buttonSprite, allClearRewardSprite,
      allClearButtonSprite;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> rewardSprites;
  std::vector<engine::Ref<engine::ui::Label>> rewardLabels;
  engine::Ref<engine::Collider2D> buttonCollider, allClearButtonCollider;

  std::optional<CityMission> currentCityMission;
  int currentFinishId = 0;

  void Open();
  void OpenDetail(const CityMission* cityMission);
  void GetReward();
  void RotateItem();
  void FinishRotate();
  void SetNotice();
  void Initialze(bool resize);
  void CheckAllClear();
  void SetRewardInfo();

  void Start() override;
  const engine::MethodTable* GetMethods() const override;
};
