#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/span.h"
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
  return IntersectRects(p, q);
}

// Calls draw(a, b) for the runs of columns [x0, x1) of row y that no box of
// `boxes` (in order of their left edge) holds.
template <class Draw>
void ShownRuns(const PixelRect* boxes, size_t count, int y, int x0, int x1, Draw draw) {
  int x = x0;
  for (size_t i = 0; i < count && x < x1; ++i) {
    const PixelRect& b = boxes[i];
    if (y < b.y0 || y >= b.y1 || b.x1 <= x) continue;
    if (const int to = std::min(b.x0, x1); to > x) draw(x, to);
    x = std::max(x, b.x1);
  }
  if (x < x1) draw(x, x1);
}

bool ByLeftEdge(const PixelRect& a, const PixelRect& b) {
  return a.x0 < b.x0;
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
      // Clockwise angle from straight up, 0 to 1; origin 1 runs the other way.
      float ang = std::atan2(u - 0.5f, v - 0.5f) / (2 * kPi);
      if (ang < 0) ang += 1;
      if (f.origin == 1 && ang > 0) ang = 1 - ang;
      return ang <= amt;
    }
  }
  return true;
}
}  // namespace

Painter::Painter(Image& target, const Camera& camera, PainterScratch* scratch, bool opaqueTarget,
                 float scale)
    : Canvas(camera, target.width(), target.height(), scale),
      target_(&target),
      scratch_(scratch ? scratch : &own_),
      opaque_(opaqueTarget) {
  scratch_->clips.clear();
  scratch_->clips.push_back(viewClip());
}

Affine2 Painter::ToFrame(const Affine2& m) const {
  const float k = scale();
  if (k == 1) return m;
  return {m.a * k, m.b * k, m.c * k, m.d * k, m.tx * k, m.ty * k};
}

void Painter::SetPaintedOver(const PixelRect* boxes, size_t count) {
  over_ = boxes;
  overCount_ = boxes ? count : 0;
}

template <class Draw>
void Painter::Shown(int x, int y, int from, int to, Draw draw) const {
  const std::vector<PixelRect>& hidden = scratch_->hidden;
  if (hidden.empty()) {
    draw(from, to);
    return;
  }
  ShownRuns(hidden.data(), hidden.size(), y, x + from, x + to,
            [&](int a, int b) { draw(a - x, b - x); });
}

void Painter::ClearViewport(Color color) {
  ClearViewportBut(color, {});
}

void Painter::ClearViewportBut(Color color, const std::vector<PixelRect>& painted) {
  const Rect c = clip();
  const Pixel p = ToPixel(color);
  int x0 = int(std::ceil(c.x - 0.5f)), x1 = int(std::ceil(c.xMax() - 0.5f));
  int y0 = int(std::ceil(c.y - 0.5f)), y1 = int(std::ceil(c.yMax() - 0.5f));
  if (x0 >= x1) return;
  // Each row is filled but for the columns of the boxes that hold it.
  constexpr size_t kMost = 16;
  PixelRect skip[kMost];
  size_t n = 0;
  for (size_t i = 0; i < painted.size() && n < kMost; ++i)
    if (!painted[i].empty()) skip[n++] = painted[i];
  std::sort(skip, skip + n, ByLeftEdge);
  for (int y = y0; y < y1; ++y) {
    Pixel* row = &target_->at(0, target_->height() - 1 - y);
    ShownRuns(skip, n, y, x0, x1, [&](int a, int b) { FillSpan(row + a, b - a, p); });
  }
}

void Painter::PushClip(Rect s) {
  const float k = scale();
  const Rect frame{s.x * k, s.y * k, s.width * k, s.height * k};
  scratch_->clips.push_back(Intersect(scratch_->clips.back(), frame));
}

void Painter::PopClip() {
  if (scratch_->clips.size() > 1) scratch_->clips.pop_back();
}

Rect Painter::ToImageRect(Rect s) const {
  return {s.x, float(target_->height()) - s.yMax(), s.width, s.height};
}

