#pragma once
// The scene data of the top bar and the lives row: their widgets, windows,
// helps and the button wheel, built under a UI root, for the house and the
// stage map (and for tests that want the bar as the scenes have it).
//
//   engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
//   Header* bar = BuildTopBar(root->gameObject());
//   BuildLivesRow(root->gameObject());      // on the stage map

#include "engine/core/game_object.h"
#include "shell/header.h"
#include "shell/heart.h"

// The bar with every reference the house or the map sets; the ranking
// managers are left for the rankings to fill.
Header* BuildTopBar(engine::GameObject* uiRoot);

// The five hearts under the bar, with three bought hearts and their bursts.
Heart* BuildLivesRow(engine::GameObject* uiRoot);

// The bar over the placeholder house, under its dialogs.
void AddCageTopBar(engine::GameObject* uiRoot);
