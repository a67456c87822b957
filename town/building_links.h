#pragma once
// What the buildings ask of the house and its effects, which live above the
// town. Each step does nothing (and answers false or none) until the house
// registers it.
//
//   building_links::Hooks().windowOpen = [] { return house->CheckWindowOpen(); };

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class StationaryMove;
class FurnitureManager;

namespace building_links {

struct Steps {
  // ---- the house (CageManager)
  std::function<bool()> windowOpen;  // a message window of the house is open
  std::function<bool()> catsCatch;   // a pet is held
  std::function<bool()> itemCatch;   // a movable object is held
  std::function<void(StationaryMove*)> addMoveItem;
  // The pet's object in the house, or none; its cooking flag set or cleared
  // (the pet class lives with the house).
  std::function<engine::GameObject*(int kind, int identity)> petObject;
  std::function<void(int kind, int identity, bool cooking)> setPetCooking;
  // ---- the flying icons (HarvestEffect): icon, atlas, box (true) or coin,
  // count, shown number, coin amount, start point (UI), start scale,
  // overshoot ease on the scale.
  struct Flight {
    std::string sprite, atlas;
    bool box = true;
    int count = 1, shown = 1, coins = 0;
    engine::Vector3 start, startScale{1, 1, 1};
    bool overshoot = false;
  };
  std::function<void(const Flight&)> harvestEffect;
  // ---- the window hub (CageWindowManager); each answers false without
  // the hub or its window
  std::function<bool(FurnitureManager* kitchen)> recipeWindowCreate;
  std::function<bool()> openShopWindow;
  std::function<bool(FurnitureManager* building)> shorterWorkingWindowOpen;
  // ---- the house's notice that a held building overlaps another and
  // cannot be put down there
  std::function<void()> cannotPlace;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

// The steps, answering as the house does without one.
bool WindowOpen();
bool CatsCatch();
bool ItemCatch();

}  // namespace building_links
