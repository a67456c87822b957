#pragma once
// What the dialogs need from the screens above them (town tutorial, pet
// list, rankings). Each registers its step here; until one does, the step
// does nothing and a getter gives false.
//
//   dialog_links::Hooks().cityTutorial = [] { return CityTutorial::Tutorial; };

#include <functional>

namespace dialog_links {

struct Steps {
  std::function<bool()> cityTutorial;                  // the town tutorial runs
  std::function<void()> catSelectOpen;                 // the pet list opens next scene
  std::function<void(bool)> stageSelectToRankingFlag;  // where the ranking's back leads
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

}  // namespace dialog_links
