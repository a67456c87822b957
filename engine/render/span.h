#pragma once
// Row loops of the software renderer: runs of pixels of one row written with
// one colour, with a colour under a coverage mask, or from texels. Colours
// are premultiplied by their alpha and held in fixed point, so each loop is
// plain integer arithmetic without branches that the compiler can vectorise.
// Every loop here assumes an opaque destination (the frame), where source
// over with a premultiplied source gives what straight alpha gives.
//
//   PremulColor c = PremulColor::From(color);
//   BlendSpan(&frame.at(x, y), n, c);

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

static_assert(sizeof(Pixel) == 4, "the row loops read a pixel as four bytes r, g, b, a");

// A colour times its alpha, 16.16 fixed point of 0..255 a channel, with the
// share of the destination that shows through (65536: all of it).
struct PremulColor {
  uint32_t r = 0, g = 0, b = 0;
  uint32_t keep = 65536;
  // Channels and alpha clamped to 0..1.
  static PremulColor From(const Color& c);
  bool opaque() const { return keep == 0; }
  bool invisible() const { return keep >= 65536; }
  // The opaque pixel of an opaque colour.
  Pixel pixel() const {
    return {uint8_t((r + 32768) >> 16), uint8_t((g + 32768) >> 16), uint8_t((b + 32768) >> 16),
            255};
  }
};

// A colour for coverage masks: channels in 8.8 fixed point of 0..255 and
// the alpha at full coverage scaled so that (coverage * alpha + 128) >> 8
// is the pixel's alpha in 0..65536.
struct CoverageColor {
  uint32_t r = 0, g = 0, b = 0;
  uint32_t alpha = 0;
  static CoverageColor From(const Color& c);
};

// A tint that multiplies texels: channels in 0..65536 (1 = 65536), alpha
// scaled as CoverageColor's. Only for tints whose channels are 0..1.
struct TexelTint {
  uint32_t r = 65536, g = 65536, b = 65536;
  uint32_t alpha = 65793;
  // What a fully opaque texel's channels are multiplied by, in 8.24 fixed
  // point: the channels' own 65536ths unless a table's multiplier stands in.
  uint32_t whole[3] = {1u << 24, 1u << 24, 1u << 24};
  static bool Fits(const Color& c) {
    return c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a >= 0 &&
           c.a <= 1;
  }
  static TexelTint From(const Color& c);
};

// Source over one opaque pixel: d = s + d * keep, rounded.
inline void BlendPixel(Pixel& d, uint32_t r, uint32_t g, uint32_t b, uint32_t keep) {
  d.r = uint8_t((r + d.r * keep + 32768) >> 16);
  d.g = uint8_t((g + d.g * keep + 32768) >> 16);
  d.b = uint8_t((b + d.b * keep + 32768) >> 16);
  d.a = 255;
}

// Mixes a colour of 8.8 channels at alpha a16 (0..65536) into an opaque pixel.
inline void MixPixel(Pixel& d, uint32_t r88, uint32_t g88, uint32_t b88, uint32_t a16) {
  BlendPixel(d, (r88 * a16 + 128) >> 8, (g88 * a16 + 128) >> 8, (b88 * a16 + 128) >> 8,
             65536 - a16);
}

inline void FillSpan(Pixel* d, int n, Pixel p) {
  uint32_t v;
  std::memcpy(&v, &p, sizeof v);
  for (int i = 0; i < n; ++i) std::memcpy(static_cast<void*>(d + i), &v, sizeof v);
}

// One premultiplied colour over n opaque pixels, each as BlendPixel blends
// it. A long span goes through a loop the vectoriser packs (span.cpp), a
// short one pixel by pixel.
void BlendLongSpan(Pixel* d, int n, const PremulColor& s);
inline void BlendSpan(Pixel* d, int n, const PremulColor& s) {
  if (s.opaque()) return FillSpan(d, n, s.pixel());
  if (s.invisible()) return;
  constexpr int kLong = 16;
  if (n >= kLong) return BlendLongSpan(d, n, s);
  for (int i = 0; i < n; ++i) BlendPixel(d[i], s.r, s.g, s.b, s.keep);
}

// A colour through a coverage mask (0..255 a pixel) over n opaque pixels.
inline void BlendCoverageSpan(Pixel* d, const uint8_t* coverage, int n, const CoverageColor& c) {
  for (int i = 0; i < n; ++i) {
    uint32_t a16 = (coverage[i] * c.alpha + 128) >> 8;
    MixPixel(d[i], c.r, c.g, c.b, a16);
  }
}

// What each channel value of an opaque texel becomes under an opaque tint,
// rounded as ToPixel rounds, so tinted opaque texels come out exact.
struct TexelLut {
  uint8_t r[256], g[256], b[256];
  // For each channel, when there is one, a multiplier m in 8.24 fixed point
  // with (v * m + 2^23) >> 24 the table's value for every v, so that the
  // table's work is one multiply in a packed loop.
  bool multiplies = false;
  uint32_t multiplier[3] = {};
  void Build(const Color& tint);
};