bool Painter::Bounds(const Affine2& m, Rect local, PixelBox& out) const {
  if (local.width <= 0 || local.height <= 0 || std::fabs(m.Determinant()) < 1e-12f) return false;
  Vector2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
                        m.Apply({local.x, local.yMax()}), m.Apply({local.xMax(), local.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const auto& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Rect box = Intersect(clip(), {x0, y0, x1 - x0, y1 - y0});
  if (box.width <= 0 || box.height <= 0) return false;
  out = {int(std::ceil(box.x - 0.5f)), int(std::ceil(box.xMax() - 0.5f)),
         int(std::ceil(box.y - 0.5f)), int(std::ceil(box.yMax() - 0.5f))};
  return out.x0 < out.x1 && out.y0 < out.y1;
}

// Visits every pixel whose centre falls inside the mapped local rectangle and
// the clip, calling shade(x, y, u, v) with image coordinates and the point's
// place in the rectangle (0 to 1, v upwards).
template <class Shade>
void Painter::Raster(const Affine2& m, Rect local, Shade shade) {
  PixelBox box;
  if (!Bounds(m, local, box)) return;
  Affine2 inv = m.Inverse();
  int H = target_->height();
  for (int sy = box.y0; sy < box.y1; ++sy) {
    for (int sx = box.x0; sx < box.x1; ++sx) {
      Vector2 p = inv.Apply({sx + 0.5f, sy + 0.5f});
      float u = (p.x - local.x) / local.width, v = (p.y - local.y) / local.height;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      shade(sx, H - 1 - sy, u, v);
    }
  }
}

// The same pixels as Raster: with b = c = 0 the inverse map's cross terms
// are zeros, so u depends on the column alone and v on the row alone, and
// both come out bit for bit as Raster computes them. u grows (or falls)
// steadily along a row, so the columns inside make one run.
template <class Row>
bool Painter::RasterRows(const Affine2& m, Rect local, Row row) {
  if (m.b != 0 || m.c != 0) return false;
  PixelBox box;
  if (!Bounds(m, local, box)) return true;
  std::vector<PixelRect>& hidden = scratch_->hidden;
  hidden.clear();
  for (size_t i = 0; i < overCount_; ++i) {
    const PixelRect& b = over_[i];
    if (!b.empty() && b.x0 < box.x1 && b.x1 > box.x0 && b.y0 < box.y1 && b.y1 > box.y0)
      hidden.push_back(b);
  }
  std::sort(hidden.begin(), hidden.end(), ByLeftEdge);
  Affine2 inv = m.Inverse();
  std::vector<float>& us = scratch_->u;
  us.resize(size_t(box.x1 - box.x0));
  int first = -1, last = -1;
  for (int sx = box.x0; sx < box.x1; ++sx) {
    float u = (inv.a * (sx + 0.5f) + inv.tx - local.x) / local.width;
    us[size_t(sx - box.x0)] = u;
    if (u < 0 || u >= 1) continue;
    if (first < 0) first = sx - box.x0;
    last = sx - box.x0;
  }
  if (first < 0) return true;
  int n = last - first + 1;
  int H = target_->height();
  for (int sy = box.y0; sy < box.y1; ++sy) {
    float v = (inv.d * (sy + 0.5f) + inv.ty - local.y) / local.height;
    if (v < 0 || v >= 1) continue;
    row(&target_->at(box.x0 + first, H - 1 - sy), n, first, v, box.x0 + first, sy);
  }
  return true;
}

namespace {
// p / 255 as ToColor reads a channel, without the division.
constexpr auto kUnit = [] {
  std::array<float, 256> t{};
  for (int i = 0; i < 256; ++i) t[size_t(i)] = float(i) / 255.0f;
  return t;
}();

// A picture is drawn run by run when its runs are at least this long on average.
constexpr size_t kPixelsARun = 3;

// What a turned sprite's pixels show: the inverse map to the sprite's
// rectangle and the texels it is drawn from.
struct TurnedPick {
  Affine2 inv;
  Rect local;
  float x0, y0, w, h;            // the texel rectangle, never left of or above the picture
  float uFrom, uBy, vFrom, vBy;  // 1 and -1 along a flipped axis, else 0 and 1
  int width, maxX, maxY;
};

// The texel (an index into the picture) each of the `n` pixels from column
// `x0` of the row through `y` shows, -1 where the pixel's centre is outside
// the rectangle: the general path's sums in its order, so the same texels
// as it picks, in a loop without branches the vectoriser packs. Floats are
// compared and clamped by their bits, as integers (which order finite
// floats of one sign as their values), for comparisons of floats are kept
// out of packed loops; and the picks are never left of or above the
// picture, so a cast floors them.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void PickTurnedRow(const TurnedPick& p, int x0, float y, int n, int* out) {
  auto bits = [](float f) { return std::bit_cast<int32_t>(f); };
  // std::clamp's value (-0 becomes 0, which adds and casts the same).
  auto clamp = [&](float f, float lo, float hi) {
    return std::bit_cast<float>(std::min(std::max(bits(f), bits(lo)), bits(hi)));
  };
  // f < 0 and f >= 1.
  auto below = [&](float f) { return int32_t(uint32_t(bits(f)) > 0x80000000u); };
  auto past = [&](float f) { return int32_t(bits(f) >= bits(1.0f)); };
  const float cy = p.inv.c * y, dy = p.inv.d * y;
  for (int i = 0; i < n; ++i) {
    const float x = float(x0 + i) + 0.5f;
    const float u = (p.inv.a * x + cy + p.inv.tx - p.local.x) / p.local.width;
    const float v = (p.inv.b * x + dy + p.inv.ty - p.local.y) / p.local.height;
    const int32_t outside = below(u) | past(u) | below(v) | past(v);
    // 1 - u when flipped, u when not, as sums that need no branch.
    const float uu = p.uFrom + p.uBy * u, vv = p.vFrom + p.vBy * v;
    const int tx = std::min(std::max(int(p.x0 + clamp(uu, 0.0f, 0.99999f) * p.w), 0), p.maxX);
    const int ty = std::min(std::max(int(p.y0 + (1 - clamp(vv, 0.00001f, 1.0f)) * p.h), 0), p.maxY);
    out[i] = (ty * p.width + tx) | -outside;
  }
}

Color Tinted(Pixel p, const Color& tint) {
  return {kUnit[p.r] * tint.r, kUnit[p.g] * tint.g, kUnit[p.b] * tint.b, kUnit[p.a] * tint.a};
}
}  // namespace

void Painter::FillRect(const Affine2& m, Rect local, Color color) {
  FillFrameRect(ToFrame(m), local, color);
}

void Painter::FillFrameRect(const Affine2& m, Rect local, Color color) {
  if (color.a <= 0) return;
  if (opaque_) {
    PremulColor c = PremulColor::From(color);
    if (c.invisible()) return;
    if (RasterRows(m, local, [&](Pixel* d, int n, int, float, int x, int y) {
          Shown(x, y, 0, n, [&](int a, int b) { BlendSpan(d + a, b - a, c); });
        }))
      return;
  } else if (RasterRows(m, local, [&](Pixel* d, int n, int, float, int x, int y) {
               Shown(x, y, 0, n, [&](int a, int b) {
                 for (int i = a; i < b; ++i) BlendOver(d[i], color);
               });
             })) {
    return;
  }
  Raster(m, local, [&](int x, int y, float, float) { target_->Blend(x, y, color); });
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& screenMap, Rect local, Color tint,
                         bool flipX, bool flipY, const SpriteFill& fill) {
  const Affine2 m = ToFrame(screenMap);
  if (sprite.placeholder()) {
    DrawFramePlaceholder(m, local, sprite.name, tint);
    return;
  }
  const Sprite::Texels texels = sprite.TexelsFor(scale());
  const Image& tex = *texels.texture;
  if (tex.empty()) return;
  // A one-texel picture (a solid box) is a fill of its colour.
  if (fill.method == FillMethod::None && tex.width() == 1 && tex.height() == 1) {
    if (tex.at(0, 0).a != 0) FillFrameRect(m, local, Tinted(tex.at(0, 0), tint));
    return;
  }
  const Rect& r = texels.rect;
  // A radial fill, rotation or shear maps every pixel back on its own; a
  // fill from a side keeps the row path, cut to the columns or rows inside.
  if (fill.method == FillMethod::Radial360 || (m.b != 0 || m.c != 0)) {
    if (fill.method == FillMethod::None && opaque_ && TexelTint::Fits(tint) && r.x >= 0 &&
        r.y >= 0) {
      DrawTurned(tex, r, m, local, tint, flipX, flipY);
      return;
    }
    if (opaque_ && TexelTint::Fits(tint)) {
      // On the opaque frame: texels picked as SampleTexel picks them and
      // mixed in fixed point, as the row loops mix them.
      const TexelTint tt = TexelTint::From(tint);
      const bool white = tint == Color::white();
      const float x0 = r.x, y0 = r.y, w = r.width, h = r.height;
      const int maxX = tex.width() - 1, maxY = tex.height() - 1;
      Raster(m, local, [&](int x, int y, float u, float v) {
        if (fill.method != FillMethod::None && !InsideFill(fill, u, v)) return;
        u = flipX ? 1 - u : u;
        v = flipY ? 1 - v : v;
        const int tx = std::clamp(int(std::floor(x0 + std::clamp(u, 0.0f, 0.99999f) * w)), 0, maxX);
        const int ty =
            std::clamp(int(std::floor(y0 + (1 - std::clamp(v, 0.00001f, 1.0f)) * h)), 0, maxY);
        const Pixel t = tex.at(tx, ty);
        if (t.a == 0) return;
        Pixel& d = target_->at(x, y);
        if (white && t.a == 255) {
          d = t;
          return;
        }
        const uint32_t a16 = (t.a * tt.alpha + 128) >> 8;
        MixPixel(d, (t.r * tt.r + 128) >> 8, (t.g * tt.g + 128) >> 8, (t.b * tt.b + 128) >> 8, a16);
      });
      return;
    }
    Raster(m, local, [&](int x, int y, float u, float v) {
      if (!InsideFill(fill, u, v)) return;
      Pixel px = SampleTexel(tex, r, flipX ? 1 - u : u, flipY ? 1 - v : v);
      if (px.a == 0) return;
      target_->Blend(x, y, ToColor(px) * tint);
    });
    return;
  }
  // Texel columns once for all rows, as SampleTexel picks them.
  std::vector<int>& cols = scratch_->columns;
  std::vector<ColumnRun>& runs = scratch_->columnRuns;
  bool copy = opaque_ && tint == Color::white();
  bool integerTint = opaque_ && TexelTint::Fits(tint);
  TexelTint texelTint = TexelTint::From(tint);
  TexelTint wholeTint;
  TexelLut& lut = scratch_->lut;
  bool lutBuilt = false;
  bool mapped = false, contiguous = true, byRuns = false;
  int lo = 0, hi = 0;  // the columns of a row inside a horizontal fill
  const Sprite::RowSpans& spans = sprite.Spans(texels);
  std::vector<Pixel>& gathered = scratch_->texels;
  const Pixel* gatheredRow = nullptr;  // the texel row `gathered` was picked from
  RasterRows(m, local, [&](Pixel* row, int count, int first, float v, int x, int sy) {
    if (!mapped) {  // every row has the same columns
      mapped = true;
      cols.resize(size_t(count));
      lo = count;
      for (int i = 0; i < count; ++i) {
        float u = scratch_->u[size_t(first + i)];
        if (fill.method == FillMethod::Horizontal && !InsideFill(fill, u, 0.5f)) continue;
        lo = std::min(lo, i);  // u runs one way along the row: the inside is one run
        hi = i + 1;
        u = flipX ? 1 - u : u;
        int x = int(std::floor(r.x + std::clamp(u, 0.0f, 0.99999f) * r.width));
        cols[size_t(i)] = std::clamp(x, 0, tex.width() - 1);
        if (i > lo && cols[size_t(i)] != cols[size_t(i) - 1] + 1) contiguous = false;
      }
      runs.clear();
      for (int i = lo; i < hi; ++i) {
        if (runs.empty() || cols[size_t(i)] != runs.back().column)
          runs.push_back({i - lo, 0, cols[size_t(i)]});
        ++runs.back().n;
      }
      // Drawn larger than its texels, a picture shows each over a run of
      // pixels, coloured once and then filled or blended whole.
      byRuns = !(copy && contiguous) && size_t(hi - lo) >= kPixelsARun * runs.size();
      if (!contiguous) gathered.resize(size_t(hi - lo));
    }
    if (lo >= hi) return;
    if (fill.method == FillMethod::Vertical && !InsideFill(fill, 0.5f, v)) return;
    Pixel* d = row + lo;
    const int n = hi - lo;
    const int* columns = cols.data() + lo;
    float vv = flipY ? 1 - v : v;
    const int y = std::clamp(int(std::floor(r.y + (1 - std::clamp(vv, 0.00001f, 1.0f)) * r.height)),
                             0, tex.height() - 1);
    const Pixel* texels = &tex.at(0, y);
    if (integerTint && tint.a == 1 && !copy && !lutBuilt) {
      if (scratch_->lutTint != tint) lut.Build(tint);
      scratch_->lutTint = tint;
      lutBuilt = true;
      // Opaque texels multiplied as the table maps them, the rest mixed.
      wholeTint = texelTint;
      std::copy(lut.multiplier, lut.multiplier + 3, wholeTint.whole);
    }
    // Only the pixels showing the row's texels from its first that is not
    // clear to its last: the clear ones about them change nothing.
    int from = 0, to = n;
    if (const int at = y - spans.y0; at >= 0 && size_t(at) < spans.rows.size() && !byRuns) {
      const auto [a, b] = spans.rows[size_t(at)];
      if (a >= b) return;
      if (a > spans.x0 || b < spans.x1) {
        // The columns rise along the row, or fall when mirrored.
        const bool rising = columns[n - 1] >= columns[0];
        auto before = [&](int c) { return [=](int col) { return rising ? col < c : col >= c; }; };
        from = int(std::partition_point(columns, columns + n, before(rising ? a : b)) - columns);
        to = int(std::partition_point(columns, columns + n, before(rising ? b : a)) - columns);
        if (from >= to) return;
      }
    }
    if (byRuns) {
      // Neighbouring runs of the same texel make one span.
      for (size_t i = 0; i < runs.size();) {
        const Pixel t = texels[runs[i].column];
        size_t j = i + 1;
        while (j < runs.size() && texels[runs[j].column] == t) ++j;
        const int at = runs[i].at, end = runs[j - 1].at + runs[j - 1].n;
        i = j;
        if (t.a == 0) continue;
        if (integerTint) {
          const PremulColor c = TexelColor(t, texelTint, copy, lutBuilt ? &lut : nullptr);
          Shown(x + lo, sy, at, end, [&](int a, int b) { BlendSpan(d + a, b - a, c); });
        } else {
          const Color c = Tinted(t, tint);
          Shown(x + lo, sy, at, end, [&](int a, int b) {
            for (int k = a; k < b; ++k) BlendOver(d[k], c);
          });
        }
      }
    } else if (lutBuilt && !lut.multiplies) {
      Shown(x + lo, sy, from, to,
            [&](int a, int b) { LutTexelSpan(d + a, texels, columns + a, b - a, lut, texelTint); });
    } else if (integerTint) {
      // The row's texels side by side, picked once for the rows that show
      // the same texel row.
      if (!contiguous && texels != gatheredRow) {
        GatherRowTexels(gathered.data() + from, texels, columns + from, to - from);
        gatheredRow = texels;
      }
      Shown(x + lo, sy, from, to, [&](int a, int b) {
        const Pixel* picked = contiguous ? texels + columns[a] : gathered.data() + a;
        if (copy) {
          CopyTexelRun(d + a, picked, b - a);
        } else if (lutBuilt) {
          MixTexelRun(d + a, picked, b - a, wholeTint, 255);
        } else {
          MixTexelRun(d + a, picked, b - a, texelTint, 256);
        }
      });
    } else {
      Shown(x + lo, sy, from, to, [&](int a, int b) {
        for (int i = a; i < b; ++i) {
          Pixel t = texels[columns[i]];
          if (t.a != 0) BlendOver(d[i], Tinted(t, tint));
        }
      });
    }
  });
}

void Painter::DrawTurned(const Image& tex, const Rect& r, const Affine2& m, Rect local, Color tint,
                         bool flipX, bool flipY) {
  PixelBox box;
  if (!Bounds(m, local, box)) return;
  const Affine2 inv = m.Inverse();
  const TurnedPick pick{inv,
                        local,
                        r.x,
                        r.y,
                        r.width,
                        r.height,
                        flipX ? 1.0f : 0.0f,
                        flipX ? -1.0f : 1.0f,
                        flipY ? 1.0f : 0.0f,
                        flipY ? -1.0f : 1.0f,
                        tex.width(),
                        tex.width() - 1,
                        tex.height() - 1};
  const TexelTint tt = TexelTint::From(tint);
  // Opaque texels under white are copied; every other texel is mixed.
  const uint32_t opaque = tint == Color::white() ? 255 : 256;
  const Pixel* texels = &tex.at(0, 0);
  std::vector<int>& picked = scratch_->columns;
  std::vector<Pixel>& row = scratch_->texels;
  const int n = box.x1 - box.x0;
  picked.resize(size_t(n));
  row.resize(size_t(n));
  const int H = target_->height();
  for (int sy = box.y0; sy < box.y1; ++sy) {
    PickTurnedRow(pick, box.x0, float(sy) + 0.5f, n, picked.data());
    // The pixels from the first to the last inside the rectangle.
    int first = 0, last = n;
    while (first < last && picked[size_t(first)] < 0) ++first;
    while (last > first && picked[size_t(last) - 1] < 0) --last;
    if (first == last) continue;
    GatherTexels(row.data(), texels, picked.data() + first, last - first);
    MixTexelRun(&target_->at(box.x0 + first, H - 1 - sy), row.data(), last - first, tt, opaque);
  }
}

void Painter::DrawPlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint) {
  DrawFramePlaceholder(ToFrame(m), local, label, tint);
}

