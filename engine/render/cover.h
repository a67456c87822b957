#pragma once
// The geometry behind Renderer::Reach and Renderer::Covers: rectangles in
// a camera view's target pixels, within its clip and, when given, a clip of
// the renderer's own (screen pixels, as Canvas::PushClip takes it).
//
//   PixelRect reach = ReachOf(painter, m, local, nullptr);

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// The screen box around a local rectangle that `m` maps to screen pixels.
Rect MappedBox(const Affine2& m, Rect local);
// Every pixel that drawing inside the screen rectangle may change.
PixelRect ReachOfScreen(const CameraView& painter, Rect screen, const Rect* clip);
// The same for a local rectangle that `m` maps to screen pixels.
PixelRect ReachOf(const CameraView& painter, const Affine2& m, Rect local, const Rect* clip);
// The pixels lying wholly inside the mapped rectangle and the clips; false
// when `m` turns or shears the rectangle.
bool InsideOf(const CameraView& painter, const Affine2& m, Rect local, const Rect* clip,
              PixelRect& out);
// The part of `local` where the sprite, drawn over `local` at the frame
// scale, shows fully opaque texels only; false when there is none.
bool OpaquePart(const Sprite& sprite, float frameScale, Rect local, bool flipX, bool flipY,
                Rect& out);
// Covers for a sprite drawn over `local` through `m` with `tint`: where it
// shows opaque texels at a full alpha, when that is at least `least` pixels.
bool SpriteCovers(const CameraView& painter, const Sprite& sprite, const Affine2& m, Rect local,
                  Color tint, bool flipX, bool flipY, const Rect* clip, long long least,
                  PixelRect& out);

}  // namespace engine
