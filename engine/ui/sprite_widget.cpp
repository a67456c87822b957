#include "engine/ui/sprite_widget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void SpriteWidget::set_spriteName(std::string name) {
  spriteName_ = std::move(name);
}

std::shared_ptr<Sprite> SpriteWidget::sprite() const {
  if (spriteName_.empty()) return nullptr;
  std::string key = atlas + "/" + spriteName_;
  if (!cached_ || key != cachedKey_) {
    cached_ = atlas.empty() ? Sprites::Load(spriteName_) : Sprites::FromAtlas(atlas, spriteName_);
    cachedKey_ = key;
  }
  return cached_;
}

void SpriteWidget::MakePixelPerfect() {
  auto s = sprite();
  if (!s) return;
  SetDimensions(int(std::round(s->rect.width * pixelSize)),
                int(std::round(s->rect.height * pixelSize)));
}

void SpriteWidget::OnDraw(Painter& painter, const Affine2& m, Color tint) const {
  auto s = sprite();
  if (!s) return;
  SpriteFill fill;
  if (type == Type::Filled) {
    fill.amount = std::clamp(fillAmount, 0.0f, 1.0f);
    fill.origin = invert ? 1 : 0;
    fill.method = fillDirection == FillDirection::Horizontal ? FillMethod::Horizontal
                  : fillDirection == FillDirection::Vertical ? FillMethod::Vertical
                                                             : FillMethod::Radial360;
    if (fill.amount <= 0) return;
  }
  painter.DrawSprite(*s, m, drawingDimensions(), tint, false, false, fill);
}

}  // namespace engine::ui
