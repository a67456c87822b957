#pragma once
// Stand-in of the starter missions' counter, with only what a harvest adds;
// the starter missions bring the real one. It keeps the progress asked for.

#include <map>

#include "framework/reset_static.h"

class CityMissionManager {
 public:
  enum class MissionType : int { None = 0, MakeFood = 1 };
  static void AddMissionProgress(MissionType type, int count) {
    ResetStatic<State>().progress[type] += count;
  }
  static int Progress(MissionType type) { return ResetStatic<State>().progress[type]; }

 private:
  struct State {
    std::map<MissionType, int> progress;
  };
};
