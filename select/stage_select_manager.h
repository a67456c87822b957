#pragma once
// The stage map screen's statics that a finished stage hands back to it.
// The screen itself comes later.
//
//   StageSelectManager::ReadyWindowStartOpen() = true;   // reopen the stage's panel

#include "framework/reset_static.h"

class StageSelectManager {
 public:
  // Reopen the ready panel of the current stage at the screen's next frame.
  static bool& ReadyWindowStartOpen() { return ResetStatic<State>().readyWindowStartOpen; }

 private:
  struct State {
    bool readyWindowStartOpen = false;
  };
};
