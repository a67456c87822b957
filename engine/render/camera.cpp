/*
 * Works out which cameras draw and in what order, and converts positions between world, screen and
 * viewport. Every conversion reads the rect, orthographicSize, transform and Screen size afresh,
 * so nothing needs refreshing after one changes. Viewport to world and back goes through screen
 * pixels.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {

Camera::Camera() = default;
Camera* Camera::main() {
  // The list comes sorted, so among several tagged cameras the lowest depth wins. Cameras without
  // an object are already left out, which is why gameObject() is used unchecked.
  for (Camera* c : allCameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  CollectCameras(out);
  return out;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
  out.clear();
  ForEach([&](Camera* c) {  // only collects: the list stays as it is
    if (c->alive() && c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
  });
  // Insertion sort: stable, and unlike std::stable_sort it allocates nothing.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
      std::swap(out[j], out[j - 1]);
}

Rect Camera::pixelRect() const {
  float W = float(Screen::width), H = float(Screen::height);
  return {rect.x * W, rect.y * H, rect.width * W, rect.height * H};
}

int Camera::pixelWidth() const {
  return int(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
  return int(std::lround(pixelRect().height));
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1;
}

// The view is 2 * orthographicSize units tall: 1080 pixels at size 5 give 1080 / 10 = 108. The
// fallback of 1 keeps ScreenToWorldPoint from dividing by zero.
float Camera::pixelsPerUnit() const {
  float h = pixelRect().height;
  return orthographicSize > 0 && h > 0 ? h / (2 * orthographicSize) : 1;
}

// The camera's position lands on the centre of its pixelRect. At 100 pixels a unit, a point 2
// units to its right lands 200 pixels right of that centre, whatever its z.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 cam = transform().position();
  Vector2 c = pixelRect().center();
  float k = pixelsPerUnit();
  return {c.x + (world.x - cam.x) * k, c.y + (world.y - cam.y) * k, world.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 cam = transform().position();
  Vector2 c = pixelRect().center();
  float k = pixelsPerUnit();
  return {cam.x + (screen.x - c.x) / k, cam.y + (screen.y - c.y) / k, cam.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
          r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

// The incoming z is dropped, so the ray starts at the camera's own z.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 0});
  return {p, {0, 0, 1}};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

}  // namespace engine
