#pragma once
// Drawing into the frame for one camera: sprites, solid boxes, placeholders
// and text, clipped to the camera's viewport and to any clip rectangles
// pushed on top. Renderer components draw through it.

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class Sprite;
class Transform;

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  Affine2 Inverse() const;  // the zero map when not invertible
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// How much of a sprite is shown: Horizontal grows from the left (origin 0) or
// right (1), Vertical from the bottom (0) or top (1), Radial360 from the top
// clockwise (0) or counter-clockwise (1).
struct SpriteFill {
  FillMethod method = FillMethod::None;
  float amount = 1;
  int origin = 0;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The placeholders drawn (sprites without a picture), by name.
struct PlaceholderTally {
  int count = 0;
  // The times each name was drawn since the last Clear. A name drawn before
  // stays listed at 0, so that drawing the same frame again allocates
  // nothing; Drawn() leaves those out.
  std::map<std::string, int, std::less<>> byName;
  void Add(const std::string& name) {
    ++count;
    auto it = byName.find(name);
    if (it == byName.end()) it = byName.emplace(name, 0).first;
    ++it->second;
  }
  void Clear() {
    count = 0;
    for (auto& [name, times] : byName) times = 0;
  }
  // The names drawn since the last Clear, with their times.
  std::map<std::string, int> Drawn() const {
    std::map<std::string, int> drawn;
    for (const auto& [name, times] : byName)
      if (times > 0) drawn.emplace(name, times);
    return drawn;
  }
};

// Buffers a painter reuses, kept by its owner from frame to frame so that
// drawing allocates nothing once they have grown.
struct PainterScratch {
  std::vector<Rect> clips;  // frame pixels
  // Every painter over this scratch adds to it; its owner clears it.
  PlaceholderTally placeholders;
  std::vector<float> u;      // each column's place across the rectangle drawn
  std::vector<int> columns;  // each column's texel column
  std::vector<TextRun> runs;
};

// Axis-aligned rectangles (the usual sprite, box and widget) are drawn by
// rows: the columns are mapped once, then each row is a span of pixels
// filled, copied or blended by the loops of span.h; a one-texel picture (a
// solid box) is drawn as a fill of its colour. Rotated or sheared ones
// and partly filled sprites take the general path, which maps every pixel
// back through the inverse matrix. Both paths light the same pixels: those
// whose centres fall inside the mapped rectangle and the clip.
class Painter {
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

  const Camera& camera() const { return *camera_; }
  Image& target() { return *target_; }

  // Screen pixel position (bottom-left origin) of a world point.
  Vector2 ToScreen(Vector3 world) const;
  // The map from a transform's local x and y to screen pixels.
  Affine2 ScreenMatrix(const Transform& t) const;

  // Clip rectangles, pushed in screen pixels; each push intersects with the last.
  void PushClip(Rect screenRect);
  void PopClip();
  // The clip in the target's pixels (bottom-left origin).
  Rect clip() const { return scratch_->clips.back(); }
  float scale() const { return scale_; }
  // Placeholders drawn through this painter's scratch since its owner cleared it.
  const PlaceholderTally& placeholders() const { return scratch_->placeholders; }

  // `m` maps local units to screen pixels; `local` is the area in local units.
  void FillRect(const Affine2& m, Rect local, Color color);
  void DrawSprite(const Sprite& sprite, const Affine2& m, Rect local, Color tint,
                  bool flipX = false, bool flipY = false, const SpriteFill& fill = {});
  // A tinted box with a darker border and the label in the middle; counted.
  void DrawPlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint);
  // Text placed by its anchor at a screen point; pixelSize is the line height.
  // Lines line up by the anchor's side (left, centre or right).
  void DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                TextAnchor anchor = TextAnchor::UpperLeft);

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
  // For an axis-aligned m: calls row(pixels, n, first, v) for each row the
  // rectangle covers, with the row's first pixel in the target, the number
  // of pixels, the index of the first in scratch u, and the row's place up
  // the rectangle. False (and nothing drawn) when m is not axis-aligned.
  template <class Row>
  bool RasterRows(const Affine2& m, Rect local, Row row);
  Rect ToImageRect(Rect frame) const;
  // A map to screen pixels made one to the target's pixels.
  Affine2 ToFrame(const Affine2& m) const;
  // The drawing functions with `m`, sizes and points in target pixels.
  void FillFrameRect(const Affine2& m, Rect local, Color color);
  void DrawFramePlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint);
  void DrawFrameText(const std::vector<TextRun>& runs, Vector2 frame, float pixelSize,
                     TextAnchor anchor);

  Image* target_;
  const Camera* camera_;
  PainterScratch own_;
  PainterScratch* scratch_;
  bool opaque_;
  float scale_;
};

}  // namespace engine
