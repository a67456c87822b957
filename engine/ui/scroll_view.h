#pragma once
// A scroll view: a clipping panel on the same object whose content (the
// object's children) the finger drags. Released, the content coasts on its
// momentum, which dies away, and springs back inside the clip region when
// it was pulled past an edge.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/panel.h"

namespace engine::ui {

class ScrollView : public Behaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Vertical;
  float momentumAmount = 35;  // how much of the drag speed carries on
  float dampen = 9;           // momentum lost per second (exponential rate)
  float springStrength = 13;  // how fast the content returns inside
  bool restrictWithinPanel = true;

  Panel* panel() const { return GetComponent<Panel>(); }
  bool isDragging() const { return dragging_; }
  Vector2 currentMomentum() const { return momentum_; }

  // From the event system: the finger went down or up on the content.
  void Press(bool pressed);
  // The finger moved by `delta` local units.
  void Drag(Vector2 delta);
  // Moves the content; the clip region stays where it is.
  void MoveRelative(Vector2 delta);
  // Content bounds in the panel's local units.
  Rect bounds() const;
  // How far the content must move to lie inside the clip region.
  Vector2 ConstrainOffset() const;
  // Puts the content inside at once.
  void RestrictWithinBounds();
  // Moves the content so that the child's top (or left) meets the region's.
  void ScrollTo(const Transform& child);
  // Back to the top-left of the content at once.
  void ResetPosition();

  void LateUpdate() override;

 private:
  Vector2 Allowed(Vector2 d) const;
  bool dragging_ = false;
  Vector2 momentum_;  // local units per second
};

}  // namespace engine::ui
