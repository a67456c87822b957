#pragma once
// The current world. Only what the stage records need lives here so far: the
// world modes, the current and previous mode, and the stage-number setter.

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
};
