#pragma once
// Builders of the windows that several screens share (the map, the stage,
// the house). Each makes its window under `uiRoot`, hidden, and returns its
// controller, or nothing where the window is not built.

#include "engine/core/game_object.h"

class MessageWindow;
class NoLifeWindow;
class StageSelectManager;

// The out-of-lives dialog.
NoLifeWindow* BuildNoLifeWindow(engine::GameObject* uiRoot);
// The play-lock window of the map screen; fills the screen's lock fields.
void BuildPlayLockWindow(engine::GameObject* uiRoot, StageSelectManager* screen);
// The records and trophies screen, opened from the map.
MessageWindow* BuildRecordWindow(engine::GameObject* uiRoot);
// The list of user-made stages, opened from the map.
MessageWindow* BuildUserStageWindow(engine::GameObject* uiRoot, StageSelectManager* screen);
