#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <vector>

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

static_assert(sizeof(Pixel) == 4, "a picture's rows are RGBA bytes");

uint8_t Paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  const int bc = pb <= pc ? b : c;
  return uint8_t(pa <= pb && pa <= pc ? a : bc);
}

#if defined(__SSE2__)
// The Paeth filter undone a pixel at a time, its channels side by side as
// 16-bit lanes: the same choice as Paeth() (the left byte unless the upper
// one is strictly nearer, then the upper-left one if strictly nearer
// still). The first pixel is done. Four bytes are read at each pixel, so
// with three a pixel both rows need one byte beyond their end.
template <int kBpp>
void PaethLanes(uint8_t* cur, const uint8_t* up, int n) {
  const __m128i zero = _mm_setzero_si128();
  auto load = [&](const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
  };
  auto abs16 = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
  __m128i a = load(cur);
  for (int i = kBpp; i < n; i += kBpp) {
    const __m128i b = load(up + i), c = load(up + i - kBpp), x = load(cur + i);
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i useB = _mm_cmplt_epi16(pb, pa);
    __m128i pred = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, a));
    pa = _mm_min_epi16(pa, pb);
    const __m128i useC = _mm_cmplt_epi16(pc, pa);
    pred = _mm_or_si128(_mm_and_si128(useC, c), _mm_andnot_si128(useC, pred));
    a = _mm_and_si128(_mm_add_epi16(x, pred), _mm_set1_epi16(0xff));
    const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(a, a));
    std::memcpy(cur + i, &out, kBpp);
  }
}
#endif

// Undoes one row's filter in place; `up` is the row above, unfiltered (all
// zeros above the first row). False for a filter PNG does not define.
template <int kBpp>
bool Unfilter(uint8_t filter, uint8_t* __restrict__ cur, const uint8_t* __restrict__ up, int n) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      if constexpr (kBpp == 4) {
        // Four bytes at once, each added without a carry into the next.
        uint32_t left = 0;
        for (int i = 0; i < n; i += 4) {
          uint32_t v;
          std::memcpy(&v, cur + i, 4);
          left = ((v & 0x7f7f7f7fu) + (left & 0x7f7f7f7fu)) ^ ((v ^ left) & 0x80808080u);
          std::memcpy(cur + i, &left, 4);
        }
      } else {
        for (int i = kBpp; i < n; ++i) cur[i] = uint8_t(cur[i] + cur[i - kBpp]);
      }
      return true;
    case 2:
      for (int i = 0; i < n; ++i) cur[i] = uint8_t(cur[i] + up[i]);
      return true;
    case 3:
      for (int i = 0; i < kBpp; ++i) cur[i] = uint8_t(cur[i] + (up[i] >> 1));
      for (int i = kBpp; i < n; ++i) cur[i] = uint8_t(cur[i] + ((cur[i - kBpp] + up[i]) >> 1));
      return true;
    case 4:
      for (int i = 0; i < kBpp; ++i) cur[i] = uint8_t(cur[i] + up[i]);
#if defined(__SSE2__)
      PaethLanes<kBpp>(cur, up, n);
      return true;
#endif
      for (int i = kBpp; i < n; ++i)
        cur[i] = uint8_t(cur[i] + Paeth(cur[i - kBpp], up[i], up[i - kBpp]));
      return true;
    default:
      return false;
  }
}

// The rows of the inflated data (each a filter byte, then `kBpp` bytes a
// pixel) unfiltered into the picture; false on a filter PNG does not define.
template <int kBpp>
bool Unfilter(const uint8_t* raw, Image& img) {
  const int w = img.width(), n = w * kBpp;
  // One byte beyond each row for the Paeth lanes' reads.
  std::vector<uint8_t> zeros(size_t(n) + 1, 0), row(kBpp == 4 ? 0 : size_t(n) * 2 + 1);
  const uint8_t* up = zeros.data();
  for (int y = 0; y < img.height(); ++y, raw += n + 1) {
    uint8_t* out = reinterpret_cast<uint8_t*>(&img.at(0, y));
    // Four bytes a pixel are the picture's own; three are undone in a row
    // of their own (this one and the one above alternating) and widened.
    uint8_t* cur = kBpp == 4 ? out : row.data() + size_t(y % 2) * n;
    std::memcpy(cur, raw + 1, size_t(n));
    if (!Unfilter<kBpp>(raw[0], cur, up, n)) return false;
    if constexpr (kBpp == 3)
      for (int x = 0; x < w; ++x) {
        out[4 * x] = cur[3 * x];
        out[4 * x + 1] = cur[3 * x + 1];
        out[4 * x + 2] = cur[3 * x + 2];
        out[4 * x + 3] = 255;
      }
    up = cur;
  }
  return true;
}

// The form nearly every shipped picture has (8-bit RGB or RGBA, not
// interlaced, no transparent colour, no critical chunk beyond the usual
// ones) decoded straight into the picture: the inflated rows are unfiltered
// in place instead of through the library's general path and two copies.
// Nothing for any other form, or for data that does not decode: the
// library then reads it, or refuses it with its reason. The bytes have
// passed ChunksFit.
std::optional<Image> DecodeTrueColour(const std::string& bytes) {
  const char* p = bytes.data();
  size_t at = sizeof kPngSignature;
  if (bytes.size() < at + 25 || BigEndian32(p + at) != 13 ||
      std::string_view(p + at + 4, 4) != "IHDR")
    return std::nullopt;
  const char* head = p + at + 8;
  const uint32_t w = BigEndian32(head), h = BigEndian32(head + 4);
  const uint8_t depth = uint8_t(head[8]), colour = uint8_t(head[9]);
  if (w == 0 || h == 0 || w > uint32_t(kMaxPictureSide) || h > uint32_t(kMaxPictureSide) ||
      depth != 8 || (colour != 2 && colour != 6) || head[10] || head[11] || head[12])
    return std::nullopt;
  std::string idat;
  bool ended = false;
  for (at += 25; !ended && bytes.size() - at >= 12;) {
    const uint32_t length = BigEndian32(p + at);
    const std::string_view type(p + at + 4, 4);
    if (type == "IDAT")
      idat.append(p + at + 8, length);
    else if (type == "IEND")
      ended = true;
    else if (!(type[0] & 0x20) || type == "tRNS")  // critical, or a transparent colour
      return std::nullopt;
    at += 12 + size_t(length);
  }
  if (!ended || idat.empty()) return std::nullopt;
  const int bpp = colour == 6 ? 4 : 3;
  const size_t need = (size_t(w) * bpp + 1) * h;
  int got = 0;
  char* raw = stbi_zlib_decode_malloc_guesssize_headerflag(idat.data(), int(idat.size()), int(need),
                                                           &got, 1);
  if (!raw) return std::nullopt;
  std::optional<Image> img;
  if (size_t(got) >= need) {
    img.emplace(int(w), int(h));
    const auto* rows = reinterpret_cast<const uint8_t*>(raw);
    if (!(bpp == 4 ? Unfilter<4>(rows, *img) : Unfilter<3>(rows, *img))) img.reset();
  }
  stbi_image_free(raw);
  return img;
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
  if (std::optional<Image> img = DecodeTrueColour(bytes)) return img;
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
