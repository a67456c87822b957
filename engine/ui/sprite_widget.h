#pragma once
// A picture widget: a sprite by name (from an atlas when one is named),
// stretched over the widget's rectangle, tinted by its colour. A filled
// sprite shows only `fillAmount` of itself, horizontally, vertically or
// radially.

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class FillDirection { Horizontal, Vertical, Radial360 };

class SpriteWidget : public Widget {
 public:
  enum class Type { Simple, Filled };

  std::string atlas;  // empty: a picture file of the sprite's name
  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  float fillAmount = 1;  // 0 to 1, for Filled
  bool invert = false;   // fill from the right, the top, or counter-clockwise
  float pixelSize = 1;   // local units per picture pixel for MakePixelPerfect

  const std::string& spriteName() const { return spriteName_; }
  void set_spriteName(std::string name);
  // The picture shown; a placeholder when the name has none.
  std::shared_ptr<Sprite> sprite() const { return Cached(); }
  // Sizes the widget to the picture's pixels times pixelSize.
  void MakePixelPerfect() override;

 protected:
  void OnDraw(Canvas& painter, const Affine2& m, Color tint) const override;
  bool OnReach(const CameraView& painter, const Affine2& m, Rect& screen) const override;
  bool OnCovers(const CameraView& painter, const Affine2& m, Color tint, const Rect* clip,
                long long least, PixelRect& out) const override;

 private:
  // The picture of the atlas and name it was found for, found again only
  // when either changed (each drawn frame asks: no text is built).
  const std::shared_ptr<Sprite>& Cached() const;
  std::string spriteName_;
  mutable std::shared_ptr<Sprite> cached_;
  mutable std::string cachedAtlas_, cachedName_;
};

}  // namespace engine::ui
