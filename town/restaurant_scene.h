#pragma once
// The restaurant's windows in the house scene: its manager and the ready
// window with three dish rows and four reward slots, under the UI root.
//
//   RestaurantManager* r = BuildRestaurantWindows(uiRoot);

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "town/restaurant_manager.h"

RestaurantManager* BuildRestaurantWindows(engine::GameObject* uiRoot);

// The restaurant's and the menu's windows share these.
namespace restaurant_scene {
// A text of the body texts.
std::string Body(const char* key);
// An empty label at a point.
engine::ui::Label* TextAt(engine::GameObject* parent, const std::string& name, int size,
                          engine::Vector3 at, int depth);
// A dialog_parts button of a window drawn at `windowDepth`, raised over
// that window's frame; the button.
engine::GameObject* OverFrame(engine::GameObject* button, int windowDepth);
}  // namespace restaurant_scene
