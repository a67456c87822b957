#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

struct Font::Impl {
  std::string data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  struct Glyph {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    float advance = 0;
    std::vector<unsigned char> alpha;
  };
  static constexpr size_t kMaxGlyphs = 20000;  // many sizes of many glyphs: start afresh
  mutable std::map<std::pair<char32_t, int>, Glyph> glyphs;

  float Scale(int px) const { return stbtt_ScaleForPixelHeight(&info, float(px)); }
  const Glyph& Get(char32_t cp, int px) const {
    auto key = std::make_pair(cp, px);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    if (glyphs.size() >= kMaxGlyphs) glyphs.clear();
    Glyph g;
    float s = Scale(px);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, int(cp), &adv, &lsb);
    g.advance = adv * s;
    unsigned char* bmp =
        stbtt_GetCodepointBitmap(&info, s, s, int(cp), &g.w, &g.h, &g.xoff, &g.yoff);
    if (bmp) {
      g.alpha.assign(bmp, bmp + size_t(g.w) * g.h);
      stbtt_FreeBitmap(bmp, nullptr);
    }
    return glyphs.emplace(key, std::move(g)).first->second;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(f), {});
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
  float w = 0, widest = 0;
  int lines = 1;
  for (char32_t cp : utf8::Decode(text)) {
    if (cp == U'\n') {
      widest = std::max(widest, w);
      w = 0;
      ++lines;
      continue;
    }
    w += impl_->Get(cp, px).advance;
  }
  return {std::max(widest, w), float(lines * px)};
}

void Font::Draw(Image& target, const std::vector<TextRun>& runs, Vector2 topLeft, float pixelSize,
                Rect clip, float align) const {
  int px = int(LineHeight(pixelSize));
  float scale = impl_->Scale(px);
  float baseline = topLeft.y + std::round(impl_->ascent * scale);
  std::vector<float> widths{0};
  for (const TextRun& run : runs)
    for (char32_t cp : utf8::Decode(run.text)) {
      if (cp == U'\n')
        widths.push_back(0);
      else
        widths.back() += impl_->Get(cp, px).advance;
    }
  float block = *std::max_element(widths.begin(), widths.end());
  size_t line = 0;
  auto lineStart = [&] { return topLeft.x + std::round((block - widths[line]) * align); };
  float x = lineStart();
  int cx0 = std::max(0, int(std::ceil(clip.x - 0.5f)));
  int cy0 = std::max(0, int(std::ceil(clip.y - 0.5f)));
  int cx1 = std::min(target.width(), int(std::ceil(clip.xMax() - 0.5f)));
  int cy1 = std::min(target.height(), int(std::ceil(clip.yMax() - 0.5f)));
  for (const TextRun& run : runs) {
    for (char32_t cp : utf8::Decode(run.text)) {
      if (cp == U'\n') {
        ++line;
        x = lineStart();
        baseline += px;
        continue;
      }
      const auto& g = impl_->Get(cp, px);
      int gx = int(std::round(x)) + g.xoff, gy = int(baseline) + g.yoff;
      for (int j = std::max(0, cy0 - gy); j < g.h && gy + j < cy1; ++j)
        for (int i = std::max(0, cx0 - gx); i < g.w && gx + i < cx1; ++i) {
          unsigned char a = g.alpha[size_t(j) * g.w + i];
          if (!a) continue;
          Color c = run.color;
          c.a *= a / 255.0f;
          target.Blend(gx + i, gy + j, c);
        }
      x += g.advance;
    }
  }
}

}  // namespace engine
