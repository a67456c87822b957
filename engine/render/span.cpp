#include "engine/render/span.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {
float Unit(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
uint32_t Fixed(float v) {
  return uint32_t(std::lround(v));
}
}  // namespace

PremulColor PremulColor::From(const Color& c) {
  float a = Unit(c.a);
  float k = 255.0f * 65536.0f * a;
  return {Fixed(Unit(c.r) * k), Fixed(Unit(c.g) * k), Fixed(Unit(c.b) * k),
          Fixed((1 - a) * 65536.0f)};
}

CoverageColor CoverageColor::From(const Color& c) {
  return {Fixed(Unit(c.r) * 255 * 256), Fixed(Unit(c.g) * 255 * 256), Fixed(Unit(c.b) * 255 * 256),
          Fixed(Unit(c.a) * 65536.0f * 256.0f / 255.0f)};
}

// The channels are walked as bytes, with the alpha's source chosen so that
// it stays 255: BlendPixel's values, in a loop the vectoriser packs. On x86
// a second copy for AVX2, picked once at load where the processor has it,
// packs eight pixels a step in place of four.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void BlendLongSpan(Pixel* d, int n, const PremulColor& s) {
  auto* bytes = static_cast<uint8_t*>(static_cast<void*>(d));
  const uint32_t source[4] = {s.r + 32768, s.g + 32768, s.b + 32768,
                              (65536 - s.keep) * 255 + 32768};
  const uint32_t keep = s.keep;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c)
      bytes[4 * i + c] = uint8_t((source[c] + bytes[4 * i + c] * keep) >> 16);
}

void TexelLut::Build(const Color& tint) {
  for (int v = 0; v < 256; ++v) {
    Pixel p = ToPixel(Color{float(v) / 255.0f * tint.r, float(v) / 255.0f * tint.g,
                            float(v) / 255.0f * tint.b, 1});
    r[v] = p.r;
    g[v] = p.g;
    b[v] = p.b;
  }
}

// MixPixel's sums, each pixel read and written as one word whose channels
// are taken apart by shifts: the loop the vectoriser packs best. On x86 a
// second copy for AVX2, as BlendLongSpan has.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void MixTexelRun(Pixel* d, const Pixel* texels, int n, const TexelTint& tint, uint32_t opaque) {
  static_assert(std::endian::native == std::endian::little, "a word's low byte is the red");
  const uint32_t k[3] = {tint.r, tint.g, tint.b};
  const uint32_t alpha = tint.alpha;
  for (int i = 0; i < n; ++i) {
    uint32_t t, under;
    std::memcpy(&t, static_cast<const void*>(texels + i), sizeof t);
    std::memcpy(&under, static_cast<const void*>(d + i), sizeof under);
    const uint32_t a = t >> 24;
    const uint32_t a16 = (a * alpha + 128) >> 8;
    const uint32_t keep = 65536 - a16;
    const bool whole = a == opaque;
    uint32_t out = 0xff000000u;
    for (int c = 0; c < 3; ++c) {
      const uint32_t v = (t >> (8 * c)) & 0xff, below = (under >> (8 * c)) & 0xff;
      const uint32_t mixed = ((((v * k[c] + 128) >> 8) * a16 + 128) >> 8) + below * keep;
      out |= (whole ? (v * k[c] + 32768) >> 16 : (mixed + 32768) >> 16) << (8 * c);
    }
    std::memcpy(static_cast<void*>(d + i), &out, sizeof out);
  }
}

TexelTint TexelTint::From(const Color& c) {
  return {Fixed(Unit(c.r) * 65536.0f), Fixed(Unit(c.g) * 65536.0f), Fixed(Unit(c.b) * 65536.0f),
          Fixed(Unit(c.a) * 65536.0f * 256.0f / 255.0f)};
}

}  // namespace engine
