#pragma once
// What renderers draw through for one camera: sprites, solid boxes,
// placeholders and text, clipped to the camera's viewport and to clip
// rectangles pushed on top. The software painter (painter.h) draws into the
// frame in memory; the desktop window has one that draws with the graphics
// card. A frame's walk (graphics.h) asks a FrameCanvases for one canvas a
// camera, so the same renderers feed either.
//
//   void MyRenderer::Draw(engine::Canvas& canvas) const {
//     canvas.FillRect(canvas.ScreenMatrix(transform()), {-50, -50, 100, 100}, color);
//   }

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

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
// A box of whole frame pixels, as the painter's clip counts them (bottom
// row 0): columns [x0, x1), rows [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool Contains(const PixelRect& o) const {
    return o.empty() || (o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1);
  }
  long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
};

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

// A camera over a target of `width` x `height` pixels at `scale` (target
// pixels per screen pixel, 1 when not above 0): where its renderers land,
// which is all a frame's walk needs to tell what a renderer hides.
class CameraView {
 public:
  CameraView(const Camera& camera, int width, int height, float scale);
  virtual ~CameraView() = default;
  CameraView(const CameraView&) = delete;
  CameraView& operator=(const CameraView&) = delete;

  const Camera& camera() const { return *camera_; }
  // Screen pixel position (bottom-left origin) of a world point.
  Vector2 ToScreen(Vector3 world) const;
  // The map from a transform's local x and y to screen pixels.
  Affine2 ScreenMatrix(const Transform& t) const;
  // The clip in the target's pixels (bottom-left origin): the viewport's
  // here, a canvas's current one.
  virtual Rect clip() const { return viewClip_; }
  float scale() const { return scale_; }

 protected:
  Rect viewClip() const { return viewClip_; }

 private:
  const Camera* camera_;
  float scale_;
  Rect viewClip_;
};

class Canvas : public CameraView {
 public:
  Canvas(const Camera& camera, int width, int height, float scale)
      : CameraView(camera, width, height, scale) {}

  // Every pixel of the camera's viewport set to the colour, alpha and all,
  // as a camera clears.
  virtual void ClearViewport(Color color) = 0;
  // The same, but the pixels of the boxes may be left as they were: later
  // drawing paints over all of them.
  virtual void ClearViewportBut(Color color, const std::vector<PixelRect>& painted) {
    (void)painted;
    ClearViewport(color);
  }
  // Boxes of target pixels that later drawing paints over whatever is under
  // it: what is drawn until the next call may leave their pixels as they
  // were. The boxes stay the caller's and must outlive that drawing.
  virtual void SetPaintedOver(const PixelRect* boxes, size_t count) {
    (void)boxes;
    (void)count;
  }
  // Clip rectangles, pushed in screen pixels; each push intersects with the last.
  virtual void PushClip(Rect screenRect) = 0;
  virtual void PopClip() = 0;
  // `m` maps local units to screen pixels; `local` is the area in local units.
  virtual void FillRect(const Affine2& m, Rect local, Color color) = 0;
  virtual void DrawSprite(const Sprite& sprite, const Affine2& m, Rect local, Color tint,
                          bool flipX = false, bool flipY = false, const SpriteFill& fill = {}) = 0;
  // A tinted box with a darker border and the label in the middle; counted.
  virtual void DrawPlaceholder(const Affine2& m, Rect local, const std::string& label,
                               Color tint) = 0;
  // Text placed by its anchor at a screen point; pixelSize is the line height.
  // Lines line up by the anchor's side (left, centre or right).
  virtual void DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                        TextAnchor anchor = TextAnchor::UpperLeft) = 0;
};

// Where a frame's walk draws: one canvas for each camera in turn.
class FrameCanvases {
 public:
  virtual ~FrameCanvases() = default;
  // Before the cameras: the frame is black where no camera clears. `covered`
  // says the first camera clears all of it, or opaque drawing paints over it.
  virtual void BeginFrame(bool covered) = 0;
  // A canvas over the camera's viewport, used until the next call or the
  // frame's end.
  virtual Canvas& ForCamera(const Camera& camera) = 0;
  virtual void EndFrame() {}
};

// The two pixel rectangles both canvases share, in target pixels: the
// rectangle intersection (empty when apart) and the clip of a camera's
// viewport in a target of `width` x `height` at `scale`.
Rect IntersectRects(Rect p, Rect q);
Rect ViewportClip(const Camera& camera, int width, int height, float scale);

// How a placeholder looks, shared by the canvases so both draw it alike.
// `m` maps local units to target pixels; `scale` is target pixels per screen
// pixel.
struct PlaceholderLook {
  Color fill, edge;
  float borderX = 0, borderY = 0;  // the border's width in local units
  // The name shown (its last part when the whole does not fit), its size
  // and the box it is clipped to (target pixels, bottom-left origin); no
  // text without a font.
  std::string_view text;
  float textSize = 0;
  Vector2 centre;
  Rect textBox;
  static PlaceholderLook Of(const Affine2& m, Rect local, std::string_view label, Color tint,
                            float scale);
};

// Where a block of text lands: the top left of the block in image pixels
// (row 0 at the top, whole pixels) and its lines' alignment (0 left, 0.5
// centred, 1 right); nothing without a font, at no size, or when the block
// lies wholly outside `clip` (target pixels, bottom-left origin). `frame` is
// the anchor point in target pixels (bottom-left origin).
struct TextPlace {
  Vector2 topLeft;
  float align = 0;
  static std::optional<TextPlace> Of(const std::vector<TextRun>& runs, Vector2 frame,
                                     float pixelSize, TextAnchor anchor, Rect clip,
                                     int targetHeight);
};

}  // namespace engine
