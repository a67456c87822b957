#pragma once
// The stage map screen's controller: its statics that a finished stage hands
// back to it, and what the stage buttons use of it. The screen's own steps
// (start-up, the ready panel, boosters, Play) come later; until then
// OpenReadyWindow only remembers the stage button it was asked for.
//
//   StageSelectManager::ReadyWindowStartOpen() = true;   // reopen the stage's panel
//   if (!StageSelectManager::ReadyActive()) screen->OpenReadyWindow(icon);

#include "engine/core/component.h"
#include "framework/analytics_manager.h"
#include "framework/reset_static.h"

class StageIcon;

class StageSelectManager : public engine::Behaviour {
 public:
  // Reopen the ready panel of the current stage at the screen's next frame.
  static bool& ReadyWindowStartOpen() { return ResetStatic<State>().readyWindowStartOpen; }
  // A ready-type window of the screen is open; stage taps are ignored.
  static bool& ReadyActive() { return ResetStatic<State>().readyActive; }

  engine::Ref<AnalyticsButton> playAnalyticsButton;
  engine::Ref<StageIcon> targetStageIcon;  // the stage the camera centres on
  engine::Ref<StageIcon> stageIcon;        // the stage that just opened

  // Stand-in: the stage the panel was last asked to open for.
  engine::Ref<StageIcon> readyWindowStageIcon;
  void OpenReadyWindow(StageIcon* icon);

 private:
  struct State {
    bool readyWindowStartOpen = false;
    bool readyActive = false;
  };
};
