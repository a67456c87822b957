#pragma once
// Tutorial: the guided first plays of chosen stages. On a lesson's stage it
// opens a message window, shows pointing fingers, raises chosen cells above
// the window's dimming and lets the player touch only the taught swap; the
// board reaches it through its hook lists by method name.
//
//   tutorial->Init();   // from the controller's Create, after the board is built
//
// Every frame it runs the current step (updateFunc), slides the fingers and
// keeps the footer reduced while the player has cleared 7 stages or fewer.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/block.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"
#include "framework/resources_bytes_loader.h"
#include "play/tutorial_finger.h"
#include "shell/call_method.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"

class StageModeManager;
class BlockManager;
struct ObstacleLesson;  // a lesson of one swap after the obstacles are shown

class Tutorial : public engine::Behaviour {
 public:
  using Routine = void (Tutorial::*)();

  // A cell of a step, (row, column); `block` raises its block sprite to 20,
  // `cover` its cover sprite to 21.
  struct StepCell {
    int row = 0, column = 0;
    bool block = true, cover = false;
  };
  // One swap step: the taught pair (the first goes to hintBlockA) and the
  // other cells drawn above the dimming.
  struct SwapStep {
    StepCell a, b;
    std::vector<StepCell> raised;
  };
  struct SwapLesson;  // the script of a lesson of several taught swaps

  // Depths of the highlight; the window's dimming lies below 20.
  static constexpr int BlockDepth = 20, CoverDepth = 21, HintDepth = 22;
  static constexpr int ClassBlockDepth = 21, ClassPlateDepth = 20;
  static constexpr float LessonHintTime = 5.0f;  // after a lesson, for the rest of the stage
  static constexpr float TaughtHintTime = 0.1f;
  static constexpr float FingerGap = 0.2f;  // seconds between two fingers
  static constexpr float FooterReducedWidth = 120;
  static constexpr int FooterReducedStars =
      7;  // star-list length up to which the footer is reduced

  // ---- scene data
  engine::Ref<StageModeManager> stageModeManager;
  engine::Ref<BlockManager> blockManager;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> messageObject;
  engine::Ref<engine::GameObject> menuFillter;
  engine::Ref<engine::GameObject> fingers;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> fingerList;
  engine::Ref<engine::GameObject> gimmickTutorial;
  engine::Ref<ResourcesBytesLoader> gimmickTutorialResources;

  // ---- running state
  int count = 0;
  bool flag = false;
  bool fingerMoveFlag = false;
  float fingerMoveLoopTimer = 0;
  engine::Vector3 fingerStartPosition{}, fingerGoalPosition{};
  Routine updateFunc = &Tutorial::UpdateDummy;
  CallMethod swapSuccessCallMethod;
  bool swapSuccess = false;
  int hammerPoint = 0;
  engine::Vector3 hammerPos{};
  int swapStep = 0;  // the running step of a swap lesson, from 0

  // Closes the window and starts the lesson that applies, if any.
  void Init();
  void UpdateDummy() {}

  void SetFinger(bool moveFlag, engine::Vector3 start, engine::Vector3 goal,
                 engine::Vector3 rotation);
  void SetForgive(bool flag);
  void SetCatchForgive(bool flag);
  // Shows the help picture "Sprite/Help/" + name until the stage is cleared.
  void OpenGimmickTutorial(const std::string& name);
  void SwapSuccessTutorial();

  // ---- starters, one per lesson; each does nothing off its stage or once
  // the stage has been cleared
  void InitTutorial001();
  void InitTutorial002();
  void InitTutorial003();
  void TutorialSame4();
  void TutorialSame5();
  void TutorialBomb();
  void TutorialSpecial();
  void TutorialHammer();
  void InitTutorial010();
  void InitTutorial034();
  void InitTutorialGimmick();
  void InitTutorialDifficult001();

  // ---- handlers the board calls by name
  void JudgeTimingTutorial001();
  void ComboFinishTutorial001();
  void JudgeTimingTutorialSame4();
  void ComboFinishTutorialSame4();
  void JudgeTimingTutorialSame4_04();
  void JudgeTimingTutorialSame5();
  void ComboFinishTutorialSame5();
  void JudgeTimingTutorialSame5_02();
  void JudgeTimingTutorialBomb();
  void ComboFinishTutorialBomb();
  void JudgeTimingTutorialBomb_02();
  void JudgeTimingTutorialSpecial();
  void JudgeTimingTutorial010();
  void JudgeTimingTutorial034();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // ---- per-frame routines of the steps
  void UpdateTutorial001();
  void UpdateTutorial001_02();
  void UpdateTutorial002();
  void UpdateTutorial003();
  void UpdateSpecial();
  void UpdateSpecial_02();
  void UpdateHammer();
  void UpdateTutorial010();
  void UpdateTutorial034();
  void UpdateGimmick();
  void UpdateDifficult001();

  // Parts of a swap step.
  bool StageEnded() const;  // a
  bool BoardIdle() const;
  void OpenWhenIdle();                 // d
  void SetHint(const SwapStep& step);  // e
  void StartSwapLesson(const SwapLesson& lesson);
  void EnterSwapStep(int step);
  void UpdateSwapLesson();
  void EnterTutorial001_02();
  void StartObstacleLesson(const ObstacleLesson& lesson, Routine update);
  void UpdateObstacleLesson(const ObstacleLesson& lesson);
  void CloseAndRest();
  const SwapLesson* swapLesson_ = nullptr;

  // Lesson helpers.
  bool Starts(int stage) const;  // on `stage` and not cleared yet
  void Open(const std::string& key);
  void Register(std::vector<CallMethod>& list, const char* method);
  void RegisterSwapSuccess();
  bool TouchBegan() const;
  Block* At(int row, int column) const;
  void EachCell(const std::function<void(Block&)>& fn) const;
  void RaiseCell(const StepCell& cell);
  // Puts every block sprite back to its depth on the built board.
  void ResetBlockDepths();
  // Back to the built board's depths, one layer of one cell.
  void RestBlock(Block& b) const;
  void RestPlate(Block& b) const;
  void RestCover(Block& b) const;
  void SetClassDepth(bool raised, bool (*pick)(const Block&));
  void FreeAll() { SetForgive(true); }
  void EndSwapLesson();
  void UpdateFingers();
  void UpdateFooter();
  int StarCount() const;

  struct RestDepths {
    int block = 0, plate = 0, cover = 0;
  };
  std::unordered_map<const Block*, RestDepths> restDepths_;  // taken at Init
};
