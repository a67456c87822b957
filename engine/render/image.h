#pragma once
// RGBA pictures in memory (8 bits a channel, rows top to bottom) and their
// PNG form.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Row 0 is the top row.
  Pixel& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  const std::vector<Pixel>& pixels() const { return pixels_; }
  Pixel* data() { return pixels_.data(); }
  void Fill(Pixel p);
  // Blends a colour over one pixel (straight alpha, source over).
  void Blend(int x, int y, const Color& c);
  // A copy of part of the picture, clipped to it.
  Image Crop(int x, int y, int w, int h) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

// Blends a colour over a pixel (straight alpha, source over), whatever the
// pixel's own alpha.
void BlendOver(Pixel& d, const Color& c);

Pixel ToPixel(const Color& c);
Color ToColor(const Pixel& p);

// The widest and tallest picture that is decoded; a larger one is refused
// from its header, before its pixels take memory.
inline constexpr int kMaxPictureSide = 4096;

// PNG files and bytes; nothing or false on failure (logged). Only PNG is
// read (by its signature), up to kMaxPictureSide on each side. A write
// replaces the file only once the new one is complete.
std::optional<Image> LoadPng(const std::string& path);
std::optional<Image> DecodePng(const std::string& bytes);
bool WritePng(const Image& image, const std::string& path);
// The PNG encoding as bytes; nothing for an empty picture or a failed encode.
std::optional<std::string> EncodePng(const Image& image);

}  // namespace engine
