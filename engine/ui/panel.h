#pragma once
// A panel groups the widgets below it: its alpha multiplies theirs (nested
// panels multiply through), its depth orders them, and with clipping on they
// draw only inside its clip region, moved by the clip offset.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/panel_link.h"

namespace engine::ui {

enum class Clipping { None, Clip };

class Panel : public Behaviour {
 public:
  float alpha = 1;
  detail::Depth depth;
  Clipping clipping = Clipping::None;
  // The clip region's centre and size in the panel's local units.
  Vector2 clipCenter{0, 0};
  Vector2 clipSize{100, 100};
  // Added to the centre; a scroll view moves the panel one way and the
  // offset the other, so the region stays where it is on screen.
  Vector2 clipOffset{0, 0};

  float finalAlpha() const;
  Panel* parentPanel() const;
  bool hasClipping() const { return clipping == Clipping::Clip; }
  // The clip region in local units (left, bottom, size).
  Rect localClipRect() const;
  // Where this panel and every clipping panel above let widgets draw, in
  // world units; `clipped` tells whether any panel clips.
  Rect worldClipRect(bool& clipped) const;

  void OnDestroy() override { detail::WidgetTreeChanged(); }

 private:
  detail::TreePresence presence_;
  detail::TreeCache<Panel*> parentPanel_;
};

}  // namespace engine::ui
