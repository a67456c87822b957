#pragma once
// Text drawing with a TrueType font that covers Japanese. The font file is
// $PELORIN_FONT when set, else the first of the system's IPA Gothic paths.
// Glyphs are rasterised once a size into a coverage atlas of bounded size
// (started afresh when full), so drawing known text allocates nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

// A piece of text in one colour.
struct TextRun {
  std::string text;  // UTF-8; "\n" breaks the line
  Color color = Color::white();
};

class Font {
 public:
  // The shared font; nullptr when no font file can be read (logged once).
  static Font* Default();
  static std::unique_ptr<Font> Load(const std::string& path);
  ~Font();

  // Width of the widest line and height of all lines, in pixels.
  Vector2 Measure(std::string_view text, float pixelSize) const;
  // The same for the runs' texts one after another.
  Vector2 Measure(const std::vector<TextRun>& runs, float pixelSize) const;
  float LineHeight(float pixelSize) const;
  // Draws runs with the top left of the text block at (x, y) in image pixels
  // (row 0 at the top), inside the clip rectangle (image pixels). Each line
  // is placed in the block's width by `align`: 0 left, 0.5 centred, 1 right.
  // `opaqueTarget` as for Painter: every target pixel is opaque.
  void Draw(Image& target, const std::vector<TextRun>& runs, Vector2 topLeft, float pixelSize,
            Rect clip, float align = 0, bool opaqueTarget = false) const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
