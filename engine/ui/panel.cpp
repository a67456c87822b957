/*
 * Panels settle nesting by asking the nearest panel above: alphas multiply and clip regions
 * intersect as the recursion returns.
 */
#include "engine/ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace engine::ui {

Panel* Panel::parentPanel() const {
  return parentPanel_.Get([this] {
    Transform* up = transform().parent();
    return up ? up->gameObject()->GetComponentInParent<Panel>() : nullptr;
  });
}

float Panel::finalAlpha() const {
  Panel* up = parentPanel();
  return alpha * (up ? up->finalAlpha() : 1);
}

Rect Panel::localClipRect() const {
  Vector2 c = clipCenter + clipOffset;
  return {c.x - clipSize.x / 2, c.y - clipSize.y / 2, clipSize.x, clipSize.y};
}

Rect Panel::worldClipRect(bool& clipped) const {
  Panel* up = parentPanel();
  Rect outer = up ? up->worldClipRect(clipped) : Rect{};
  // The topmost panel clears the flag, whatever the caller passed in; until a clipping panel is
  // met it stays false and the rect empty.
  if (!up) clipped = false;
  if (!hasClipping()) return outer;
  Rect mine = WorldBoundsOf(transform(), localClipRect());
  Rect result = clipped ? Intersect(outer, mine) : mine;
  clipped = true;
  return result;
}

}  // namespace engine::ui
