#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/span.h"

namespace engine {

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(size_t(width_) * height_, fill) {}

void Image::Fill(Pixel p) {
  FillSpan(pixels_.data(), int(pixels_.size()), p);
}

void Image::Blend(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  BlendOver(at(x, y), c);
}

void BlendOver(Pixel& d, const Color& c) {
  if (c.a <= 0) return;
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
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian32(const char* p) {
  return uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 |
         uint32_t(uint8_t(p[2])) << 8 | uint8_t(p[3]);
}

// Every chunk up to the end marker lies inside the bytes, and no data chunk
// is empty. The decoder takes memory for a data chunk by its declared length
// before it reads it, and mishandles an empty one.
bool ChunksFit(const std::string& bytes) {
  size_t at = sizeof kPngSignature;
  while (at < bytes.size()) {
    if (bytes.size() - at < 12) return false;
    const uint32_t length = BigEndian32(bytes.data() + at);
    const std::string_view type(bytes.data() + at + 4, 4);
    if (length > bytes.size() - at - 12) return false;
    if (type == "IDAT" && length == 0) return false;
    if (type == "IEND") return true;
    at += 12 + size_t(length);
  }
  return true;
}

std::optional<Image> Refuse(const std::string& why) {
  log::Warning("cannot read PNG: " + why);
  return std::nullopt;
}
}  // namespace

std::optional<Image> LoadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  if (!(in && bytes << in.rdbuf())) return Refuse("cannot read " + path);
  return DecodePng(bytes.str());
}

std::optional<Image> DecodePng(const std::string& bytes) {
  if (bytes.size() < sizeof kPngSignature ||
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
    return Refuse("not a PNG file");
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) return Refuse("file too large");
  if (!ChunksFit(bytes)) return Refuse("a chunk runs past the end of the file or is empty");
  auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = int(bytes.size());
  int w = 0, h = 0, n = 0;
  // The size comes from the header, before any pixel memory is taken.
  if (!stbi_info_from_memory(p, size, &w, &h, &n)) return Refuse("damaged header");
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    return Refuse(std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
                  std::to_string(kMaxPictureSide) + "x" + std::to_string(kMaxPictureSide));
  unsigned char* data = stbi_load_from_memory(p, size, &w, &h, &n, 4);
  if (!data) {
    const char* reason = stbi_failure_reason();  // null on some failures
    return Refuse(reason ? reason : "damaged data");
  }
  Image img(w, h);
  std::copy_n(reinterpret_cast<const Pixel*>(data), size_t(w) * h, img.data());
  stbi_image_free(data);
  return img;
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
