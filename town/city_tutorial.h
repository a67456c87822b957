#pragma once
// What the puzzle scene uses of the town tutorial: its puzzle-help page and
// its end. A stand-in until the town tutorial lands; the step lives in the
// player record (`tutorial`: 20 = puzzle help, 21 = finished).
//
//   CityTutorial::CheckStageTutorial("help_ready_en_10", picture, loader);

#include <string>

#include "engine/core/game_object.h"
#include "framework/resources_bytes_loader.h"

class CityTutorial {
 public:
  static constexpr int kStageHelpStep = 20;
  static constexpr int kFinishedStep = 21;

  // Loads "Sprite/Help/" + page into the loader and shows the picture;
  // either may be missing.
  static void OpenPaperTutorial(const std::string& page, engine::GameObject* picture,
                                ResourcesBytesLoader* loader);
  // Shows the page when the tutorial stands at its puzzle-help step; false
  // (nothing shown) otherwise or without a player record.
  static bool CheckStageTutorial(const std::string& page, engine::GameObject* picture,
                                 ResourcesBytesLoader* loader);
  // The tutorial finished: step 21, saved. Nothing without a player record.
  static void End();
};
