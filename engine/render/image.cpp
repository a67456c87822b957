#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(size_t(width_) * height_, fill) {}

void Image::Fill(Pixel p) {
  std::fill(pixels_.begin(), pixels_.end(), p);
}

void Image::Blend(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
  Pixel& d = at(x, y);
  float a = std::min(c.a, 1.0f);
  if (d.a == 255 || a >= 1) {  // the usual case: onto an opaque frame
    auto mix = [a](float s, uint8_t dst) {
      return uint8_t(std::clamp(s, 0.0f, 1.0f) * 255.0f * a + float(dst) * (1 - a) + 0.5f);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
         a >= 1 ? uint8_t(255) : uint8_t(a * 255.0f + d.a * (1 - a) + 0.5f)};
    return;
  }
  float da = d.a / 255.0f;
  float oa = a + da * (1 - a);
  auto mix = [&](float s, uint8_t dst) {
    float v = oa > 0 ? (s * a + dst / 255.0f * da * (1 - a)) / oa : 0;
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(oa * 255.0f + 0.5f)};
}

Image Image::Crop(int x, int y, int w, int h) const {
  int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
  Image out(x1 - x0, y1 - y0);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) out.at(i - x0, j - y0) = at(i, j);
  return out;
}

Pixel ToPixel(const Color& c) {
  auto q = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color ToColor(const Pixel& p) {
  return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

namespace {
std::optional<Image> FromStb(unsigned char* data, int w, int h, const std::string& what) {
  if (!data) {
    log::Warning("cannot read PNG " + what + ": " + stbi_failure_reason());
    return std::nullopt;
  }
  Image img(w, h);
  std::copy_n(reinterpret_cast<const Pixel*>(data), size_t(w) * h, img.data());
  stbi_image_free(data);
  return img;
}
}  // namespace

std::optional<Image> LoadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  return FromStb(data, w, h, path);
}

std::optional<Image> DecodePng(const std::string& bytes) {
  int w = 0, h = 0, n = 0;
  auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
  unsigned char* data = stbi_load_from_memory(p, int(bytes.size()), &w, &h, &n, 4);
  return FromStb(data, w, h, "bytes");
}

bool WritePng(const Image& image, const std::string& path) {
  // Written beside the target and renamed, so a failed write leaves any old file whole.
  std::string tmp = path + ".tmp";
  if (image.empty() ||
      !stbi_write_png(tmp.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                      image.width() * 4) ||
      std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    log::Warning("cannot write PNG " + path);
    return false;
  }
  return true;
}

std::optional<std::string> EncodePng(const Image& image) {
  if (image.empty()) return std::nullopt;
  std::string bytes;
  auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
  };
  if (!stbi_write_png_to_func(append, &bytes, image.width(), image.height(), 4,
                              image.pixels().data(), image.width() * 4))
    return std::nullopt;
  return bytes;
}

}  // namespace engine
