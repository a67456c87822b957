/*
 * Finds where a widget lands in screen pixels by picking a camera by layer, cutting the widget's
 * world bounds to its panel's clip and projecting what is left.
 */
#include "app/screen_place.h"

#include <algorithm>

#include "engine/physics/layers.h"
#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

const engine::Camera* DrawingCamera(const engine::GameObject* go) {
  const engine::Camera* camera = nullptr;
  // No early exit: each later match replaces the earlier one, so the last found wins.
  for (const engine::Camera* c : engine::Camera::allCameras())  // lowest depth first
    if (c->cullingMask & engine::LayerMask::Bit(go->layer())) camera = c;
  return camera;
}

engine::Rect ScreenRect(const engine::Camera& camera, engine::Rect world) {
  const engine::Vector3 a = camera.WorldToScreenPoint({world.xMin(), world.yMin(), 0});
  const engine::Vector3 b = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  // Sorting the corners keeps the size from going negative if the projection swaps them: x of 300
  // and 100 gives x0 100, width 200.
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

std::optional<engine::Rect> ScreenRectOf(const engine::GameObject* go) {
  const auto* widget = go->GetComponent<engine::ui::Widget>();
  const engine::Camera* camera = DrawingCamera(go);
  if (!widget || !camera) return std::nullopt;
  engine::Rect world = widget->worldBounds();
  if (const engine::ui::Panel* panel = widget->panel()) {
    bool clipped = false;
    const engine::Rect clip = panel->worldClipRect(clipped);
    // The clip is in world units, so it is applied before projection.
    if (clipped) world = engine::ui::Intersect(world, clip);
  }
  return ScreenRect(*camera, world);
}

engine::Rect ScreenFrame() {
  return {0, 0, float(engine::Screen::width), float(engine::Screen::height)};
}
