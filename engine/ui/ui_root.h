#pragma once
// The root of a screen's widgets: one object on the widget layer with an
// orthographic camera that shows `manualHeight` local units from the bottom
// of the screen to the top, centred on the root, drawn above the world.

#include <string>

#include "engine/render/camera.h"
#include "engine/core/game_object.h"

namespace engine::ui {

class UiRoot : public Behaviour {
 public:
  static constexpr int kDefaultHeight = 800;
  static constexpr float kCameraDepth = 100;

  int manualHeight = kDefaultHeight;

  // A root with its camera ("Camera", a child) in the scene being built.
  static UiRoot* Create(const std::string& name = "UI Root", int height = kDefaultHeight);
  // Every root of the loaded scenes.
  static std::vector<UiRoot*> All();

  Camera* camera() const;
  // Keeps the camera's size in step with manualHeight.
  void Start() override;
};

// A new object under `parent` on the widget layer.
GameObject* CreateChild(GameObject* parent, const std::string& name);

// Adds a widget (or any component) on a new child object.
template <class T>
T* AddChild(GameObject* parent, const std::string& name) {
  return CreateChild(parent, name)->AddComponent<T>();
}

}  // namespace engine::ui
