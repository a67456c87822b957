#pragma once
// The base of every widget: a rectangle of whole units placed on its object
// by a pivot, with a colour and a depth. Widgets draw through the nearest
// panel at or above them, which multiplies their alpha and clips them.

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/ui/panel_link.h"

namespace engine::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle from its bottom left.
Vector2 PivotFraction(Pivot p);

// The object layer of widgets; only UI cameras draw it.
constexpr int kLayer = 5;
// A mask for world cameras and their raycasts: everything but the widgets.
constexpr int kWorldCullingMask = ~(1 << kLayer);

class Widget : public Renderer, public Tracked<Widget> {
 public:
  Widget();

  Color color = Color::white();
  detail::Depth depth;
  Pivot pivot = Pivot::Center;

  int width() const { return width_; }
  int height() const { return height_; }
  // Whole units, at least 0.
  virtual void SetDimensions(int w, int h);
  // Sizes the widget to its content's natural size (a sprite's pixels).
  virtual void MakePixelPerfect() {}

  float alpha() const { return color.a; }
  void set_alpha(float a) { color.a = a; }
  // Alpha times every panel above.
  float finalAlpha() const;
  Color finalColor() const;

  // (left, bottom) and size of the rectangle in the object's local units.
  Rect drawingDimensions() const;
  // The same rectangle's axis-aligned bounds in world units.
  Rect worldBounds() const;
  // The nearest panel on this object or above; nullptr when none.
  Panel* panel() const;
  // Whether some of the widget lies inside every clipping panel above it.
  bool IsVisible() const;
  // The order the widget draws in: panel depth first, then its own depth.
  int drawOrder() const;

  // Applies the panels' alpha and clipping, then OnDraw.
  void Draw(Canvas& painter) const final;
  // Through the panels' alpha and clipping, from OnReach and OnCovers.
  bool Reach(const CameraView& painter, PixelRect& out) const final;
  bool Covers(const CameraView& painter, long long least, PixelRect& out) const final;

 protected:
  // `m` maps local units to screen pixels; `tint` carries the final alpha.
  virtual void OnDraw(Canvas& painter, const Affine2& m, Color tint) const = 0;
  // A screen rectangle holding everything OnDraw draws; false when not known.
  virtual bool OnReach(const CameraView& painter, const Affine2& m, Rect& screen) const;
  // Where OnDraw paints over what is under it when `tint` is opaque (Covers
  // asks only then), in frame pixels within `clip` when given; false when
  // no such box of at least `least` pixels is known.
  virtual bool OnCovers(const CameraView& painter, const Affine2& m, Color tint, const Rect* clip,
                        long long least, PixelRect& out) const;

  int width_ = 100;
  int height_ = 100;

 private:
  // Whether a panel clips the widget; if so, its clip in screen pixels.
  bool ScreenClip(const CameraView& painter, Rect& out) const;

  detail::TreeCache<Panel*> panel_;
  detail::TreeCache<int, detail::OrderStamp> order_;
  detail::OrderPresence orderPresence_;
};

// Bounds of a local rectangle of `t` in world units.
Rect WorldBoundsOf(const Transform& t, Rect local);
// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(Rect a, Rect b);

}  // namespace engine::ui
