/*
 * Draws a sprite at its object's transform and reports its screen reach and cover from the same
 * matrix and bounds, so a change to what Draw paints must be matched in the other two.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/cover.h"

namespace engine {

void SpriteRenderer::SetSprite(const std::string& name) {
  sprite = Sprites::Load(name);
}

const std::string& SpriteRenderer::spriteName() const {
  // Static, so the returned reference stays valid when there is no sprite.
  static const std::string none;
  return sprite ? sprite->name : none;
}

void SpriteRenderer::Draw(Canvas& painter) const {
  if (!sprite || color.a <= 0) return;
  painter.DrawSprite(*sprite, painter.ScreenMatrix(transform()), sprite->localBounds(), color,
                     flipX, flipY);
}

bool SpriteRenderer::Reach(const CameraView& painter, PixelRect& out) const {
  if (!sprite || color.a <= 0) {
    // Nothing is drawn, so the empty reach is a definite answer; false would mean the reach is not
    // given.
    out = {};
    return true;
  }
  // A placeholder is counted as it draws, so it is always drawn.
  if (sprite->placeholder()) return false;
  out = ReachOf(painter, painter.ScreenMatrix(transform()), sprite->localBounds(), nullptr);
  return true;
}

bool SpriteRenderer::Covers(const CameraView& painter, long long least, PixelRect& out) const {
  return sprite && SpriteCovers(painter, *sprite, painter.ScreenMatrix(transform()),
                                sprite->localBounds(), color, flipX, flipY, nullptr, least, out);
}

}  // namespace engine
