#pragma once
// The house's dialogs in the placeholder "Cage": the gear button with its
// fan-out menu, whose entries open the settings window, the news and the
// support form, and the naming dialog and review prompt beside them.
//
//   hub->reviewWindow = AddCageDialogs(uiRoot->gameObject());  // from "Cage"

#include "engine/core/game_object.h"

class ReviewWindow;

// Builds the dialogs and the gear menu under the scene's UI root; returns
// the review prompt, which the house's window hub opens.
ReviewWindow* AddCageDialogs(engine::GameObject* ui);
