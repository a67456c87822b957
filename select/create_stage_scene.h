#pragma once
// The scene "CreateStage": the stage editor's grid between its wall rows,
// the 24-mode palette, the move budget with its entry window, the goal
// counters, the error, try and menu windows, and the buttons.

#include "engine/ui/ui_root.h"
#include "select/create_stage_mode_manager.h"
#include "select/palette.h"

inline constexpr const char* kCreateStageSceneName = "CreateStage";

// What the builder made, for tests.
struct CreateStageScene {
  engine::ui::UiRoot* root = nullptr;
  CreateStageModeManager* manager = nullptr;
  CreateBlockManager* grid = nullptr;
  std::vector<Palette*> palette;  // in mode order
  engine::GameObject* tryYesButton = nullptr;
  engine::GameObject* tryButton = nullptr;
  engine::GameObject* budgetButton = nullptr;
  engine::GameObject* budgetOkButton = nullptr;
};

CreateStageScene BuildCreateStageScene();
void RegisterCreateStageScene();
