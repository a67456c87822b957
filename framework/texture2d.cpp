/*
 * Holds a picture's pixels in a shared image, and loads sprites and textures by resource path,
 * giving null when nothing can be loaded.
 */
#include "framework/texture2d.h"

#include "engine/core/assets.h"

Texture2D::Texture2D(int width, int height, TextureFormat f, bool mips)
    : format(f), mipmaps(mips), image_(std::make_shared<engine::Image>(width, height)) {}

bool Texture2D::LoadImage(const std::string& bytes) {
  // The decoded picture is moved into the existing Image, so holders of the pointer from image()
  // see the new pixels and size.
  auto decoded = engine::DecodePng(bytes);
  if (!decoded) return false;
  *image_ = std::move(*decoded);
  return true;
}

std::shared_ptr<engine::Sprite> Texture2D::ToSprite() const {
  return engine::Sprite::Create(
      name(), image_, engine::Rect(0, 0, float(image_->width()), float(image_->height())));
}

namespace {
std::string LastPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::unique_ptr<engine::Object> LoadSpriteResource(const std::string& path) {
  if (!engine::Sprites::Exists(path)) return nullptr;
  return std::make_unique<SpriteResource>(engine::Sprites::Load(path));
}

std::unique_ptr<engine::Object> LoadTextureResource(const std::string& path) {
  auto bytes = engine::ReadAssetText(path + ".png");
  if (!bytes) return nullptr;
  // The 1 x 1 size lasts until LoadImage puts the decoded picture in its place.
  auto t = std::make_unique<Texture2D>(1, 1, TextureFormat::RGBA32, false);
  if (!t->LoadImage(*bytes)) return nullptr;
  // A path "ui/icons/coin" names the texture "coin".
  t->set_name(LastPart(path));
  return t;
}
