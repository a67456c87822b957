#pragma once
// The current world. Only what the stage records need lives here so far: the
// world modes, the current and previous mode, the current stage number and
// the stage table in force.

#include <string>
#include <vector>

#include "stages/stage_data.h"

class WorldManager {
 public:
  enum class Mode {
    Normal = 0,
    Difficult = 1,
    Event1 = 2,
    Saturday_Sunday = 3,
    Monday = 4,
    Tuesday = 5,
    Wednesday = 6,
    Thursday = 7,
    Friday = 8,
  };

  static Mode worldMode;
  static Mode prevWorldMode;

  // Sets the current stage of the Normal or Event1 world; other worlds ignore it.
  static void SetStageNumber(int stageNumber);
  // The current stage from 1: 1 during special play (endless event, user-made
  // or try play), else the Normal or Event1 world's stage; -1 in other worlds.
  static int GetStageNumber();
  // The flat stage table in force: the endless-event record, the try-play
  // record, the user-made record, the Event1 or Normal table; none in other
  // worlds.
  static const StageData::Table* GetStageData();
  // Field `offset` of stage `stageNumber` (from 0) of that table; the empty
  // text when there is no table or the stage lies outside it.
  static std::string GetStageData(int stageNumber, StageData::DataOffset offset);

 private:
  static bool SpecialPlay();
};
