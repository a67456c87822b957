#pragma once
// Sprites: a named part of a picture with a pivot. Pictures load by name from
// PNG files under the assets directories ("Sprite/Help/help01" reads
// Sprite/Help/help01.png) or from an atlas: a PNG with a text file of
// named rectangles beside it. A name without a picture gives a placeholder
// sprite, drawn as a tinted box with its name. A picture may have a
// double-size twin beside it ("Sprite/Help/help01@2x.png"), drawn instead
// when the frame is drawn at a scale above 1.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kPlaceholderPixels = 100;

  // A sprite over `rect` (pixels, top-left origin) of `texture`.
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<const Image> texture,
                                        Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kPixelsPerUnit);
  // A sprite with no picture.
  static std::shared_ptr<Sprite> Placeholder(std::string name);

  std::string name;
  std::shared_ptr<const Image> texture;  // empty for a placeholder
  // The asset name `texture` was loaded by ("Sprite/Help/help01", an atlas's
  // name), whose twin serves larger frames; empty for a picture made in memory.
  std::string pictureName;
  Rect rect;                  // pixels in the texture, top-left origin
  Vector2 pivot{0.5f, 0.5f};  // fraction of the rect from its bottom left
  float pixelsPerUnit = kPixelsPerUnit;

  bool placeholder() const { return !texture; }
  // Size in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The rectangle the sprite covers in its own units, pivot at the origin.
  Rect localBounds() const;
  // The texel under a point of the sprite, u and v from 0 to 1 (v upwards).
  Pixel Sample(float u, float v) const;

  // The picture and rectangle to draw from at a frame scale: above 1, the
  // double-size twin of the picture (looked up once, on first use) with the
  // rectangle grown to match, when there is one; else `texture` and `rect`.
  struct Texels {
    const Image* texture = nullptr;
    Rect rect;
    // The sprite's own holder of `texture`, for a cache that keeps it alive.
    const std::shared_ptr<const Image>* holder = nullptr;
  };
  Texels TexelsFor(float frameScale) const;

  // The largest box of texels of `t` (as TexelsFor gives them) that are all
  // fully opaque, texel columns [x0, x1) and rows [y0, y1) from the top
  // left; empty when there is none. Found once for each picture and kept.
  struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };
  TexelBox OpaqueBox(const Texels& t) const;

  // The texel columns [first, last) of each texel row of `t` (as TexelsFor
  // gives them) from its first texel that is not clear to its last, rows
  // [y0, y0 + rows.size()) and columns [x0, x1) being those the rectangle
  // touches; first == last for a clear row. Found once for each picture and
  // kept.
  struct RowSpans {
    int x0 = 0, x1 = 0, y0 = 0;
    std::vector<std::pair<int, int>> rows;
  };
  const RowSpans& Spans(const Texels& t) const;

 private:
  // Drawing is single-threaded; the twin is a cache of a const sprite.
  mutable std::shared_ptr<const Image> twin_;
  mutable bool twinLooked_ = false;
  // OpaqueBox's answers for the picture and its twin.
  struct KnownBox {
    const Image* texture = nullptr;
    Rect rect;
    TexelBox box;
  };
  mutable KnownBox opaqueBoxes_[2];
  struct KnownSpans {
    const Image* texture = nullptr;
    Rect rect;
    RowSpans spans;
  };
  mutable KnownSpans spans_[2];
};

// The largest box of texels of the part `rect` of `texture` whose alpha is
// all 255; empty when there is none.
Sprite::TexelBox LargestOpaqueBox(const Image& texture, const Rect& rect);

// The texel under (u, v) (0 to 1, v upwards) of `rect` in `texture`.
Pixel SampleTexel(const Image& texture, const Rect& rect, float u, float v);

// A picture cut into named sprites. The file <name>.atlas beside <name>.png
// lists one sprite a line: "name x y width height [pivotX pivotY]" (pixels,
// top-left origin); lines starting with "#" are comments. A rectangle that
// is not wholly inside the picture is left out (logged).
class SpriteAtlas {
 public:
  static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::shared_ptr<const Image> texture,
                                            const std::string& listing);
  const std::string& name() const { return name_; }
  // The named sprite; nullptr when the atlas has none of that name.
  std::shared_ptr<Sprite> GetSprite(const std::string& sprite) const;
  const std::map<std::string, std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

// The cache of sprites and atlases loaded by name; cleared by Engine::Reset().
class Sprites {
 public:
  // The sprite of assets/<name>.png ("<name>.png" is read the same); a
  // placeholder when there is no such file.
  static std::shared_ptr<Sprite> Load(const std::string& name);
  // Whether a picture exists for the name (loads it).
  static bool Exists(const std::string& name);
  // assets/<name>.png cut by assets/<name>.atlas; nullptr when either is missing.
  static std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name);
  // The named sprite of an atlas; a placeholder when the atlas or sprite is missing.
  static std::shared_ptr<Sprite> FromAtlas(const std::string& atlas, const std::string& sprite);
  // The double-size twin of a picture (<name>@2x.png, or <stem>@2x.<suffix>
  // for a name with a suffix such as "Sprite/Help/page.bytes"); nullptr when
  // there is none.
  static std::shared_ptr<const Image> Twin(const std::string& pictureName);
  static void Clear();
};

}  // namespace engine
