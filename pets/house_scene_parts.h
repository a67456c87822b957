#pragma once
// Parts the town scenes ("Cage", "PetSample") share: the record brought up
// when a scene opens alone, the nine floors with their signs, a plain message
// window, and the level-up windows with the hub and the pet info window.
//
//   house_parts::BringUpRecord();
//   ExtensionManager* floors = house_parts::BuildFloors(city, window);

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/callback.h"
#include "shell/message_window.h"

class ExtensionManager;
namespace engine {
class SpriteRenderer;
}

namespace house_parts {

// The town is laid out in pixels: its root scales them to world units, and
// every picture under it is scaled back up so one picture pixel is one unit.
inline constexpr float kPixel = 1.0f / engine::Sprite::kPixelsPerUnit;
inline constexpr float kPicture = engine::Sprite::kPixelsPerUnit;
inline constexpr float kViewWidth = 1100;  // town pixels across the screen

engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                          engine::Vector3 at = {});
engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name,
                                const std::string& sprite, int order);
// The databases, the record owner and the app-wide manager, unless an owner
// is live; the request client and the native dialogs' bridge unless made.
void BringUpRecord();
// A caption in the button language.
std::string Caption(const char* key);
// A plain button at `at` that calls `fn` (or `method` on `target`) when clicked.
engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::ui::Callback fn, int depth = 60, int w = 150);
engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::GameObject* target, const char* method, int depth = 60);
// The town's entrance `name` (shell/town_entrances.h) captioned with the
// button text of `captionKey`, calling `fn` (or `method` on `target`) when
// clicked.
engine::GameObject* Entrance(engine::GameObject* parent, const std::string& name,
                             const char* captionKey, engine::ui::Callback fn);
engine::GameObject* Entrance(engine::GameObject* parent, const std::string& name,
                             const char* captionKey, engine::GameObject* target,
                             const char* method);
MessageWindow* Window(engine::GameObject* uiRoot, const std::string& name, int height);
ExtensionManager* BuildFloors(engine::GameObject* city, MessageWindow* window);
// The level-up and release windows, the hub and the pet info window.
void BuildWindows(engine::GameObject* uiRoot, engine::GameObject* sceneRoot);

}  // namespace house_parts
