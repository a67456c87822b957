#pragma once
// The lifetime achievements: twelve kinds of progress, a fixed table of
// thresholds with a reward each, claimed in order per kind. The list shows
// the claimable, the open and the claimed ones in up to 20 recycled rows;
// a badge counts the claimable ones.
//
//   if (auto* row = AchieveManager::CheckAchieve(AchieveManager::AchieveType::Love, n)) ...

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class AchieveBase;

class AchieveManager : public engine::Behaviour {
 public:
  enum class AchieveType : int32_t {
    Stroke = 0,
    Eat = 1,
    Love = 2,
    LoginDay = 3,
    CatNum = 4,
    StageNum = 5,
    StageClear = 6,
    StageGameOver = 7,
    ItemUse = 8,
    Level = 9,
    PlayTime = 10,
    Badge = 11,
    Max = 12,
  };
  enum class AchieveState : int32_t { Visible = 0, Clear = 1, Get = 2 };
  struct Achieve {
    int32_t id = 0;  // its place in its kind's list, from 0
    AchieveType achieveType = AchieveType::Stroke;
    int32_t itemCategory = 0, itemId = 0, itemNum = 0;  // a BuyDiamondWindow::Category
    int32_t conditionNum = 0;
  };
  static constexpr int Limit = 20;
  static constexpr float DistanceY = -111;

  // The lists of the twelve kinds, by kind.
  static const std::vector<std::vector<Achieve>>& AchieveAll();

  // ---- scene data (each may be missing)
  engine::Ref<AchieveBase> achieveBase;
  engine::Ref<MessageWindow> achieveWindow, getItemWindow;
  engine::Ref<engine::ui::SpriteWidget> getItemSprite;
  engine::Ref<engine::ui::Label> getItemNum;
  std::vector<engine::Ref<engine::GameObject>> achieveNumObjectList;
  std::vector<engine::Ref<engine::ui::Label>> achieveNumLabelList;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::GameObject> limitTop, limitBottom;
  engine::Vector3 offset{0, DistanceY, 0};

  // ---- state
  std::vector<engine::Ref<AchieveBase>> achieveFrameList;
  int limit = 0;
  int frameListCount = 0;
  std::vector<const Achieve*> achieveAllDirect;
  int clearNotGetNum = 0;
  std::optional<engine::Vector3> panelOldPos;
  int topIndex = 0;
  engine::Vector2 panelClipDefault{};

  // The achievement of the kind whose threshold equals the count, or none.
  static const Achieve* CheckAchieve(AchieveType type, int count);
  static const std::vector<Achieve>* GetAchieveList(AchieveType type);
  static int GetAchieveSaveId(AchieveType type);
  static void SetAchieveSaveId(AchieveType type, int id);
  static int GetAchieveConditionNum(AchieveType type);
  static engine::ui::Label* SetAchieveConditionText(AchieveType type, engine::ui::Label* label);
  static bool Claimable(const Achieve& a);
  // Claimable achievements of every kind.
  static int ClaimableCount();

  void Open();
  void InitPanel();
  void CreateAchieve();
  void Switch(bool immediate);
  void SetAchieveFrameContents(AchieveBase* row, const Achieve* achieve);

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void CreateAchieveFrameListType(AchieveType type, AchieveState state);
  AchieveBase* ProvideRow();
};

// One visible row of the list.
class AchieveBase : public engine::Behaviour {
 public:
  const AchieveManager::Achieve* achieve = nullptr;
  engine::Ref<AchieveManager> achieveManager;
  engine::Ref<engine::ui::SpriteWidget> frameSprite, itemSprite;
  engine::Ref<engine::ui::Label> itemLabel, conditionLabel, conditionNumLabel, getButtonLabel;
  engine::Ref<engine::GameObject> clearLabel, getButton;
  bool clearFlag = false, getFlag = false, getItem = false;

  // The row's claim button: grants once per row and achievement.
  void GetItem();
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    frameSprite = map.Map(frameSprite);
    itemSprite = map.Map(itemSprite);
    itemLabel = map.Map(itemLabel);
    conditionLabel = map.Map(conditionLabel);
    conditionNumLabel = map.Map(conditionNumLabel);
    getButtonLabel = map.Map(getButtonLabel);
    clearLabel = map.Map(clearLabel);
    getButton = map.Map(getButton);
  }
  const engine::MethodTable* GetMethods() const override;
};
