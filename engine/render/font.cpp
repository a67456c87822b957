#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/span.h"

namespace engine {

namespace {
// Calls fn(cp) for each code point of the text.
template <class Fn>
void ForEachCodePoint(std::string_view s, Fn fn) {
  for (size_t i = 0; i < s.size();) fn(utf8::Next(s, i));
}
}  // namespace

struct Font::Impl {
  std::unique_ptr<unsigned char[]> data;  // the whole file, read once
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  // A glyph at one size: its advance, known once measured, and its coverage,
  // rasterised only when it is first drawn, in the atlas at (x, y), w x h.
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0, xoff = 0, yoff = 0;
    float advance = 0;
    bool rasterised = false;
  };
  // One coverage picture, packed in shelves (rows of glyphs as tall as the
  // first one in them, give or take); when a glyph no longer fits, every
  // glyph goes and packing starts again. Bounded: many sizes of many glyphs
  // only make it start over more often.
  static constexpr int kAtlasSize = 1024;
  static constexpr size_t kMaxGlyphs = 8192;
  mutable std::vector<uint8_t> atlas;
  mutable int shelfX = 0, shelfY = 0, shelfH = 0;
  mutable std::unordered_map<uint64_t, Glyph> glyphs;
  // The advances of ASCII at the sizes measured, so most text is measured
  // without a hash lookup per character; negative where not yet known.
  struct AsciiAdvances {
    int px = 0;
    std::array<float, 128> advance;
  };
  static constexpr size_t kMaxAsciiSizes = 64;
  mutable std::vector<AsciiAdvances> ascii;
  mutable size_t lastAscii = 0;

  float Scale(int px) const { return stbtt_ScaleForPixelHeight(&info, float(px)); }
  const uint8_t* Coverage(const Glyph& g) const {
    return atlas.data() + size_t(g.y) * kAtlasSize + g.x;
  }
  void Clear() const {
    glyphs.clear();
    shelfX = shelfY = shelfH = 0;
  }
  // A place for a w x h glyph; false when even an empty atlas has none.
  // Starting the atlas afresh leaves the glyphs known, to be rasterised again.
  bool Place(int w, int h, int& x, int& y) const {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (shelfX + w > kAtlasSize) {
      shelfY += shelfH;
      shelfX = shelfH = 0;
    }
    if (shelfY + h > kAtlasSize) {
      for (auto& [key, glyph] : glyphs) glyph.rasterised = false;
      shelfX = shelfY = shelfH = 0;
      log::Info("font: glyph atlas full; starting afresh");
    }
    x = shelfX;
    y = shelfY;
    shelfX += w;
    shelfH = std::max(shelfH, h);
    return true;
  }
  // Widest line and line count of texts read one after another.
  struct Extent {
    float w = 0, widest = 0;
    int lines = 1;
    Vector2 size(int px) const { return {std::max(widest, w), float(lines * px)}; }
  };
  void Add(Extent& e, std::string_view text, int px) const {
    float* asciiAdvance = nullptr;
    ForEachCodePoint(text, [&](char32_t cp) {
      if (cp == U'\n') {
        e.widest = std::max(e.widest, e.w);
        e.w = 0;
        ++e.lines;
        return;
      }
      if (cp >= 128) {
        e.w += Metrics(cp, px).advance;
        return;
      }
      if (!asciiAdvance) asciiAdvance = AsciiTable(px);
      float& a = asciiAdvance[cp];
      if (a < 0) a = Metrics(cp, px).advance;
      e.w += a;
    });
  }
  float* AsciiTable(int px) const {
    if (lastAscii < ascii.size() && ascii[lastAscii].px == px)
      return ascii[lastAscii].advance.data();
    for (size_t i = 0; i < ascii.size(); ++i)
      if (ascii[i].px == px) {
        lastAscii = i;
        return ascii[i].advance.data();
      }
    if (ascii.size() >= kMaxAsciiSizes) ascii.clear();
    AsciiAdvances& t = ascii.emplace_back();
    t.px = px;
    t.advance.fill(-1);
    lastAscii = ascii.size() - 1;
    return t.advance.data();
  }

