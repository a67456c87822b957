/*
 * Draws a named sprite over the widget's rectangle and reports the screen area it reaches and
 * whether it covers what a caller asks about. Drawing, reach and cover all take the picture from
 * Cached, so they agree on which one is shown. Changing the name or the atlas loads nothing by
 * itself; the next call that needs the picture does the lookup.
 */
#include "engine/ui/sprite_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/cover.h"

namespace engine::ui {

void SpriteWidget::set_spriteName(std::string name) {
  spriteName_ = std::move(name);
}

const std::shared_ptr<Sprite>& SpriteWidget::Cached() const {
  // Cached returns a reference, so the case without a name needs an empty pointer that outlives
  // the call.
  static const std::shared_ptr<Sprite> none;
  if (spriteName_.empty()) return none;
  // The atlas is a public field that can change without a setter, so both keys are compared at
  // each call. While cached_ is null the lookup is repeated.
  if (!cached_ || atlas != cachedAtlas_ || spriteName_ != cachedName_) {
    cached_ = atlas.empty() ? Sprites::Load(spriteName_) : Sprites::FromAtlas(atlas, spriteName_);
    cachedAtlas_ = atlas;
    cachedName_ = spriteName_;
  }
  return cached_;
}

void SpriteWidget::MakePixelPerfect() {
  auto s = sprite();
  if (!s) return;
  // A picture 33 pixels wide at pixelSize 0.5 gives 16.5, rounded to 17.
  SetDimensions(int(std::round(s->rect.width * pixelSize)),
                int(std::round(s->rect.height * pixelSize)));
}

void SpriteWidget::OnDraw(Canvas& painter, const Affine2& m, Color tint) const {
  const std::shared_ptr<Sprite>& s = Cached();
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

bool SpriteWidget::OnReach(const CameraView&, const Affine2& m, Rect& screen) const {
  const std::shared_ptr<Sprite>& s = Cached();
  // A placeholder is counted as it draws, so it is always drawn.
  if (s && s->placeholder()) return false;
  // Without a sprite the reach is an empty rectangle, matching OnDraw, which draws nothing then.
  screen = s ? MappedBox(m, drawingDimensions()) : Rect{};
  return true;
}

bool SpriteWidget::OnCovers(const CameraView& painter, const Affine2& m, Color tint,
                            const Rect* clip, long long least, PixelRect& out) const {
  const std::shared_ptr<Sprite>& s = Cached();
  // A partly filled sprite leaves some of its rectangle undrawn, so it must not claim to cover it.
  // Written as a negated test, this also refuses a NaN amount.
  if (!s || (type == Type::Filled && !(fillAmount >= 1))) return false;
  return SpriteCovers(painter, *s, m, drawingDimensions(), tint, false, false, clip, least, out);
}

}  // namespace engine::ui
