#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "engine/ui/color_codes.h"

namespace engine::ui {

float TextWidth(std::string_view text, float size) {
  if (Font* f = Font::Default()) return f->Measure(text, size).x;
  // Without a font: half an em for ASCII, a whole one for anything wider.
  float w = 0;
  for (size_t i = 0; i < text.size();) w += utf8::Next(text, i) < 0x80 ? size / 2 : size;
  return w;
}

float LineHeight(float size) {
  if (Font* f = Font::Default()) return f->LineHeight(size);
  return std::max(1.0f, std::round(size));
}

void Label::set_text(std::string_view t) {
  if (t != text_) text_ = t;
  if (overflowMethod == Overflow::ResizeFreely) MakePixelPerfect();
}

// Lines break at the width only when they are clamped to it; a label sized
// to its text keeps its lines through that resize.
int Label::LayoutWidth() const {
  return overflowMethod == Overflow::ClampContent ? width_ : 0;
}

bool Label::LayoutKey::Same(const Label& l) const {
  return text == l.text_ && fontSize == l.fontSize && width == l.LayoutWidth() &&
         maxLineCount == l.maxLineCount && overflow == l.overflowMethod &&
         encoding == l.supportEncoding && color == l.color;
}

const std::vector<TextLine>& Label::CachedLines() const {
  if (cachedKey_ && cachedKey_->Same(*this)) return cachedLines_;
  // Every buffer here is kept, so a new text no longer than the last one
  // (a ticking timer) is laid out without allocating.
  if (supportEncoding) {
    ParseColorCodes(text_, color, layoutRuns_, colorStack_);
  } else {
    layoutRuns_.resize(1);
    layoutRuns_[0].text.assign(text_);
    layoutRuns_[0].color = color;
  }
  float size = float(fontSize);
  const float maxWidth = float(LayoutWidth());
  breaker_.Break(
      layoutRuns_, maxWidth, maxLineCount,
      [size](std::string_view s) { return TextWidth(s, size); }, cachedLines_);
  if (!cachedKey_) cachedKey_.emplace(LayoutKey{});
  LayoutKey& key = *cachedKey_;
  key.text.assign(text_);
  key.fontSize = fontSize, key.width = LayoutWidth(), key.maxLineCount = maxLineCount;
  key.overflow = overflowMethod, key.encoding = supportEncoding, key.color = color;
  return cachedLines_;
}

std::vector<TextLine> Label::Lines() const {
  return CachedLines();
}

Vector2 Label::printedSize() const {
  if (text_.empty()) return {0, 0};
  const std::vector<TextLine>& lines = CachedLines();
  float w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return {w, lines.size() * LineHeight(float(fontSize))};
}

void Label::MakePixelPerfect() {
  Vector2 s = printedSize();
  Widget::SetDimensions(int(std::ceil(s.x)), int(std::ceil(s.y)));
}

template <class Line>
void Label::ForEachLine(const Affine2& m, Color tint, Line line) const {
  const std::vector<TextLine>& lines = CachedLines();
  Rect r = drawingDimensions();
  float lineHeight = LineHeight(float(fontSize));
  float blockHeight = lines.size() * lineHeight;
  // The block sits in the rectangle by the pivot's row.
  float top = r.yMax() - (r.height - blockHeight) * (1 - PivotFraction(pivot).y);
  float scale = std::hypot(m.c, m.d);  // screen pixels per local unit, upwards
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    float x = alignment == Alignment::Left     ? r.xMin()
              : alignment == Alignment::Center ? r.center().x - l.width / 2
                                               : r.xMax() - l.width;
    // The line's runs at the widget's alpha, in a buffer kept between frames.
    drawRuns_.resize(l.runs.size());
    for (size_t k = 0; k < l.runs.size(); ++k) {
      drawRuns_[k].text.assign(l.runs[k].text);
      drawRuns_[k].color = l.runs[k].color;
      drawRuns_[k].color.a = tint.a;
    }
    line(drawRuns_, m.Apply({x, top - i * lineHeight}), fontSize * scale);
  }
}

void Label::OnDraw(Canvas& painter, const Affine2& m, Color tint) const {
  if (text_.empty()) return;
  ForEachLine(m, tint, [&](const std::vector<TextRun>& runs, Vector2 at, float size) {
    painter.DrawText(runs, at, size, TextAnchor::UpperLeft);
  });
}

bool Label::OnReach(const CameraView& painter, const Affine2& m, Rect& screen) const {
  screen = {};
  Font* font = Font::Default();
  if (text_.empty() || !font) return true;  // nothing drawn
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ForEachLine(m, color, [&](const std::vector<TextRun>& runs, Vector2 at, float size) {
    // As the painter places a line from its upper left, measured in frame
    // pixels, with a line height's margin around it for glyphs that overhang.
    const float s = painter.scale(), px = size * s;
    if (!(px > 0)) return;
    const Vector2 box = font->Measure(runs, px);
    const float left = at.x * s - px, right = at.x * s + box.x + px;
    const float bottom = at.y * s - box.y - px, top = at.y * s + px;
    if (!any) x0 = left, x1 = right, y0 = bottom, y1 = top;
    any = true;
    x0 = std::min(x0, left), x1 = std::max(x1, right);
    y0 = std::min(y0, bottom), y1 = std::max(y1, top);
  });
  if (any) {
    const float s = painter.scale();
    screen = {x0 / s, y0 / s, (x1 - x0) / s, (y1 - y0) / s};
  }
  return true;
}

}  // namespace engine::ui
