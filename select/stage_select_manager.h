#pragma once
// The stage map screen's controller ("StageSelect000"): the world set-up,
// the map scene it loads beside itself, its ready panel for a tapped stage,
// an endless event or a user-made stage (five start boosters, treasure,
// special pet, the play lock), Play, and the world buttons. Its statics
// survive scene loads; a finished stage sets them to reopen the panel.
//
//   StageSelectManager::ReadyWindowStartOpen() = true;   // reopen the stage's panel
//   if (!StageSelectManager::ReadyActive()) screen->OpenReadyWindow(icon, nullptr);

#include <string>
#include <vector>

#include "board/block_manager.h"
#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/analytics_manager.h"
#include "framework/reset_static.h"
#include "play/stage_hand_over.h"
#include "select/stage_item.h"
#include "shell/header.h"
#include "shell/heart.h"
#include "shell/message_window.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"

class StageIcon;
class UserStage;
class NoLifeWindow;
class UnlockManager;

class StageSelectManager : public engine::Behaviour {
 public:
  using Type = BlockManager::Type;

  // ---- statics (kept through scene loads; reset with the engine)
  struct State {
    bool stageEventFlag = false;
    bool readyActive = false;
    bool firstFlag = true;
    bool eventFirstFlag = true;
    bool difficultFirstFlag = true;
  };
  static State& state() { return ResetStatic<State>(); }
  // Reopen the ready panel on the target stage at the screen's next frame.
  static bool& ReadyWindowStartOpen() { return StageHandOver::ReadyWindowStartOpen(); }
  static bool& StageEventFlag() { return state().stageEventFlag; }
  // A ready-type window of the screen is open; stage taps are ignored.
  static bool& ReadyActive() { return state().readyActive; }
  static bool& firstFlag() { return state().firstFlag; }
  static bool& eventFirstFlag() { return state().eventFirstFlag; }
  static bool& difficultFirstFlag() { return state().difficultFirstFlag; }
  // A booster to preselect at the next panel opening; Total = none.
  static Type& ItemDefaultUseNo() { return StageHandOver::ItemDefaultUseNo(); }

  // ---- unlock stages (cleared + 1 reaching the value unlocks)
  static constexpr int UNLOCK_CAGE = 2;
  static constexpr int UNLOCK_BOMB_BLOCK = 7;
  static constexpr int UNLOCK_CROSS_BLOCK = 12;
  static constexpr int UNLOCK_RAINBOW_BLOCK = 17;
  static constexpr int UNLOCK_SLOW_BLOCK = 999999;
  static constexpr int UNLOCK_MOVE_PLUS = 99999999;
  static constexpr int difficultUnlockStage = 999998;
  static constexpr int eventUnlockStage = 999997;

  // ---- navigation (scene data)
  engine::Ref<engine::GameObject> nextWorldButton, prevWorldButton;
  engine::Ref<engine::GameObject> animeFilter;
  engine::Ref<engine::ui::SpriteWidget> rankingStarSprite;
  engine::Ref<engine::ui::Label> stageStarNum;
  engine::Ref<engine::GameObject> tapJoyObject;
  engine::Ref<Header> header;
  engine::Ref<Heart> heart;
  engine::Ref<AnalyticsButton> playAnalyticsButton;

  // ---- ready panel (scene data)
  engine::Ref<MessageWindow> readyWindow;
  std::vector<engine::Ref<engine::GameObject>> readyWindowList;
  engine::Ref<engine::ui::Label> stageNumLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> readyStars;
  engine::Ref<engine::ui::Label> itemHelpLabel;
  BuyDiamondButton::ItemType currentItemType = BuyDiamondButton::ItemType::Max;
  engine::Ref<StageItem> rainbowBlock, bombBlock, crossBlock, slowBlock, movePlus;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<NoLifeWindow> noLifeWindow;
  engine::Ref<UnlockManager> unlockManager;

  // ---- treasure and special pet (scene data)
  engine::Ref<engine::GameObject> treasureWindow;
  engine::Ref<engine::ui::SpriteWidget> treasureItem;
  engine::Ref<engine::ui::Label> treasureNum;
  engine::Ref<engine::GameObject> treasureCheck;
  engine::Ref<engine::GameObject> descriptionWindow;
  engine::Ref<engine::ui::Label> descriptionLabel;
  engine::Ref<engine::ui::SpriteWidget> catSprite;

  // ---- stage icons (set by the map)
  engine::Ref<StageIcon> targetStageIcon;  // the stage the camera centres on
  engine::Ref<StageIcon> stageIcon;        // the stage that just played its motion

