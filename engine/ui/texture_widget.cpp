/*
 * Shows a picture supplied at run time instead of one looked up by name. Both loaders decode a PNG
 * and end in SetImage, which makes a sprite of the whole image; drawing, reach and cover use that
 * sprite. Until there is one, the widget draws nothing and covers nothing.
 */
#include "engine/ui/texture_widget.h"

#include "engine/render/cover.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {

bool TextureWidget::LoadBytes(const std::string& pngBytes) {
  auto image = DecodePng(pngBytes);
  if (!image) return false;
  SetImage(std::move(*image));
  return true;
}

bool TextureWidget::LoadFile(const std::string& path) {
  auto image = LoadPng(path);
  if (!image) return false;
  SetImage(std::move(*image));
  return true;
}

void TextureWidget::SetImage(Image image) {
  auto texture = std::make_shared<const Image>(std::move(image));
  // The size is read from the texture because the image has already been moved from.
  Rect whole{0, 0, float(texture->width()), float(texture->height())};
  // The widget keeps its own size, so a new picture is stretched to it until MakePixelPerfect is
  // called.
  sprite_ = Sprite::Create(name(), texture, whole);
}

void TextureWidget::MakePixelPerfect() {
  if (sprite_) SetDimensions(int(sprite_->rect.width), int(sprite_->rect.height));
}

void TextureWidget::OnDraw(Canvas& painter, const Affine2& m, Color tint) const {
  if (sprite_) painter.DrawSprite(*sprite_, m, drawingDimensions(), tint);
}

bool TextureWidget::OnReach(const CameraView&, const Affine2& m, Rect& screen) const {
  screen = sprite_ ? MappedBox(m, drawingDimensions()) : Rect{};
  return true;
}

bool TextureWidget::OnCovers(const CameraView& painter, const Affine2& m, Color tint,
                             const Rect* clip, long long least, PixelRect& out) const {
  return sprite_ && SpriteCovers(painter, *sprite_, m, drawingDimensions(), tint, false, false,
                                 clip, least, out);
}

TextureWidget* SolidBox(GameObject* parent, const std::string& name, Color color, int w, int h) {
  auto* box = AddChild<TextureWidget>(parent, name);
  // One opaque white pixel is enough: it is stretched over the rectangle, and tinting white gives
  // the colour itself.
  box->SetImage(Image(1, 1, {255, 255, 255, 255}));
  box->color = color;
  box->SetDimensions(w, h);
  return box;
}

}  // namespace engine::ui
