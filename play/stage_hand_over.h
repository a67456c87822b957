#pragma once
// What a finished stage hands to the map: flags and numbers the stage sets
// and the map reads at its next start, with the map list the stage reads
// its stage count from. The map's classes answer them under their own
// names; they are kept through scene loads and reset with the engine.
//
//   StageHandOver::ReadyWindowStartOpen() = true;   // reopen the stage's panel
//   StageHandOver::SameStage() = 12;                // a retry offers stage 12 again
//   StageHandOver::SetNextStageMotion();            // a first clear waits for its motion

#include <string>
#include <vector>

#include "board/block_manager.h"
#include "framework/reset_static.h"

struct StageHandOver {
  enum class Mode { Normal = 0, Difficult = 1 };
  struct StageMap {
    std::string bgName;
    int mapMax = 0;
    int frameMax = 0;
    int stageMax = 0;
    int imageMax = 0;
  };
  struct State {
    bool readyWindowStartOpen = false;
    BlockManager::Type itemDefaultUseNo = BlockManager::Type::Total;
    int sameStage = 0;
    bool autoNextStageOpen = false;
    std::string createStageData;
    std::vector<StageMap> StageMapList{{"map_", 1, 8, 400, 400}, {"bg_d_", 2, 8, 200, 200}};
    Mode CurrentMode = Mode::Normal;
  };
  static State& state() { return ResetStatic<State>(); }

  // Reopen the ready panel on the target stage at the map's next frame.
  static bool& ReadyWindowStartOpen() { return state().readyWindowStartOpen; }
  // A booster the map preselects at its next panel opening; Total = none.
  static BlockManager::Type& ItemDefaultUseNo() { return state().itemDefaultUseNo; }
  // A stage handed to the next start of the ready window (0: none); read once.
  static int& SameStage() { return state().sameStage; }
  // A first clear's next-stage motion waits for the map.
  static bool& autoNextStageOpen() { return state().autoNextStageOpen; }
  static void SetNextStageMotion() { state().autoNextStageOpen = true; }
  // The last user-made stage text exported or saved.
  static std::string& createStageData() { return state().createStageData; }
  // The record of the current mode; none when the list is shorter.
  static const StageMap* CurrentStageMap() {
    const auto& list = state().StageMapList;
    const size_t i = size_t(state().CurrentMode);
    return i < list.size() ? &list[i] : nullptr;
  }
};
