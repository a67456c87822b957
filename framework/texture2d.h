#pragma once
// A picture the game made at run time or loaded by resource path: pixels in
// memory with the format and filter it was asked for.

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D : public engine::Object {
 public:
  Texture2D(int width, int height, TextureFormat format, bool mipmaps);

  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  TextureFormat format = TextureFormat::RGBA32;
  FilterMode filterMode = FilterMode::Bilinear;
  bool mipmaps = false;

  // Decodes PNG or JPEG bytes; the texture takes the picture's size. False,
  // with the pixels unchanged, when the bytes are no picture.
  bool LoadImage(const std::string& bytes);
  const std::shared_ptr<engine::Image>& image() const { return image_; }
  // A sprite over the whole picture, for a renderer.
  std::shared_ptr<engine::Sprite> ToSprite() const;

 private:
  std::shared_ptr<engine::Image> image_;
};

// A sprite loaded by resource path.
class SpriteResource : public engine::Object {
 public:
  SpriteResource() = default;
  explicit SpriteResource(std::shared_ptr<engine::Sprite> s) : sprite(std::move(s)) {
    if (sprite) name_ = sprite->name;
  }
  std::shared_ptr<engine::Sprite> sprite;
};

// The resource loaders of pictures: a path with a PNG file loads as a
// SpriteResource (through the engine's sprite cache) or as a Texture2D.
std::unique_ptr<engine::Object> LoadSpriteResource(const std::string& path);
std::unique_ptr<engine::Object> LoadTextureResource(const std::string& path);