  // The glyph's entry, with its advance; its coverage may not be there yet.
  Glyph& Metrics(char32_t cp, int px) const {
    uint64_t key = (uint64_t(cp) << 32) | uint32_t(px);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    if (glyphs.size() >= kMaxGlyphs) Clear();
    Glyph g;
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, int(cp), &adv, &lsb);
    g.advance = adv * Scale(px);
    return glyphs.emplace(key, g).first->second;
  }
  // The glyph with its coverage in the atlas.
  Glyph Get(char32_t cp, int px) const {
    Glyph& g = Metrics(cp, px);
    if (g.rasterised) return g;
    if (atlas.empty()) atlas.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    float s = Scale(px);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, int(cp), s, s, &x0, &y0, &x1, &y1);
    g.w = x1 - x0;
    g.h = y1 - y0;
    g.xoff = x0;
    g.yoff = y0;
    if (g.w <= 0 || g.h <= 0 || !Place(g.w, g.h, g.x, g.y)) {
      g.w = g.h = 0;  // nothing to draw (a space, or larger than the atlas)
    } else {
      stbtt_MakeCodepointBitmap(&info, atlas.data() + size_t(g.y) * kAtlasSize + g.x, g.w, g.h,
                                kAtlasSize, s, s, int(cp));
    }
    g.rasterised = true;
    return g;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  if (!f) return nullptr;
  const std::streamoff size = f.tellg();
  if (size <= 0) return nullptr;
  auto impl = std::make_unique<Impl>();
  // Not cleared first: the read fills it.
  impl->data = std::make_unique_for_overwrite<unsigned char[]>(static_cast<size_t>(size));
  f.seekg(0);
  if (!f.read(reinterpret_cast<char*>(impl->data.get()), size)) return nullptr;  // one read
  const unsigned char* bytes = impl->data.get();
  int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, bytes, offset)) return nullptr;
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  return std::unique_ptr<Font>(new Font(std::move(impl)));
}

Font* Font::Default() {
  static std::unique_ptr<Font> font = [] {
    std::vector<std::string> paths;
    if (const char* env = std::getenv("PELORIN_FONT"); env && *env) paths.push_back(env);
    paths.push_back("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");
    paths.push_back("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    paths.push_back("/usr/share/fonts/truetype/fonts-japanese-gothic.ttf");
    for (const auto& p : paths)
      if (auto f = Load(p)) return f;
    log::Warning("no font file found; text is not drawn");
    return std::unique_ptr<Font>();
  }();
  return font.get();
}

float Font::LineHeight(float pixelSize) const {
  return std::max(1.0f, std::round(pixelSize));
}

Vector2 Font::Measure(std::string_view text, float pixelSize) const {
  int px = int(LineHeight(pixelSize));
  Impl::Extent e;
  impl_->Add(e, text, px);
  return e.size(px);
}

Vector2 Font::Measure(const std::vector<TextRun>& runs, float pixelSize) const {
  int px = int(LineHeight(pixelSize));
  Impl::Extent e;
  for (const TextRun& run : runs) impl_->Add(e, run.text, px);
  return e.size(px);
}

void Font::Draw(Image& target, const std::vector<TextRun>& runs, Vector2 topLeft, float pixelSize,
                Rect clip, float align, bool opaqueTarget) const {
  int px = int(LineHeight(pixelSize));
  float scale = impl_->Scale(px);
  float baseline = topLeft.y + std::round(impl_->ascent * scale);
  float block = Measure(runs, pixelSize).x;
  // Each line's width is measured when the line starts.
  size_t run = 0, at = 0;  // where the current line starts
  auto lineStart = [&] {
    float width = 0;
    for (size_t r = run, i = at; r < runs.size(); ++r, i = 0) {
      std::string_view text = runs[r].text;
      while (i < text.size()) {
        char32_t cp = utf8::Next(text, i);
        if (cp == U'\n') return topLeft.x + std::round((block - width) * align);
        width += impl_->Metrics(cp, px).advance;
      }
    }
    return topLeft.x + std::round((block - width) * align);
  };
  float x = lineStart();
  int cx0 = std::max(0, int(std::ceil(clip.x - 0.5f)));
  int cy0 = std::max(0, int(std::ceil(clip.y - 0.5f)));
  int cx1 = std::min(target.width(), int(std::ceil(clip.xMax() - 0.5f)));
  int cy1 = std::min(target.height(), int(std::ceil(clip.yMax() - 0.5f)));
  for (run = 0; run < runs.size(); ++run) {
    std::string_view text = runs[run].text;
    Color color = runs[run].color;
    CoverageColor cover = CoverageColor::From(color);
    for (size_t i = 0; i < text.size();) {
      char32_t cp = utf8::Next(text, i);
      if (cp == U'\n') {
        at = i;
        x = lineStart();
        baseline += px;
        continue;
      }
      Impl::Glyph g = impl_->Get(cp, px);
      int gx = int(std::round(x)) + g.xoff, gy = int(baseline) + g.yoff;
      int i0 = std::max(0, cx0 - gx), i1 = std::min(g.w, cx1 - gx);
      const uint8_t* coverage = impl_->Coverage(g);
      for (int j = std::max(0, cy0 - gy); j < g.h && gy + j < cy1 && i0 < i1; ++j) {
        const uint8_t* row = coverage + size_t(j) * Impl::kAtlasSize;
        Pixel* d = &target.at(gx + i0, gy + j);
        if (opaqueTarget) {
          BlendCoverageSpan(d, row + i0, i1 - i0, cover);
          continue;
        }
        for (int k = i0; k < i1; ++k) {
          if (!row[k]) continue;
          Color c = color;
          c.a *= row[k] / 255.0f;
          BlendOver(d[k - i0], c);
        }
      }
      x += g.advance;
    }
  }
}

}  // namespace engine
