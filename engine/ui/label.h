#pragma once
// A text widget. The text may carry "[RRGGBB]" ... "[-]" colour codes; it
// breaks into lines at line feeds and at the widget's width, up to a line
// limit, and is aligned left, centred or right inside the rectangle.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class Alignment { Left, Center, Right };

class Label : public Widget {
 public:
  enum class Overflow {
    ClampContent,  // lines break at the widget's width
    ResizeFreely,  // no breaks but line feeds; the widget takes the text's size
  };

  int fontSize = 20;  // line height in local units
  Alignment alignment = Alignment::Left;
  int maxLineCount = 0;  // 0: any number
  Overflow overflowMethod = Overflow::ClampContent;
  bool supportEncoding = true;  // read colour codes

  const std::string& text() const { return text_; }
  // A text equal to the shown one changes nothing (and allocates nothing).
  void set_text(std::string_view t);

  // The lines as they are printed.
  std::vector<TextLine> Lines() const;
  // Width of the widest line and height of all lines, in local units.
  Vector2 printedSize() const;
  // Sizes the widget to its printed text.
  void MakePixelPerfect() override;

 protected:
  void OnDraw(Canvas& painter, const Affine2& m, Color tint) const override;
  bool OnReach(const CameraView& painter, const Affine2& m, Rect& screen) const override;

 private:
  // The settings the lines were broken with; they are kept until one changes.
  struct LayoutKey {
    std::string text;
    int fontSize = 0, width = 0, maxLineCount = 0;
    Overflow overflow = Overflow::ClampContent;
    bool encoding = false;
    Color color;
    bool operator==(const LayoutKey&) const = default;
    // Whether the label's settings now are these.
    bool Same(const Label& l) const;
  };
  int LayoutWidth() const;
  const std::vector<TextLine>& CachedLines() const;
  // Calls line(runs, screen point, pixel size) for each line as OnDraw
  // draws it from its upper left.
  template <class Line>
  void ForEachLine(const Affine2& m, Color tint, Line line) const;
  std::string text_;
  mutable std::optional<LayoutKey> cachedKey_;
  mutable std::vector<TextLine> cachedLines_;
  mutable std::vector<TextRun> drawRuns_;
  // Buffers of the layout, kept between texts.
  mutable std::vector<TextRun> layoutRuns_;
  mutable std::vector<Color> colorStack_;
  mutable LineBreaker breaker_;
};

// Width of a text on one line at a line height, in the same units.
float TextWidth(std::string_view text, float size);
float LineHeight(float size);

}  // namespace engine::ui