// Tinted texels, picked by column from one texel row, over n opaque pixels:
// opaque texels through the table, clear ones skipped (they would leave the
// pixel as it is), the rest mixed by the tint.
inline void LutTexelSpan(Pixel* d, const Pixel* row, const int* columns, int n, const TexelLut& lut,
                         const TexelTint& tint) {
  for (int i = 0; i < n; ++i) {
    Pixel t = row[columns[i]];
    if (t.a == 255) {
      d[i] = {lut.r[t.r], lut.g[t.g], lut.b[t.b], 255};
    } else if (t.a != 0) {
      uint32_t a16 = (t.a * tint.alpha + 128) >> 8;
      MixPixel(d[i], (t.r * tint.r + 128) >> 8, (t.g * tint.g + 128) >> 8,
               (t.b * tint.b + 128) >> 8, a16);
    }
  }
}

// Tinted straight-alpha texels in a row over n opaque pixels, each mixed
// by the tint as LutTexelSpan mixes a texel it does not look up, but for
// texels of alpha `opaque` (255 under an opaque tint, 256 for none), whose
// channels are multiplied by the tint's `whole`. A clear texel mixes to the pixel under it, so this
// is one loop without branches that the vectoriser packs.
void MixTexelRun(Pixel* d, const Pixel* texels, int n, const TexelTint& tint, uint32_t opaque);

// Texels picked by column from one texel row, for the loops over a row of
// texels; a column below 0 picks a clear texel.
inline void GatherTexels(Pixel* out, const Pixel* row, const int* columns, int n) {
  for (int i = 0; i < n; ++i) out[i] = columns[i] < 0 ? Pixel{0, 0, 0, 0} : row[columns[i]];
}

// The same where every column is one of the row's.
inline void GatherRowTexels(Pixel* out, const Pixel* row, const int* columns, int n) {
  for (int i = 0; i < n; ++i) out[i] = row[columns[i]];
}

// The pixels of a row, from `at` for `n`, that all show texel column
// `column`: a picture drawn larger than its texels shows each over several.
struct ColumnRun {
  int at, n, column;
};

// What a pixel showing texel `t` becomes on the opaque frame, as one
// premultiplied colour: an opaque texel as it is under a white tint
// (`white`), through the table under another opaque tint (`lut` not null),
// any other texel mixed by the tint. BlendSpan with it gives each pixel what
// CopyTexelRun, LutTexelSpan or MixTexelRun gives it, so a run of pixels
// showing one texel is blended once with a constant colour.
inline PremulColor TexelColor(Pixel t, const TexelTint& tint, bool white, const TexelLut* lut) {
  if (t.a == 255 && (white || lut)) {
    const Pixel p = white ? t : Pixel{lut->r[t.r], lut->g[t.g], lut->b[t.b], 255};
    return {uint32_t(p.r) << 16, uint32_t(p.g) << 16, uint32_t(p.b) << 16, 0};
  }
  const uint32_t a16 = (t.a * tint.alpha + 128) >> 8;
  return {(((t.r * tint.r + 128) >> 8) * a16 + 128) >> 8,
          (((t.g * tint.g + 128) >> 8) * a16 + 128) >> 8,
          (((t.b * tint.b + 128) >> 8) * a16 + 128) >> 8, 65536 - a16};
}

// Where the run of texels from `i` whose alpha is all `alpha` (255 or 0)
// ends, looked at eight at a time: the block test is a loop the compiler
// packs, and pictures are mostly long runs of opaque or clear texels.
template <uint8_t alpha>
inline int RunEnd(const Pixel* texels, int i, int n) {
  constexpr int kBlock = 8;
  while (i + kBlock <= n) {
    bool same = true;
    for (int k = 0; k < kBlock; ++k) same &= texels[i + k].a == alpha;
    if (!same) break;
    i += kBlock;
  }
  while (i < n && texels[i].a == alpha) ++i;
  return i;
}

// The same from contiguous texels: runs of opaque ones copied whole, clear
// runs skipped, the edges between them mixed.
inline void CopyTexelRun(Pixel* d, const Pixel* texels, int n) {
  for (int i = 0; i < n;) {
    int j = RunEnd<255>(texels, i, n);
    std::copy(texels + i, texels + j, d + i);
    for (i = j; i < n && texels[i].a != 255;) {
      if (texels[i].a == 0) {
        i = RunEnd<0>(texels, i, n);
        continue;
      }
      Pixel t = texels[i];
      uint32_t a16 = (t.a * 65793u + 128) >> 8;
      MixPixel(d[i], t.r * 256u, t.g * 256u, t.b * 256u, a16);
      ++i;
    }
  }
}

}  // namespace engine
