#pragma once
// The scene "Stage": the board, the stage controller with its goal panel,
// gauges and score, the result window, the pause menu and the window
// before a stage, wired together.

#include <string>

#include "board/block_manager.h"
#include "engine/ui/ui_root.h"
#include "play/stage_mode_manager.h"

class MessageWindow;
class ReadyWindow;

inline constexpr const char* kStageSceneName = "Stage";

// What the builder made, for the wiring of later screens and for tests.
struct StageScene {
  engine::ui::UiRoot* root = nullptr;
  BlockManager* board = nullptr;
  StageModeManager* controller = nullptr;
  ReadyWindow* readyWindow = nullptr;
};

// A dialog of the scene: a closed body ("Window") with a frame and a text
// label at `depth`, opening and closing by scale.
MessageWindow* StageDialog(engine::GameObject* parent, const std::string& name, int w, int h,
                           int depth);

// Builds the scene's objects in the scene being loaded.
StageScene BuildStageScene();
// The result screens' own wiring, called once at the end of the build.
void WireStageResults(StageScene& scene);
// The lessons, result stars, pets and battle panel, after WireStageResults.
void WireStageLessons(StageScene& scene);
void RegisterStageScenes();
