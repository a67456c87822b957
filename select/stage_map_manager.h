#pragma once
// The map kinds and the statics of the stage map that a finished stage
// reads and sets. The map itself comes later.
//
//   if (const auto* map = StageMapManager::CurrentStageMap()) stageMax = map->stageMax;
//   StageMapManager::SetNextStageMotion();   // a first clear waits for its motion

#include <string>
#include <vector>

#include "framework/reset_static.h"

class StageMapManager {
 public:
  enum class Mode { Normal = 0, Difficult = 1 };
  struct StageMap {
    std::string bgName;
    int mapMax = 0;
    int frameMax = 0;
    int stageMax = 0;
    int imageMax = 0;
  };
  struct State {
    std::vector<StageMap> StageMapList{{"map_", 1, 8, 400, 400}, {"bg_d_", 2, 8, 200, 200}};
    Mode CurrentMode = Mode::Normal;
    bool autoNextStageOpen = false;
  };
  static State& state() { return ResetStatic<State>(); }

  static bool& autoNextStageOpen() { return state().autoNextStageOpen; }
  static void SetNextStageMotion() { state().autoNextStageOpen = true; }
  // The record of the current mode; none when the list is shorter.
  static const StageMap* CurrentStageMap() {
    const auto& list = state().StageMapList;
    const size_t i = size_t(state().CurrentMode);
    return i < list.size() ? &list[i] : nullptr;
  }
};
