#pragma once
// What the stage scene needs of the window before a stage, which the map's
// screens build. They register the steps here; until they do, the scene has
// no such window.
//
//   stage_links::Hooks().buildReadyWindow = [](GameObject* root, StageModeManager* c) { ... };

#include <functional>

#include "engine/core/game_object.h"

class ReadyWindow;
class StageModeManager;

namespace stage_links {

struct Steps {
  // Makes the window under the scene's UI root for its controller, hidden.
  std::function<ReadyWindow*(engine::GameObject* uiRoot, StageModeManager* controller)>
      buildReadyWindow;
  // Runs `then` after what the window's Play starts.
  std::function<void(ReadyWindow* window, std::function<void()> then)> joinStageStart;
  // Wakes the window; a stage scene loaded by name starts through it.
  std::function<void(ReadyWindow* window)> showReadyWindow;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

}  // namespace stage_links
