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

namespace {
// The least multiplier m in 8.24 fixed point with (v * m + 2^23) >> 24 ==
// table[v] for every v, or 0 when none has it: for each v the values
// that round to the entry make a range, and m must lie in all of them.
uint32_t MultiplierOf(const uint8_t* table) {
  constexpr int64_t kOne = int64_t(1) << 24, kHalf = kOne / 2;
  if (table[0] != 0) return 0;
  int64_t lo = 1, hi = (int64_t(UINT32_MAX) - kHalf) / 255;  // v * m + 2^23 fits 32 bits
  for (int64_t v = 1; v < 256; ++v) {
    const int64_t at = table[v] * kOne - kHalf, past = (table[v] + 1) * kOne - kHalf;
    lo = std::max(lo, (at + v - 1) / v);
    hi = std::min(hi, (past - 1) / v);
  }
  return lo <= hi ? uint32_t(lo) : 0;
}
}  // namespace

void TexelLut::Build(const Color& tint) {
  for (int v = 0; v < 256; ++v) {
    Pixel p = ToPixel(Color{float(v) / 255.0f * tint.r, float(v) / 255.0f * tint.g,
                            float(v) / 255.0f * tint.b, 1});
    r[v] = p.r;
    g[v] = p.g;
    b[v] = p.b;
  }
  multiplier[0] = MultiplierOf(r);
  multiplier[1] = MultiplierOf(g);
  multiplier[2] = MultiplierOf(b);
  multiplies = multiplier[0] && multiplier[1] && multiplier[2];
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
  const uint32_t w[3] = {tint.whole[0], tint.whole[1], tint.whole[2]};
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
      out |= (whole ? (v * w[c] + (1u << 23)) >> 24 : (mixed + 32768) >> 16) << (8 * c);
    }
    std::memcpy(static_cast<void*>(d + i), &out, sizeof out);
  }
}

TexelTint TexelTint::From(const Color& c) {
  TexelTint t;
  t.r = Fixed(Unit(c.r) * 65536.0f), t.g = Fixed(Unit(c.g) * 65536.0f);
  t.b = Fixed(Unit(c.b) * 65536.0f);
  t.alpha = Fixed(Unit(c.a) * 65536.0f * 256.0f / 255.0f);
  // (v * k * 256 + 2^23) >> 24 is (v * k + 32768) >> 16.
  t.whole[0] = t.r << 8, t.whole[1] = t.g << 8, t.whole[2] = t.b << 8;
  return t;
}

}  // namespace engine
