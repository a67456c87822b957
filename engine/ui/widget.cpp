#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/schedule.h"
#include "engine/render/cover.h"
#include "engine/render/graphics.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"

namespace engine::ui {

namespace detail {
namespace {
// Only ever grow, like the transforms' stamps: no reset is needed.
uint64_t g_treeChanges = 0;
uint64_t g_orderChanges = 0;
}  // namespace
uint64_t TreeStamp() {
  // Both only grow, so their sum changes whenever either does.
  return Transform::parentChangeStamp() + g_treeChanges;
}
void WidgetTreeChanged() {
  ++g_treeChanges;
}
uint64_t OrderStamp() {
  return TreeStamp() + g_orderChanges;
}
void WidgetOrderChanged() {
  ++g_orderChanges;
}
}  // namespace detail

namespace {

// Whether a camera is a UI camera; the draw asks it for every widget, and a
// frame draws camera by camera, so the last answer is kept.
bool ShowsWidgets(const Camera& camera) {
  static const Camera* last = nullptr;
  static uint64_t stamp = 0;
  static bool answer = false;
  const uint64_t now = detail::TreeStamp();
  if (&camera != last || stamp != now) {
    last = &camera;
    stamp = now;
    answer = camera.GetComponent<UiCamera>() != nullptr;
  }
  return answer;
}

// Before drawing, each widget's sorting order follows its panel and depth;
// only drawing reads it, so frames that are not drawn skip the walk, and so
// do frames after one that found the order as it still is.
void StepWidgetOrder() {
  if (!Graphics::FrameDue()) return;
  static uint64_t walked = 0;
  const uint64_t now = detail::OrderStamp();
  if (now == walked) return;
  walked = now;
  Tracked<Widget>::ForEach([](Widget* w) {
    if (w->alive() && w->gameObject()) w->sortingOrder = w->drawOrder();
  });
}
const FrameSlot kSlot(Slot::WidgetOrder, &StepWidgetOrder, nullptr);

}  // namespace

Widget::Widget() = default;

Vector2 PivotFraction(Pivot p) {
  int i = static_cast<int>(p);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

void Widget::SetDimensions(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
}

float Widget::finalAlpha() const {
  Panel* p = panel();
  return color.a * (p ? p->finalAlpha() : 1);
}

Color Widget::finalColor() const {
  Color c = color;
  c.a = finalAlpha();
  return c;
}

Rect Widget::drawingDimensions() const {
  Vector2 f = PivotFraction(pivot);
  return {-f.x * width_, -f.y * height_, float(width_), float(height_)};
}

Rect Widget::worldBounds() const {
  return WorldBoundsOf(transform(), drawingDimensions());
}

Panel* Widget::panel() const {
  return panel_.Get([this] { return GetComponentInParent<Panel>(); });
}

bool Widget::IsVisible() const {
  Panel* p = panel();
  if (!p) return true;
  bool clipped = false;
  Rect clip = p->worldClipRect(clipped);
  if (!clipped) return true;
  Rect overlap = Intersect(clip, worldBounds());
  return overlap.width > 0 && overlap.height > 0;
}

int Widget::drawOrder() const {
  return order_.Get([this] {
    Panel* p = panel();
    return (p ? int(p->depth) : 0) * 1000 + depth;
  });
}

bool Widget::ScreenClip(const CameraView& painter, Rect& out) const {
  Panel* p = panel();
  bool clipped = false;
  Rect clip = p ? p->worldClipRect(clipped) : Rect{};
  if (!clipped) return false;
  Vector2 a = painter.ToScreen({clip.xMin(), clip.yMin(), 0});
  Vector2 b = painter.ToScreen({clip.xMax(), clip.yMax(), 0});
  out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  return true;
}

void Widget::Draw(Canvas& painter) const {
  // Only UI cameras show widgets, whatever a world camera's culling mask.
  if (!ShowsWidgets(painter.camera())) return;
  Color tint = finalColor();
  if (tint.a <= 0) return;
  Rect clip;
  const bool clipped = ScreenClip(painter, clip);
  if (clipped) painter.PushClip(clip);
  OnDraw(painter, painter.ScreenMatrix(transform()), tint);
  if (clipped) painter.PopClip();
}

bool Widget::Reach(const CameraView& painter, PixelRect& out) const {
  out = {};
  if (!ShowsWidgets(painter.camera()) || finalAlpha() <= 0) return true;  // draws nothing
  Rect screen;
  if (!OnReach(painter, painter.ScreenMatrix(transform()), screen)) return false;
  Rect clip;
  const bool clipped = ScreenClip(painter, clip);
  out = ReachOfScreen(painter, screen, clipped ? &clip : nullptr);
  return true;
}

bool Widget::Covers(const CameraView& painter, long long least, PixelRect& out) const {
  if (!ShowsWidgets(painter.camera())) return false;
  const Color tint = finalColor();
  if (!(tint.a >= 1)) return false;
  Rect clip;
  const bool clipped = ScreenClip(painter, clip);
  return OnCovers(painter, painter.ScreenMatrix(transform()), tint, clipped ? &clip : nullptr,
                  least, out);
}

bool Widget::OnReach(const CameraView&, const Affine2&, Rect&) const {
  return false;
}

bool Widget::OnCovers(const CameraView&, const Affine2&, Color, const Rect*, long long,
                      PixelRect&) const {
  return false;
}

Rect WorldBoundsOf(const Transform& t, Rect local) {
  const Vector3 corners[] = {{local.xMin(), local.yMin(), 0},
                             {local.xMax(), local.yMin(), 0},
                             {local.xMin(), local.yMax(), 0},
                             {local.xMax(), local.yMax(), 0}};
  Vector3 first = t.TransformPoint(corners[0]);
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (const Vector3& c : corners) {
    Vector3 w = t.TransformPoint(c);
    x0 = std::min(x0, w.x), x1 = std::max(x1, w.x);
    y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
  float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
