#pragma once
// Draws a sprite at its object's transform, tinted and optionally flipped.

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;

  // Loads the sprite by name (a placeholder when it has no picture).
  void SetSprite(const std::string& name);
  const std::string& spriteName() const;

  void Draw(Canvas& painter) const override;
  bool Reach(const CameraView& painter, PixelRect& out) const override;
  bool Covers(const CameraView& painter, long long least, PixelRect& out) const override;
};

}  // namespace engine
