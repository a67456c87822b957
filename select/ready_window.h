#pragma once
// The window before a stage in the puzzle scene: it offers the newest stage,
// an old stage with fewer than 3 stars and the challenge stage, lets the
// player tick the start boosters rainbow, bomb and cross, lists the coming
// first-clear rewards, and its Play is the one place that spends a life and
// starts the stage.
//
//   ReadyWindow::SameStage() = 12;            // a retry offers stage 12 again
//   ReadyWindow::PlayOnFirstFrame() = true;   // the map chose and paid: play unseen
//
// The start-up (stage choice, panels, rewards, help) runs when the window
// wakes and again after each swap; a handed-over stage plays on the first
// frame. The scene binds the buttons by method name.

#include <functional>
#include <string>
#include <vector>

#include "board/block_manager.h"
#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "select/stage_item.h"
#include "shop/buy_diamond_button.h"

class BuyCheckWindow;
class CityHeader;
class MessageWindow;
class NoLifeWindow;
class ResourcesBytesLoader;
class StageModeManager;
class StageUnlockItem;

class ReadyWindow : public engine::Behaviour {
 public:
  using Type = BlockManager::Type;
  using ItemType = BuyDiamondButton::ItemType;
  using Label = engine::Ref<engine::ui::Label>;
  using Object = engine::Ref<engine::GameObject>;
  using Sprites = std::vector<engine::Ref<engine::ui::SpriteWidget>>;

  static constexpr const char* kChallengeTutorialKey = "ReadyManager.ChallengeTutorial";

  // ---- state
  int stageMax = 0;
  int stageNo = 0;
  int star = 0;
  bool initialize = false;
  int oldStageNo = 0, oldStar = 0;
  bool oldReady = true;
  bool prevExist = false, nextExist = false;
  int challengeStageNo = 0, challengeStar = 0;
  bool challengeReady = true;
  ItemType currentItemType = ItemType::Max;

  // ---- scene data (each may be missing)
  engine::Ref<StageItem> rainbowBlock, bombBlock, crossBlock;
  Sprites starList, oldStarList, challengeStarList;
  Label stageNum, oldStageNum, oldStageDes, challengeNewStageNum;
  std::vector<Label> challengeStageNums;
  Label challengeTimerLabel, itemHelpLabel;
  Object oldStageObject, oldMoveLeftButton, oldMoveRightButton, challengeStageObject,
      challengeSetButton, challengeReturnButton, stageObject, diamondObject;
  std::vector<engine::Ref<StageUnlockItem>> stageUnlockItemList;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<NoLifeWindow> noLifeWindow;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<CityHeader> cityHeader;
  engine::Ref<StageModeManager> stageModeManager;
  // What Play starts: the controller's Create and what the scene joins to it.
  std::function<void()> stageModeManagerCreate;
  Object paperTutorial;
  engine::Ref<ResourcesBytesLoader> paperResources;

  // ---- kept across scene loads (back to their first values at the reset)
  // A stage handed to the next start of the window (0: none); read once.
  static int& SameStage();
  // The old stage last chosen with the arrows (0: none).
  static int& MoveOldStage();
  // A booster to preselect; stays Total, so a tap on a ticked booster unticks it.
  static Type& ItemDefaultUseNo();
  // Set by the map's Play and the runner's --stage: the window's first start
  // plays SameStage unseen, as the map chose it and paid its boosters.
  static bool& PlayOnFirstFrame();
  // That hand-over is a free play: it needs and takes no life.
  static bool& PlayOnFirstFrameFree();
  static void ResetStatics();

  // min(stageMax, cleared stages of the current world + 1).
  int GetNewStage() const;

  // ---- buttons
  // Ticks or unticks "SameColorRelease", "Bomb" or "CrossRelease"; an
  // unstocked one the diamonds cannot cover opens the not-enough prompt.
  // Any other name does nothing.
  void UseItem(const std::string& itemName);
  // Once per opening: no life opens the out-of-lives dialog; unstocked
  // ticked boosters the diamonds cannot cover together open the not-enough
  // prompt. Either way nothing is spent and the stage does not start.
  void Play();
  void SetOldStage();
  void SetChallengeStage();
  void OldMoveLeft() { OldMove(false); }
  void OldMoveRight() { OldMove(true); }
  // Drops the ticked boosters and their reservation, then loads "Cage".
  void BackCage();
  void EndPaper();
  // The window's close animation ended; without Play the boosters are dropped.
  void WindowClosed();

  // The start-up runs when the window wakes; a hand-over plays on the first frame.
  void Awake() override;
  void Update() override;
  // The back key (Escape): closes what lies over the window, else leaves as Back does.
  void BackKey();
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void StartUp();
  void SetDefaults();
  void InitOldStage();
  void InitArrows();
  void InitChallenge();
  void InitStageUnlockItems();
  void InitTutorial();
  void UpdateArrows();
  void UpdateTimer();
  void OldMove(bool up);
  void Swap();
  // Drops the ticked boosters from the start list and returns the reservation.
  void ReleaseBoosters();
  void OpenBuyCheck(int currency);

  bool handOver_ = false;      // this start plays the handed-over stage unseen
  bool handOverFree_ = false;  // ... without a life
  bool handOverDue_ = false;   // its Play is still to run
  bool played_ = false;        // Play went through
  bool awake_ = false;
  bool townHelpShown_ = false;
};

// The window before a stage in the scene "Stage", under `uiRoot`, starting
// `controller`. The window waits until its object is made active.
ReadyWindow* BuildReadyWindow(engine::GameObject* uiRoot, StageModeManager* controller);
// Lets the stage scene build, join and wake its window before a stage.
void RegisterReadyWindow();
