#pragma once
// Drawing into the frame for one camera: sprites, solid boxes, placeholders
// and text, clipped to the camera's viewport and to any clip rectangles
// pushed on top. Renderer components draw through it.

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/core/math.h"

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
// right (1), Vertical from the bottom (0) or top (1), Radial360 clockwise
// from the top.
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

class Painter {
 public:
  // Draws into `target` (the frame) for `camera`, clipped to its viewport.
  Painter(Image& target, const Camera& camera);

  const Camera& camera() const { return *camera_; }
  Image& target() { return *target_; }

  // Screen pixel position (bottom-left origin) of a world point.
  Vector2 ToScreen(Vector3 world) const;
  // The map from a transform's local x and y to screen pixels.
  Affine2 ScreenMatrix(const Transform& t) const;

  // Clip rectangles in screen pixels; each push intersects with the last.
  void PushClip(Rect screenRect);
  void PopClip();
  Rect clip() const { return clips_.back(); }

  // `m` maps local units to screen pixels; `local` is the area in local units.
  void FillRect(const Affine2& m, Rect local, Color color);
  void DrawSprite(const Sprite& sprite, const Affine2& m, Rect local, Color tint,
                  bool flipX = false, bool flipY = false, const SpriteFill& fill = {});
  // A tinted box with a darker border and the label in the middle.
  void DrawPlaceholder(const Affine2& m, Rect local, const std::string& label, Color tint);
  // Text placed by its anchor at a screen point; pixelSize is the line height.
  // Lines line up by the anchor's side (left, centre or right).
  void DrawText(const std::vector<TextRun>& runs, Vector2 screen, float pixelSize,
                TextAnchor anchor = TextAnchor::UpperLeft);

 private:
  template <class Shade>
  void Raster(const Affine2& m, Rect local, Shade shade);
  Rect ToImageRect(Rect screen) const;

  Image* target_;
  const Camera* camera_;
  std::vector<Rect> clips_;
};

}  // namespace engine