  // ---- play lock (scene data)
  engine::Ref<engine::GameObject> playLock;
  engine::Ref<MessageWindow> playLockWindow, playLockTextWindow;
  engine::Ref<BuyDiamondWindow> diamondItemInfoWindow;
  engine::Ref<MessageWindow> diamondShopWindow;
  engine::Ref<engine::BoxCollider2D> buyLockStageButton, playButtonCollider;
  engine::Ref<engine::ui::Label> unlockTitleLabel, unlockTimeTitleLabel, unlockTimeLabel,
      unlockDiamondTitleLabel, unlockDiamondLabel, unlockStarTitleLabel, unlockStarLabel,
      unlockStrokeTitleLabel, unlockStrokeLabel;
  engine::Ref<engine::GameObject> unlockDiamondObject, unlockStarObject, unlockStrokeObject,
      unlockTimeObject, unlockFacebookObject;
  engine::Ref<engine::GameObject> unlockDiamondSaleAnime;
  bool playLockTimerflg = false;
  int stageMin = 0, stageMax = 0;
  int totalStarNum = 0, needStarNum = 0;
  int unlockStrokeTarget = 0;
  bool unlockTimeFlag = true;
  bool unlockFacebookFlag = false;
  // Strokes needed for the 1st, 2nd, ... stroke opening.
  static constexpr int kUnlockStrokeCount = 31;
  static const int* unlockstrokeNum();

  // ---- engine steps
  void Awake() override;   // ReadyActive = false
  void Start() override;   // the start-up
  void Update() override;  // the lock window, the reopened panel, ReadyActive
  // Leaving the screen but by Play gives the chosen boosters back.
  void OnDestroy() override;

  // ---- the ready panel
  // For a map stage (icon), a user-made stage (userStage) or, with neither,
  // an endless event.
  void OpenReadyWindow(StageIcon* icon, UserStage* userStage = nullptr);
  void UseItem(const std::string& itemName);
  void checkItemLock(StageItem* stageItem, int unlockStageNum, int itemNum, Type itemNo);
  bool MovePlusCheck(const StageItem* stageItem) const;
  static std::string ItemHelpLabel();
  void Play();
  void PlayEndlessEvent();
  void PlayStage();                // end of the heart flight
  void SetNextStageReadyWindow();  // end of the next-stage motion
  void SetScoreSuccess(bool result);
  void InitLife() {}
  // The panel closed without Play: the chosen boosters and their reserved
  // diamonds go back.
  void CloseReadyWindow();
  // The booster kind of a UseItem name; Total for any other name.
  static Type KindOfName(const std::string& itemName);

  // ---- world and other buttons
  void SetNextWorld();
  void SetPrevWorld();
  void SetDifficultWorld();
  void SetSundayWorld();
  void SetMondayWorld();
  void SetTuesdayWorld();
  void SetWednesdayWorld();
  void SetThursdayWorld();
  void SetFridayWorld();
  void SetEvent1World();
  void SetEventMap();
  void SetNormalMap();
  void SetCameraTargetIcon(const std::string& index);
  void OpenLifePointBuyWindow();
  void ClosePlayerStage();

  // ---- play lock
  void InitPlayLock();
  void UpdatePlayLock();
  // Closes the gate for stage `stage` of the panel when it is locked.
  void CheckPlayLock(int stage, bool userStage);
  void StageUnlockTimeButton();
  void StageUnlockStarButton();
  void StageUnlockStrokeButton();
  void StageUnlockDiamondButton();
  void StageUnlockFacebookButton() {}

  const engine::MethodTable* GetMethods() const override;

 private:
  struct Booster;
  static const Booster* BoosterOf(Type kind);
  StageItem* CellOf(const Booster& b) const;
  static int Cleared();
  // Unticks every cell, empties the start list and returns the reservation.
  void ReturnStartBoosters();
  // The ready panel's user-stage branch: title, stars and the stage text.
  int OpenUserStage(const UserStage& userStage);
  void ShowStars(int stars);
  // The next stage's panel once no unlock notice shows; one window at a time.
  void OpenQueuedReadyWindow();

  // Diamonds reserved per booster kind (index = kind), given back exactly.
  int reserved_[int(Type::Total)] = {};
  bool playedThisOpening_ = false;  // a Play acted since the panel opened
  bool leftByPlay_ = false;         // the boosters go with the stage
  bool freePlay_ = false;           // the last Play needs no life
  bool readyAfterNotice_ = false;   // the next stage's panel waits for the notice
};
