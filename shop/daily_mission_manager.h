#pragma once
// Today's three daily missions: the counter every feature feeds, the claims
// when the list opens, and the closing of the day with the next draw. The
// state lives in the player record, so the counter works in every scene.
//
//   DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PlayPuzzle, 1);
//   DailyMissionManager::CreateNewMission();   // the login bonus, on a new day

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/collection_reward_item.h"

class DailyMissionManager : public engine::Behaviour {
 public:
  enum class MissionType {
    None = 0,
    MeatFood = 1,
    FishFood = 2,
    VegetableFood = 3,
    EggFood = 4,
    DessertFood = 5,
    BreadFood = 6,
    GetExp = 7,
    BabyRoomFood = 8,
    RestaurantOrder = 9,
    PostRequest = 10,
    UseCoin = 11,
    SendStamp = 12,
    FortuneTelling = 13,
    PlayPuzzle = 14,
    PlayRoulette = 15,
    All = 16,
  };
  // The needs of the fifteen types at one user level.
  struct MissionData {
    int id = 0;  // the user level at the draw
    int need1 = 0, need2 = 0, need3 = 0, need4 = 0, need5 = 0, need6 = 0, need7 = 0, need8 = 0,
        need9 = 0, need10 = 0, need11 = 0, need12 = 0, need13 = 0, need14 = 0, need15 = 0;
    // The need of type t is element t - 1.
    std::array<int, 15> Needs() const {
      return {need1, need2,  need3,  need4,  need5,  need6,  need7, need8,
              need9, need10, need11, need12, need13, need14, need15};
    }
  };
  struct MissionReward {
    int id = 0;  // the how-manyth claim of the day
    BuyDiamondWindow::Category rewardCategory = BuyDiamondWindow::Category::None;
    int rewardId = 0;
    int rewardVolume = 0;
  };
  struct Progress {
    MissionType type;
    int count;
  };

  static constexpr int MissionNum = 3;
  static constexpr const char* MissionFlagString = "DailyMissionManager.MissionFlag";
  static const std::vector<MissionData>& MissionDataList();
  static const std::vector<MissionReward>& MissionRewardList();

  // ---- scene data (each may be missing)
  engine::Ref<engine::GameObject> flagObject;
  engine::Ref<MessageWindow> listWindow, rewardWindow;
  engine::Ref<engine::GameObject> dailyMissionItemBase, dailyMissionRewardItemBase,
      collectionRewardItemBase;
  engine::Ref<engine::ui::Grid> listGrid, iconGrid, rewardGrid;
  std::vector<engine::Ref<engine::GameObject>> dailyMissionItemList, dailyMissionRewardItemList,
      collectionRewardItemList;

  // Counts a report towards today's unclaimed mission of that type; nothing
  // before the town tutorial is over. Not saved: the next save writes it.
  static void AddMissionProgress(MissionType missionType, int count);
  static void AddMissionProgress(int missionType, int count) {
    AddMissionProgress(MissionType(missionType), count);
  }
  // Claims what is finished without a window, logs the day when anything was
  // claimed, and draws the next three. The record is not saved here.
  static void CreateNewMission();
  // Claims what is finished and shows the list; nothing before the town
  // tutorial is over.
  void Open();

  static const MissionData* GetMissionData(int id);
  static const MissionReward* GetMissionReward(int id);
  static bool CheckFinish(int missionType, int count);
  static bool CheckReceive(int missionId);
  static void AddReceive(int missionId);
  static bool CheckBabyRoomInfo();
  static int GetRandomValue(int min, int max, std::span<const int> exclusions);
  static bool ExistFoodMission(int missionId) { return missionId >= 3 && missionId <= 6; }
  // The badge preference; writing saves the preference store at once.
  static bool MissionFlag();
  static void set_MissionFlag(bool on);
  static bool& isFlag();

  // Every report since the engine reset, in order: the town's level-up test
  // reads it until it checks the mission's own progress.
  static const std::vector<Progress>& Asked();

  void Awake() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Grants every finished, unclaimed slot in slot order; the granted tiers.
  static std::vector<MissionReward> Claim();
};

// One row of the mission list.
class DailyMissionItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> missionSprite;
  engine::Ref<engine::ui::Label> missionLabel, countLabel;
  engine::Ref<engine::GameObject> clearObject;
  // `need` below 0: a level without a needs row, shown as "-".
  void Initialize(int missionType, int count, int need);
  void OnCloned(const engine::CloneMap& map) override {
    missionSprite = map.Map(missionSprite);
    missionLabel = map.Map(missionLabel);
    countLabel = map.Map(countLabel);
    clearObject = map.Map(clearObject);
  }
};

// One reward tier of the mission list.
class DailyMissionRewardItem : public CollectionRewardItem {
 public:
  engine::Ref<engine::ui::Label> countLabel;
  engine::Ref<engine::GameObject> clearObject;
  void Initialize(const DailyMissionManager::MissionReward& reward, bool clear);
  void OnCloned(const engine::CloneMap& map) override {
    CollectionRewardItem::OnCloned(map);
    countLabel = map.Map(countLabel);
    clearObject = map.Map(clearObject);
  }
};
