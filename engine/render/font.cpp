#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
  std::string data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  // A glyph's coverage lives in the atlas at (x, y), w x h.
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0, xoff = 0, yoff = 0;
    float advance = 0;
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

  float Scale(int px) const { return stbtt_ScaleForPixelHeight(&info, float(px)); }
  const uint8_t* Coverage(const Glyph& g) const {
    return atlas.data() + size_t(g.y) * kAtlasSize + g.x;
  }
  void Clear() const {
    glyphs.clear();
    shelfX = shelfY = shelfH = 0;
  }
  // A place for a w x h glyph; false when even an empty atlas has none.
  bool Place(int w, int h, int& x, int& y) const {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (shelfX + w > kAtlasSize) {
      shelfY += shelfH;
      shelfX = shelfH = 0;
    }
    if (shelfY + h > kAtlasSize) {
      Clear();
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
    ForEachCodePoint(text, [&](char32_t cp) {
      if (cp == U'\n') {
        e.widest = std::max(e.widest, e.w);
        e.w = 0;
        ++e.lines;
        return;
      }
      e.w += Get(cp, px).advance;
    });
  }

  Glyph Get(char32_t cp, int px) const {
    uint64_t key = (uint64_t(cp) << 32) | uint32_t(px);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    if (glyphs.size() >= kMaxGlyphs) Clear();  // blank glyphs take no atlas room
    if (atlas.empty()) atlas.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    Glyph g;
    float s = Scale(px);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, int(cp), &adv, &lsb);
    g.advance = adv * s;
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
    glyphs.emplace(key, g);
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
  impl->data.resize(static_cast<size_t>(size));
  f.seekg(0);
  if (!f.read(impl->data.data(), size)) return nullptr;  // one read of the whole file
  auto* bytes = reinterpret_cast<const unsigned char*>(impl->data.data());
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
        width += impl_->Get(cp, px).advance;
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
