#pragma once
// GameManager: the base of the stage controller. It holds the board, the
// result window, the stage labels, the score, the time gauge and the pause
// menu, registers the per-release score bonus with the board, and handles
// the back key.
//
//   controller->Stop();        // a window opens over the board
//   controller->StopFinish();  // it closed: board and clock as before

#include "board/block_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/help_manager.h"
#include "shell/message_window.h"

class ResultWindow;
class TimeGauge;
class Score;
class Effect;

class GameManager : public engine::Behaviour {
 public:
  // Frames of back-key debounce.
  static constexpr int SkipFrame = 5;

  // ---- scene links
  engine::Ref<BlockManager> blockManager;
  engine::Ref<ResultWindow> resultWindow;
  engine::Ref<engine::ui::SpriteWidget> resultLogo;
  engine::Ref<engine::ui::Label> stageNoLabel;
  engine::Ref<engine::ui::Label> stageNoLabel2;
  engine::Ref<MessageWindow> menuWindow;
  engine::Ref<HelpManager> helpManager;  // may be absent
  engine::Ref<TimeGauge> timeGauge;
  engine::Ref<engine::ui::Label> timeInfLabel;
  engine::Ref<Score> score;
  engine::Ref<Effect> effect;

  // ---- state
  bool timeStopTemp = false;
  bool resultFlag = false;
  int skipFrame = 0;

  // Builds the board from the stage record, then sets the window up again.
  void Init();
  void InitBlockManager();
  void InitWindow();
  void InitBlockReleaseBonus();
  // Pauses the board and the time limit; nothing in a battle.
  void Stop();
  void StopFinish();
  void BlockReleaseBonus();
  void UpdateMenuWindow();

  void Start() final;
  const engine::MethodTable* GetMethods() const override;

 protected:
  // The controller's own start-up after the base's.
  virtual void OnStart() {}

 private:
  // The board's entry for BlockReleaseBonus; found again by its owner.
  struct ReleaseBonus {
    engine::Ref<GameManager> owner;
    void operator()() const {
      if (owner) owner->BlockReleaseBonus();
    }
  };
};
