#pragma once
// The one board builder: a template cell with its picture objects and four
// particle systems, the scene values, the materials and the hook wiring.
// "BoardSample" shows the current stage's board as dealt; "Stage" will use
// the same builder.

#include "board/block_manager.h"

// Builds a board under `parent` (the grid's parent is "BlockScale").
BlockManager* BuildBoard(engine::GameObject* parent);

inline constexpr const char* kBoardSampleSceneName = "BoardSample";
void RegisterBoardScenes();
