#pragma once
// What the stage result uses of the stage editor: the stage text it last
// exported or saved. A stand-in until the editor is built.

#include <string>

#include "framework/reset_static.h"

class CreateStageModeManager {
 public:
  static std::string& createStageData() { return ResetStatic<State>().createStageData; }

 private:
  struct State {
    std::string createStageData;
  };
};
