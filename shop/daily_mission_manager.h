#pragma once
// Today's daily missions as the stage screens feed them. A stand-in that
// keeps the progress asked for, for the mission screens to come.
//
//   DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PlayPuzzle, 1);

#include <vector>

#include "framework/reset_static.h"

class DailyMissionManager {
 public:
  enum class MissionType { GetExp = 7, PlayPuzzle = 14 };
  struct Progress {
    MissionType type;
    int count;
  };
  static void AddMissionProgress(MissionType type, int count) {
    ResetStatic<State>().asked.push_back({type, count});
  }
  // Every call since the engine reset, in order.
  static const std::vector<Progress>& Asked() { return ResetStatic<State>().asked; }

 private:
  struct State {
    std::vector<Progress> asked;
  };
};
