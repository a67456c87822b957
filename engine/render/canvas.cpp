/*
 * Holds the geometry that canvases share, without drawing anything itself. CameraView turns
 * transforms into screen matrices and fixes the viewport's clip; PlaceholderLook and TextPlace
 * work out colours, sizes and positions for a canvas to paint. Matrices from ScreenMatrix are in
 * screen pixels, while clips and text places are in target pixels, which differ by the scale.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

// The clip is computed once from the corrected scale_, so scale_ must stay declared before
// viewClip_. The camera is kept by pointer and must outlive the view; a later change to its rect
// moves ToScreen but not this clip.
CameraView::CameraView(const Camera& camera, int width, int height, float scale)
    : camera_(&camera),
      scale_(scale > 0 ? scale : 1),
      viewClip_(ViewportClip(camera, width, height, scale_)) {}

Vector2 CameraView::ToScreen(Vector3 world) const {
  return camera_->WorldToScreenPoint(world);
}

Affine2 CameraView::ScreenMatrix(const Transform& t) const {
  // The origin and the two unit points taken up the parent chain together,
  // each step as Transform::TransformPoint takes it, one rotation a level.
  Vector3 p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Goes from the transform up to its root, at each level scaling, then turning, then moving;
  // another order would give a different place.
  for (const Transform* at = &t; at; at = at->parent()) {
    const Vector3 scale = at->localScale(), move = at->localPosition();
    const Vector3 turn = at->localEulerAngles();
    if (turn.x == 0 && turn.y == 0 && turn.z == 0) {  // no turn: what the rotation gives
      for (Vector3& v : p) v = Vector3::Scale(scale, v) + move;
      continue;
    }
    Quaternion q = at->localRotation();
    for (Vector3& v : p) v = q * Vector3::Scale(scale, v) + move;
  }
  // Subtracting the mapped origin leaves only the direction and length of each local axis; the
  // origin itself becomes the translation.
  Vector2 o = ToScreen(p[0]);
  Vector2 ex = ToScreen(p[1]) - o;
  Vector2 ey = ToScreen(p[2]) - o;
  return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

// Rectangles that lie apart give a width or height of 0, never a negative one: x spans 0 to 10 and
// 20 to 30 give x0 = 20, x1 = 10, width 0.
Rect IntersectRects(Rect p, Rect q) {
  float x0 = std::max(p.x, q.x), y0 = std::max(p.y, q.y);
  float x1 = std::min(p.xMax(), q.xMax()), y1 = std::min(p.yMax(), q.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ViewportClip(const Camera& camera, int width, int height, float scale) {
  const Rect view = camera.pixelRect();
  return IntersectRects({view.x * scale, view.y * scale, view.width * scale, view.height * scale},
                        {0, 0, float(width), float(height)});
}

namespace {
// Hashes the label, so a name gets the same colour every time. Each channel runs from 0.55 (byte
// 0) to 0.9 (byte 255), which keeps the fill light.
Color PlaceholderTint(std::string_view label) {
  unsigned h = 2166136261u;
  for (unsigned char ch : label) h = (h ^ ch) * 16777619u;
  auto part = [&](int shift) { return 0.55f + 0.35f * float((h >> shift) & 0xFF) / 255.0f; };
  return {part(0), part(8), part(16), 1};
}
}  // namespace

PlaceholderLook PlaceholderLook::Of(const Affine2& m, Rect local, std::string_view label,
                                    Color tint, float scale) {
  PlaceholderLook look;
  look.fill = PlaceholderTint(label) * tint;
  look.edge = {look.fill.r * 0.5f, look.fill.g * 0.5f, look.fill.b * 0.5f, look.fill.a};
  // Border width: about two screen pixels in local units.
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  // With 4 pixels to a local unit at scale 1, the border is 2 / 4 = 0.5 units. An axis squashed to
  // nothing gets no border instead of a division by zero.
  look.borderX = sx > 0 ? 2 * scale / sx : 0;
  look.borderY = sy > 0 ? 2 * scale / sy : 0;
  if (label.empty() || !Font::Default()) return look;
  look.centre = m.Apply(local.center());
  float h = std::fabs(local.height * sy), w = std::fabs(local.width * sx);
  // Shrink a long name to fit; when even that fails, show its last part.
  float size = std::clamp(h / 4, 8.0f * scale, 18.0f * scale);
  // The size is a quarter of the height within 8 to 18 (times scale): a height of 100 gives 25,
  // cut to 18. If the name then measures 200 in a room of 100, the size drops to 9.
  std::string_view text = label;
  float room = w - 4 * scale;
  if (float tw = Font::Default()->Measure(text, size).x; tw > room) {
    size = std::max(8.0f * scale, size * room / tw);
    if (Font::Default()->Measure(text, size).x > room && text.find('/') != std::string::npos)
      text = text.substr(text.rfind('/') + 1);
  }
  // This is a view into the caller's label, which must outlive the look.
  look.text = text;
  look.textSize = size;
  look.textBox = {look.centre.x - w / 2, look.centre.y - h / 2, w, h};
  return look;
}

std::optional<TextPlace> TextPlace::Of(const std::vector<TextRun>& runs, Vector2 frame,
                                       float pixelSize, TextAnchor anchor, Rect clip,
                                       int targetHeight) {
  Font* font = Font::Default();
  if (!font || pixelSize <= 0) return std::nullopt;
  Vector2 size = font->Measure(runs, pixelSize);
  // The anchors are listed row by row, three to a row: MiddleRight is 5, so col 2 and row 1, which
  // moves the block left by its full width and up by half its height.
  int col = int(anchor) % 3, row = int(anchor) / 3;
  float left = frame.x - size.x * 0.5f * float(col);
  float top = frame.y + size.y * 0.5f * float(row);  // screen y grows upwards
  // Text wholly outside the clip (a row scrolled out of its list) is skipped.
  const Rect block = IntersectRects(clip, {left - pixelSize, top - size.y - pixelSize,
                                           size.x + 2 * pixelSize, size.y + 2 * pixelSize});
  if (block.width <= 0 || block.height <= 0) return std::nullopt;
  // Flips y to count rows from the top: a top edge at 700 in a target 720 high becomes row 20.
  return TextPlace{{std::round(left), std::round(float(targetHeight) - top)}, 0.5f * float(col)};
}

}  // namespace engine
