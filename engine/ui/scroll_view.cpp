/*
 * Scrolling moves the view's own object and shifts the panel's clip offset the opposite way, both
 * in MoveRelative, through which the other moves go. Drag follows the finger and builds up
 * momentum; after release, LateUpdate spends that momentum and then springs the content back if it
 * lies outside. ConstrainOffset supplies the correction that dragging, springing and restricting
 * share.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

constexpr float kRestSpeed = 1;        // units per second: below it the content rests
constexpr float kSnapDistance = 0.5f;  // units: closer than this the spring snaps

// How far one axis of the content must move to lie inside the region:
// content that fits keeps to the top (or left).
float AxisOffset(float cMin, float cMax, float rMin, float rMax, bool fromTop) {
  // With fromTop and a region from -150 to 150, content from -2400 to 90 leaves a gap at the top
  // and gives 60; content from -100 to 400 leaves one at the bottom and gives -50.
  if (cMax - cMin <= rMax - rMin) return fromTop ? rMax - cMax : rMin - cMin;
  if (fromTop ? cMax < rMax : cMin > rMin) return fromTop ? rMax - cMax : rMin - cMin;
  if (fromTop ? cMin > rMin : cMax < rMax) return fromTop ? rMin - cMin : rMax - cMax;
  return 0;
}

}  // namespace

Vector2 ScrollView::Allowed(Vector2 d) const {
  if (movement == Movement::Horizontal) d.y = 0;
  if (movement == Movement::Vertical) d.x = 0;
  return d;
}

void ScrollView::Press(bool pressed) {
  dragging_ = pressed;
  if (pressed) momentum_ = {};
}

void ScrollView::Drag(Vector2 delta) {
  delta = Allowed(delta);
  // Past an edge the content follows the finger at half speed.
  Vector2 off = restrictWithinPanel ? ConstrainOffset() : Vector2{};
  // The offset points back towards the bounds, so a negative product means the finger is pulling
  // further out.
  if (off.x != 0 && off.x * delta.x < 0) delta.x *= 0.5f;
  if (off.y != 0 && off.y * delta.y < 0) delta.y *= 0.5f;
  MoveRelative(delta);
  float dt = Time::deltaTime > 0 ? Time::deltaTime : 1.0f / 60;
  Vector2 speed = delta / dt * (momentumAmount / 35.0f);
  // Averaging evens out jerky frames: five equal drags after a press reach 31/32 of the full
  // speed.
  momentum_ = momentum_ * 0.5f + speed * 0.5f;
}

void ScrollView::MoveRelative(Vector2 delta) {
  Panel* p = panel();
  transform().set_localPosition(transform().localPosition() + Vector3(delta));
  if (p) p->clipOffset -= delta;
}

Rect ScrollView::bounds() const {
  bool any = false;
  // Measured in the object's own units, this does not change as the view scrolls; scrolling shows
  // in the clip region instead, through clipOffset.
  Rect b = RelativeBounds(transform(), *gameObject(), any);
  return any ? b : Rect{};
}

Vector2 ScrollView::ConstrainOffset() const {
  Panel* p = panel();
  if (!p) return {};
  Rect b = bounds(), r = p->localClipRect();
  Vector2 off{AxisOffset(b.xMin(), b.xMax(), r.xMin(), r.xMax(), false),
              AxisOffset(b.yMin(), b.yMax(), r.yMin(), r.yMax(), true)};
  return Allowed(off);
}

void ScrollView::RestrictWithinBounds() {
  MoveRelative(ConstrainOffset());
  momentum_ = {};
}

void ScrollView::ScrollTo(const Transform& child) {
  Panel* p = panel();
  if (!p) return;
  bool any = false;
  Rect c = RelativeBounds(transform(), *child.gameObject(), any);
  if (!any) return;
  Rect r = p->localClipRect();
  MoveRelative(Allowed({r.xMin() - c.xMin(), r.yMax() - c.yMax()}));
  if (restrictWithinPanel) RestrictWithinBounds();
  momentum_ = {};
}

void ScrollView::ResetPosition() {
  Panel* p = panel();
  if (!p) return;
  Rect b = bounds(), r = p->localClipRect();
  MoveRelative(Allowed({r.xMin() - b.xMin(), r.yMax() - b.yMax()}));
  momentum_ = {};
}

void ScrollView::LateUpdate() {
  if (dragging_) return;
  float dt = Time::deltaTime;
  if (dt <= 0) return;
  Vector2 off = restrictWithinPanel ? ConstrainOffset() : Vector2{};
  bool outside = off.x != 0 || off.y != 0;
  if (momentum_.magnitude() > kRestSpeed) {
    MoveRelative(momentum_ * dt);
    // Outside the region momentum dies much faster.
    momentum_ = momentum_ * std::exp(-(outside ? dampen * 3 : dampen) * dt);
    return;
  }
  momentum_ = {};
  if (!outside) return;
  if (off.magnitude() < kSnapDistance) {
    MoveRelative(off);
    return;
  }
  // The share covered depends on elapsed time, so the frame rate does not alter the motion. Each
  // frame closes only part of the gap, which is why the snap above has to finish it.
  MoveRelative(off * (1 - std::exp(-springStrength * dt)));
}

}  // namespace engine::ui
