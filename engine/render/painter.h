#pragma once
// The software canvas: drawing into the frame in memory for one camera.
// Renderer components draw through its Canvas calls (canvas.h).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/span.h"

namespace engine {

// Buffers a painter reuses, kept by its owner from frame to frame so that
// drawing allocates nothing once they have grown.
struct PainterScratch {
  std::vector<Rect> clips;  // frame pixels
  // Every painter over this scratch adds to it; its owner clears it.
  PlaceholderTally placeholders;
  std::vector<float> u;               // each column's place across the rectangle drawn
  std::vector<int> columns;           // each column's texel column
  std::vector<ColumnRun> columnRuns;  // the runs of columns showing one texel column
  std::vector<Pixel> texels;          // a row's texels, picked by column
  // The table of the last opaque tint drawn with, which the next sprite
  // under the same tint (a pet's, a dimmed room's) uses again.
  TexelLut lut;
  std::optional<Color> lutTint;
  std::vector<TextRun> runs;
  // The boxes painted over later that meet what is being drawn, by their left edge.
  std::vector<PixelRect> hidden;
};

// Axis-aligned rectangles (the usual sprite, box and widget) are drawn by
// rows: the columns are mapped once, then each row is a span of pixels
// filled, copied or blended by the loops of span.h; a one-texel picture (a
// solid box) is drawn as a fill of its colour, and a picture drawn larger
// than its texels by runs of pixels that show one texel, each coloured once. Rotated or sheared
// ones and partly filled sprites take the general path, which maps every pixel back through the
// inverse matrix. Both paths light the same pixels: those whose centres fall inside the mapped
// rectangle and the clip.
class Painter final : public Canvas {
 public:
  // Draws into `target` (the frame) for `camera`, clipped to its viewport.
  // `scratch` holds buffers kept between frames (the painter's own when
  // null). `opaqueTarget` promises that every target pixel is opaque, as a
  // frame cleared to an opaque colour is; it lets the row loops blend
  // premultiplied colour. Without it every pixel blends with straight alpha.
  // `scale` is the target's pixels per screen pixel: everything is given in
  // screen pixels and drawn that much larger, from the pictures' double-size
  // twins when it is above 1.
  Painter(Image& target, const Camera& camera, PainterScratch* scratch = nullptr,
          bool opaqueTarget = false, float scale = 1);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  Image& target() { return *target_; }

  void SetPaintedOver(const PixelRect* boxes, size_t count) override;
  void ClearViewport(Color color) override;
  void ClearViewportBut(Color color, const std::vector<PixelRect>& painted) override;
  void PushClip(Rect screenRect) override;
  void PopClip() override;
  // The clip in the target's pixels (bottom-left origin).
  Rect clip() const override { return scratch_->clips.back(); }
  // Placeholders drawn through this painter's scratch since its owner cleared it.
  const PlaceholderTally& placeholders() const { return scratch_->placeholders; }

  void FillRect(const Affine2& m, Rect local, Color color) override;
  void DrawSprite(const Sprite& sprite, const Affine2& m, Rect local, Color tint,
                  bool flipX = false, bool flipY = false, const SpriteFill& fill = {}) override;
  void DrawPlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint) override;
  void DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                TextAnchor anchor = TextAnchor::UpperLeft) override;

 private:
  // The pixel columns [x0, x1) and rows [y0, y1) (screen, bottom-up) whose
  // centres the mapped rectangle's bounding box and the clip hold; false
  // when there are none.
  struct PixelBox {
    int x0, x1, y0, y1;
  };
  bool Bounds(const Affine2& m, Rect local, PixelBox& box) const;
  template <class Shade>
  void Raster(const Affine2& m, Rect local, Shade shade);
  // For an axis-aligned m: calls row(pixels, n, first, v, x, y) for each
  // row the rectangle covers, with the row's first pixel in the target, the
  // number of pixels, the index of the first in scratch u, the row's place up
  // the rectangle and the first pixel's column and row (bottom-up). False
  // (and nothing drawn) when m is not axis-aligned. Keeps in scratch
  // `hidden` the boxes painted over later that meet the rectangle.
  template <class Row>
  bool RasterRows(const Affine2& m, Rect local, Row row);
  // Calls draw(a, b) for each run [a, b) of the pixels [from, to) of a row,
  // pixel i at column x + i of row y, that no box of scratch `hidden` holds.
  template <class Draw>
  void Shown(int x, int y, int from, int to, Draw draw) const;
  Rect ToImageRect(Rect frame) const;
  // A map to screen pixels made one to the target's pixels.
  Affine2 ToFrame(const Affine2& m) const;
  // A turned or sheared sprite on the opaque frame, without a fill, under a
  // tint of channels 0..1, from texels `r` of `tex`.
  void DrawTurned(const Image& tex, const Rect& r, const Affine2& m, Rect local, Color tint,
                  bool flipX, bool flipY);
  // The drawing functions with `m`, sizes and points in target pixels.
  void FillFrameRect(const Affine2& m, Rect local, Color color);
  void DrawFramePlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint);
  void DrawFrameText(const std::vector<TextRun>& runs, Vector2 frame, float pixelSize,
                     TextAnchor anchor);

  Image* target_;
  const PixelRect* over_ = nullptr;  // boxes painted over later
  size_t overCount_ = 0;
  PainterScratch own_;
  PainterScratch* scratch_;
  bool opaque_;
};

}  // namespace engine
