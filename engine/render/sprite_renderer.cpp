#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void SpriteRenderer::SetSprite(const std::string& name) {
  sprite = Sprites::Load(name);
}

const std::string& SpriteRenderer::spriteName() const {
  static const std::string none;
  return sprite ? sprite->name : none;
}

void SpriteRenderer::Draw(Canvas& painter) const {
  if (!sprite || color.a <= 0) return;
  painter.DrawSprite(*sprite, painter.ScreenMatrix(transform()), sprite->localBounds(), color,
                     flipX, flipY);
}

}  // namespace engine
