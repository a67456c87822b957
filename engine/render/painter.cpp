#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace engine {

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  Affine2 r{d / det, -b / det, -c / det, a / det, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

namespace {
Rect Intersect(Rect p, Rect q) {
  float x0 = std::max(p.x, q.x), y0 = std::max(p.y, q.y);
  float x1 = std::min(p.xMax(), q.xMax()), y1 = std::min(p.yMax(), q.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool InsideFill(const SpriteFill& f, float u, float v) {
  float amt = std::clamp(f.amount, 0.0f, 1.0f);
  switch (f.method) {
    case FillMethod::None:
      return true;
    case FillMethod::Horizontal:
      return (f.origin == 0 ? u : 1 - u) <= amt;
    case FillMethod::Vertical:
      return (f.origin == 0 ? v : 1 - v) <= amt;
    case FillMethod::Radial360: {
      if (amt >= 1) return true;
      // Clockwise angle from straight up, 0 to 1.
      float ang = std::atan2(u - 0.5f, v - 0.5f) / (2 * kPi);
      if (ang < 0) ang += 1;
      return ang <= amt;
    }
  }
  return true;
}

Color PlaceholderTint(const std::string& label) {
  unsigned h = 2166136261u;
  for (unsigned char ch : label) h = (h ^ ch) * 16777619u;
  auto part = [&](int shift) { return 0.55f + 0.35f * float((h >> shift) & 0xFF) / 255.0f; };
  return {part(0), part(8), part(16), 1};
}
}  // namespace

Painter::Painter(Image& target, const Camera& camera) : target_(&target), camera_(&camera) {
  clips_.push_back(
      Intersect(camera.pixelRect(), {0, 0, float(target.width()), float(target.height())}));
}

Vector2 Painter::ToScreen(Vector3 world) const {
  return camera_->WorldToScreenPoint(world);
}

Affine2 Painter::ScreenMatrix(const Transform& t) const {
  Vector2 o = ToScreen(t.TransformPoint({0, 0, 0}));
  Vector2 ex = ToScreen(t.TransformPoint({1, 0, 0})) - o;
  Vector2 ey = ToScreen(t.TransformPoint({0, 1, 0})) - o;
  return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

void Painter::PushClip(Rect screenRect) {
  clips_.push_back(Intersect(clips_.back(), screenRect));
}

void Painter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

Rect Painter::ToImageRect(Rect s) const {
  return {s.x, float(target_->height()) - s.yMax(), s.width, s.height};
}

// Visits every pixel whose centre falls inside the mapped local rectangle and
// the clip, calling shade(x, y, u, v) with image coordinates and the point's
// place in the rectangle (0 to 1, v upwards).
template <class Shade>
void Painter::Raster(const Affine2& m, Rect local, Shade shade) {
  if (local.width <= 0 || local.height <= 0 || std::fabs(m.Determinant()) < 1e-12f) return;
  Vector2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
                        m.Apply({local.x, local.yMax()}), m.Apply({local.xMax(), local.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const auto& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Rect box = Intersect(clips_.back(), {x0, y0, x1 - x0, y1 - y0});
  if (box.width <= 0 || box.height <= 0) return;
  Affine2 inv = m.Inverse();
  int H = target_->height();
  int sx0 = int(std::ceil(box.x - 0.5f)), sx1 = int(std::ceil(box.xMax() - 0.5f));
  int sy0 = int(std::ceil(box.y - 0.5f)), sy1 = int(std::ceil(box.yMax() - 0.5f));
  for (int sy = sy0; sy < sy1; ++sy) {
    for (int sx = sx0; sx < sx1; ++sx) {
      Vector2 p = inv.Apply({sx + 0.5f, sy + 0.5f});
      float u = (p.x - local.x) / local.width, v = (p.y - local.y) / local.height;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      shade(sx, H - 1 - sy, u, v);
    }
  }
}

void Painter::FillRect(const Affine2& m, Rect local, Color color) {
  Raster(m, local, [&](int x, int y, float, float) { target_->Blend(x, y, color); });
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& m, Rect local, Color tint, bool flipX,
                         bool flipY, const SpriteFill& fill) {
  if (sprite.placeholder()) {
    DrawPlaceholder(m, local, sprite.name, tint);
    return;
  }
  Raster(m, local, [&](int x, int y, float u, float v) {
    if (!InsideFill(fill, u, v)) return;
    Pixel px = sprite.Sample(flipX ? 1 - u : u, flipY ? 1 - v : v);
    if (px.a == 0) return;
    target_->Blend(x, y, ToColor(px) * tint);
  });
}

void Painter::DrawPlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint) {
  Color fill = PlaceholderTint(label) * tint;
  Color edge{fill.r * 0.5f, fill.g * 0.5f, fill.b * 0.5f, fill.a};
  // Border width: about two screen pixels in local units.
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  float bx = sx > 0 ? 2 / sx : 0, by = sy > 0 ? 2 / sy : 0;
  Raster(m, local, [&](int x, int y, float u, float v) {
    float lx = u * local.width, ly = v * local.height;
    bool border = lx < bx || ly < by || local.width - lx <= bx || local.height - ly <= by;
    target_->Blend(x, y, border ? edge : fill);
  });
  if (label.empty() || !Font::Default()) return;
  Vector2 c = m.Apply(local.center());
  float h = std::fabs(local.height * sy), w = std::fabs(local.width * sx);
  // Shrink a long name to fit; when even that fails, show its last part.
  float size = std::clamp(h / 4, 8.0f, 18.0f);
  std::string text = label;
  float room = w - 4;
  if (float tw = Font::Default()->Measure(text, size).x; tw > room) {
    size = std::max(8.0f, size * room / tw);
    if (Font::Default()->Measure(text, size).x > room && text.find('/') != std::string::npos)
      text = text.substr(text.rfind('/') + 1);
  }
  PushClip({c.x - w / 2, c.y - h / 2, w, h});
  DrawText({{text, Color{0, 0, 0, tint.a}}}, c, size, TextAnchor::MiddleCenter);
  PopClip();
}

void Painter::DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                       TextAnchor anchor) {
  Font* font = Font::Default();
  if (!font || pixelSize <= 0) return;
  std::string all;
  for (const auto& r : runs) all += r.text;
  Vector2 size = font->Measure(all, pixelSize);
  int col = int(anchor) % 3, row = int(anchor) / 3;
  float left = screen.x - size.x * 0.5f * float(col);
  float top = screen.y + size.y * 0.5f * float(row);  // screen y grows upwards
  Vector2 topLeft{std::round(left), std::round(float(target_->height()) - top)};
  font->Draw(*target_, runs, topLeft, pixelSize, ToImageRect(clips_.back()), 0.5f * float(col));
}

}  // namespace engine
