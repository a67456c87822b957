#pragma once
// Stand-in for the level meter of the stage result: it takes the new stars
// and makes its finish call at once, as if the meter had filled.
//
//   meter->callMethod = {controller, "CloseLevelUpAnime", ""};
//   meter->AddHaveStar(2);

#include "engine/core/component.h"
#include "shell/call_method.h"

class LevelMeter : public engine::Behaviour {
 public:
  bool notStart = false;
  CallMethod callMethod;
  int haveStarAdded = 0;  // every star handed over

  void Init() {}
  void AddHaveStar(int stars) {
    haveStarAdded += stars;
    callMethod.Send();
  }
};