void Painter::DrawFramePlaceholder(const Affine2& m, Rect local, const std::string& label,
                                   Color tint) {
  scratch_->placeholders.Add(label);
  const PlaceholderLook look = PlaceholderLook::Of(m, local, label, tint, scale());
  const Color fill = look.fill, edge = look.edge;
  const float bx = look.borderX, by = look.borderY;
  auto borderX = [&](float u) {
    float lx = u * local.width;
    return lx < bx || local.width - lx <= bx;
  };
  auto borderY = [&](float v) {
    float ly = v * local.height;
    return ly < by || local.height - ly <= by;
  };
  PremulColor fillPm = PremulColor::From(fill), edgePm = PremulColor::From(edge);
  bool rows = RasterRows(m, local, [&](Pixel* d, int n, int first, float v, int, int) {
    bool edgeRow = borderY(v);
    for (int i = 0; i < n;) {  // runs of border and inside columns
      bool border = edgeRow || borderX(scratch_->u[size_t(first + i)]);
      int j = i + 1;
      while (j < n && (edgeRow || borderX(scratch_->u[size_t(first + j)])) == border) ++j;
      if (opaque_) {
        BlendSpan(d + i, j - i, border ? edgePm : fillPm);
      } else {
        for (int k = i; k < j; ++k) BlendOver(d[k], border ? edge : fill);
      }
      i = j;
    }
  });
  if (!rows) {
    Raster(m, local, [&](int x, int y, float u, float v) {
      target_->Blend(x, y, borderX(u) || borderY(v) ? edge : fill);
    });
  }
  if (look.text.empty()) return;
  std::vector<TextRun>& runs = scratch_->runs;
  runs.resize(1);
  runs[0].text.assign(look.text);
  runs[0].color = Color{0, 0, 0, tint.a};
  scratch_->clips.push_back(Intersect(clip(), look.textBox));
  DrawFrameText(runs, look.centre, look.textSize, TextAnchor::MiddleCenter);
  PopClip();
}

void Painter::DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                       TextAnchor anchor) {
  DrawFrameText(runs, screen * scale(), pixelSize * scale(), anchor);
}

void Painter::DrawFrameText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                            TextAnchor anchor) {
  const auto place = TextPlace::Of(runs, screen, pixelSize, anchor, clip(), target_->height());
  if (!place) return;
  Font::Default()->Draw(*target_, runs, place->topLeft, pixelSize, ToImageRect(clip()),
                        place->align, opaque_);
}

}  // namespace engine
