#pragma once
// The stage map screen's scenes: "StageSelect000" (the controller, its
// ready panel with the five booster cells and Play, the top bar and hearts,
// clouds, world buttons and the shared windows) and the map scenes it loads
// beside itself ("StageMap1" with its sixteen page layouts,
// "StageMapDifficult1", "StageMapOld").
//
//   RegisterStageSelectScenes();
//   engine::Scenes::LoadScene("StageSelect000");

#include "engine/core/game_object.h"

class StageSelectManager;

// The object layer of the map scenes' widgets; only the map camera draws it.
inline constexpr int kStageMapLayer = 8;

void RegisterStageSelectScenes();

// The ready panel under `uiRoot`: title, stars, help text, the five booster
// cells (each with its UseItem button), Play, close, treasure and pet; its
// references go into `screen`. Returns the panel's body.
engine::GameObject* BuildStageSelectReadyPanel(engine::GameObject* uiRoot,
                                               StageSelectManager* screen);

// The map scenes, registered under their names.
void RegisterStageMapScenes();
