#pragma once
// The house's dialogs in the placeholder "Cage": the gear button with its
// fan-out menu, whose entries open the settings window, the news and the
// support form, and the naming dialog and review prompt beside them.
//
//   AddCageDialogs(uiRoot->gameObject());  // from the "Cage" builder

#include "engine/core/game_object.h"

// Builds the dialogs and the gear menu under the scene's UI root.
void AddCageDialogs(engine::GameObject* ui);
