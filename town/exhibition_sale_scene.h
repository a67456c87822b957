#pragma once
// The market in the scene "Cage": the merchant in the town, the market view
// far from the town (its ground, slots, camera and touch control), its
// interface, the confirmation, update and failure windows and the fade.
//
//   AddExhibitionSale({townCamera, townMove, city, ui, bases.decoration, nullptr});

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

class ExhibitionSaleManager;
class FurnitureManager;
class TouchMove;

struct ExhibitionSaleSceneParts {
  engine::Camera* townCamera = nullptr;
  TouchMove* townMove = nullptr;
  engine::GameObject* city = nullptr;  // the town's root, in town pixels
  engine::GameObject* ui = nullptr;
  FurnitureManager* decorationBase = nullptr;
  engine::GameObject* footer = nullptr;  // may be missing
};

ExhibitionSaleManager* AddExhibitionSale(const ExhibitionSaleSceneParts& parts);
