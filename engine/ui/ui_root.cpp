/*
 * Builds the objects a screen's widgets hang from: a root, and a child whose camera draws the
 * widget layer and whose UiCamera takes its touches.
 */
#include "engine/ui/ui_root.h"

#include "engine/render/own_tree.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"

namespace engine::ui {

UiRoot* UiRoot::Create(const std::string& name, int height) {
  GameObject* root = GameObject::Create(name);
  root->set_layer(kLayer);
  auto* r = root->AddComponent<UiRoot>();
  r->manualHeight = height;
  GameObject* camObject = CreateChild(root, "Camera");
  camObject->transform().set_localPosition({0, 0, -1000});
  auto* cam = camObject->AddComponent<Camera>();
  // The size is half the visible height: 800 units show 400 above the centre and 400 below.
  cam->orthographicSize = height / 2.0f;
  cam->depth = kCameraDepth;
  cam->cullingMask = 1 << kLayer;
  cam->clearFlags = CameraClearFlags::Depth;
  own_tree::Set(*cam);  // a kept root draws only its own widgets
  camObject->AddComponent<UiCamera>();
  return r;
}

std::vector<UiRoot*> UiRoot::All() {
  return FindObjectsOfType<UiRoot>();
}

Camera* UiRoot::camera() const {
  return GetComponentInChildren<Camera>(true);
}

void UiRoot::Start() {
  if (Camera* cam = camera()) cam->orthographicSize = manualHeight / 2.0f;
}

GameObject* CreateChild(GameObject* parent, const std::string& name) {
  GameObject* g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  // The root's camera draws this layer alone, so a child left on another would not appear.
  g->set_layer(kLayer);
  return g;
}

}  // namespace engine::ui
