#include "engine/render/cover.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {
namespace {
// The screen rectangle in frame pixels, cut to the painter's clip and `clip`.
Rect FrameBox(const CameraView& painter, Rect screen, const Rect* clip) {
  const float s = painter.scale();
  const Rect c = painter.clip();
  float x0 = std::max(screen.x * s, c.x), x1 = std::min(screen.xMax() * s, c.xMax());
  float y0 = std::max(screen.y * s, c.y), y1 = std::min(screen.yMax() * s, c.yMax());
  if (clip) {
    x0 = std::max(x0, clip->x * s), x1 = std::min(x1, clip->xMax() * s);
    y0 = std::max(y0, clip->y * s), y1 = std::min(y1, clip->yMax() * s);
  }
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Rect MappedBox(const Affine2& m, Rect local) {
  const Vector2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
                              m.Apply({local.x, local.yMax()}),
                              m.Apply({local.xMax(), local.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect ReachOfScreen(const CameraView& painter, Rect screen, const Rect* clip) {
  const Rect b = FrameBox(painter, screen, clip);
  if (!(b.width > 0 && b.height > 0)) return {};
  // Every pixel the box touches: more than those whose centres it holds.
  return {int(std::floor(b.x)), int(std::floor(b.y)), int(std::ceil(b.xMax())),
          int(std::ceil(b.yMax()))};
}

PixelRect ReachOf(const CameraView& painter, const Affine2& m, Rect local, const Rect* clip) {
  return ReachOfScreen(painter, MappedBox(m, local), clip);
}

bool InsideOf(const CameraView& painter, const Affine2& m, Rect local, const Rect* clip,
              PixelRect& out) {
  if (m.b != 0 || m.c != 0) return false;
  const Rect b = FrameBox(painter, MappedBox(m, local), clip);
  if (!(b.width > 0 && b.height > 0)) return false;
  // Whole pixels only: their centres lie half a pixel inside.
  out = {int(std::ceil(b.x)), int(std::ceil(b.y)), int(std::floor(b.xMax())),
         int(std::floor(b.yMax()))};
  return !out.empty();
}

bool OpaquePart(const Sprite& sprite, float frameScale, Rect local, bool flipX, bool flipY,
                Rect& out) {
  if (sprite.placeholder()) return false;
  const Sprite::Texels t = sprite.TexelsFor(frameScale);
  if (!t.texture || t.texture->empty() || t.rect.width <= 0 || t.rect.height <= 0) return false;
  const Sprite::TexelBox box = sprite.OpaqueBox(t);
  if (box.empty()) return false;
  // A pixel at u across (v up) the rectangle shows texel column
  // floor(rect.x + u * width) and row floor(rect.y + (1 - v) * height).
  float u0 = std::clamp((float(box.x0) - t.rect.x) / t.rect.width, 0.0f, 1.0f);
  float u1 = std::clamp((float(box.x1) - t.rect.x) / t.rect.width, 0.0f, 1.0f);
  float v0 = std::clamp(1 - (float(box.y1) - t.rect.y) / t.rect.height, 0.0f, 1.0f);
  float v1 = std::clamp(1 - (float(box.y0) - t.rect.y) / t.rect.height, 0.0f, 1.0f);
  if (flipX) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
  if (flipY) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
  if (u1 <= u0 || v1 <= v0) return false;
  out = {local.x + u0 * local.width, local.y + v0 * local.height, (u1 - u0) * local.width,
         (v1 - v0) * local.height};
  return true;
}

bool SpriteCovers(const CameraView& painter, const Sprite& sprite, const Affine2& m, Rect local,
                  Color tint, bool flipX, bool flipY, const Rect* clip, long long least,
                  PixelRect& out) {
  // Below a full alpha every pixel mixes with what is under it.
  if (!(tint.a >= 1)) return false;
  // The whole rectangle first: the opaque part is looked for only in a
  // sprite large enough.
  PixelRect whole;
  if (!InsideOf(painter, m, local, clip, whole) || whole.area() < least) return false;
  Rect part;
  return OpaquePart(sprite, painter.scale(), local, flipX, flipY, part) &&
         InsideOf(painter, m, part, clip, out) && out.area() >= least;
}

}  // namespace engine
