#pragma once
// Packing rasterized sprites into one atlas picture. Each sprite comes at 1×
// and 2×; the 2× atlas is the 1× one doubled in every dimension, so one
// listing serves both and the game picks the picture by its frame's scale.
//
//   auto packed = art::Pack(sprites, 2);
//   if (packed) art::WriteAtlas(*packed, "build/assets/Atlas/Block");

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace art {

struct SpriteRaster {
  std::string name;
  engine::Image one;  // 1×
  engine::Image two;  // 2×; empty to draw it from the 1× picture
};

struct Placed {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // 1× pixels, top-left origin
};

struct Packed {
  engine::Image one, two;
  std::vector<Placed> places;  // in name order
  // The listing SpriteAtlas::Parse reads: "name x y width height" a line.
  std::string Listing() const;
};

struct PackOutcome {
  std::optional<Packed> packed;
  std::string error;  // why nothing was packed
};

// The largest 1× atlas side: the 2× picture must stay within what the game decodes.
inline constexpr int kMaxAtlasSide = engine::kMaxPictureSide / 2;

// Packs the sprites with `padding` transparent pixels (1×) between any two
// and between each and the picture's edges, into the smallest picture of
// the sizes tried (powers of two, square or twice as wide as high) that
// holds them. The same sprites give the same picture whatever their order.
// Fails (with the reason) when a sprite has no pixels, a name repeats, or
// they do not fit in kMaxAtlasSide.
PackOutcome Pack(std::vector<SpriteRaster> sprites, int padding);

// The 1× or 2× picture of one sprite, read from a raster file; a 2×
// picture that is not exactly twice the 1× one is fitted into that size
// (cropped or padded with transparent pixels) so the listing holds for both.
engine::Image FitToDouble(const engine::Image& two, int width, int height);

}  // namespace art
