#pragma once
// The scene parts of the pets' needs on the pet template of "Cage": the
// medicine effect and its buy button, and the food and body relays.
//
//   cat_needs_scene::AddNeeds(house->catBase.get(), uiCamera);

namespace engine {
class Camera;
}  // namespace engine
class CatManager;

namespace cat_needs_scene {

// Layer of the pets' relays: they touch buildings, not each other or the UI.
inline constexpr int kRelayLayer = 12;

// Call once the shop's buy window exists (it is looked up here).
void AddNeeds(CatManager* pet, engine::Camera* effectCamera);

}  // namespace cat_needs_scene
