#pragma once
// What the restaurant asks of the house above it: the windows a dish's go
// button opens and the visitor's pictures. The house fills them; an empty
// step does nothing.
//
//   restaurant_links::Hooks().openBoxWindow = [](int c, int id) { ... };

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "state/user_tables.h"

namespace restaurant_links {

struct Steps {
  std::function<void(const Tbl_User_Item& kitchen)> openRecipeWindow;
  std::function<void(int buildingId)> moveRecipeCamera;
  std::function<void(int category, int itemId)> openBoxWindow;
  // The building shop on a category and sub-tab.
  std::function<void(int category, int selectTab)> openShopWindow;
  // Shows pet `kind` in `motion` on the renderer.
  std::function<void(engine::SpriteRenderer* renderer, int kind, int motion)> visitorSprite;
};
Steps& Hooks();

}  // namespace restaurant_links
