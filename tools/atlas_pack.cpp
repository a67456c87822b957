/*
 * Packs sprites into one picture at two scales with stb_rect_pack. Pack sorts and checks the
 * sprites, then tries growing picture sizes until the rectangles fit. Placement is worked out
 * once, in 1× pixels; the 2× picture uses the same places doubled, which is why each 2× raster
 * must first be brought to exactly twice its 1× size.
 */
#include "tools/atlas_pack.h"

#include <algorithm>
#include <set>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace art {
namespace {

void Blit(const engine::Image& from, engine::Image& to, int x, int y) {
  for (int row = 0; row < from.height(); ++row)
    for (int col = 0; col < from.width(); ++col) to.at(x + col, y + row) = from.at(col, row);
}

// Each pixel becomes a 2 x 2 block: columns 4 and 5 both read column 2.
engine::Image Doubled(const engine::Image& one) {
  engine::Image two(one.width() * 2, one.height() * 2);
  for (int y = 0; y < two.height(); ++y)
    for (int x = 0; x < two.width(); ++x) two.at(x, y) = one.at(x / 2, y / 2);
  return two;
}

// The sizes tried, smallest area first; squares before wide ones of an area.
std::vector<std::pair<int, int>> Sizes() {
  std::vector<std::pair<int, int>> sizes;
  // Gives 16 x 16, 32 x 16, 32 x 32, 64 x 32 and so on, leaving out a wide size whose long side
  // would pass the limit.
  for (int side = 16; side <= kMaxAtlasSide; side *= 2) {
    sizes.push_back({side, side});
    if (side * 2 <= kMaxAtlasSide) sizes.push_back({side * 2, side});
  }
  std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
    return long(a.first) * a.second < long(b.first) * b.second;
  });
  return sizes;
}

// Places each rectangle (sprite plus padding) in a w x h area short of the
// far padding; false when they do not all fit.
bool TryPack(std::vector<stbrp_rect>& rects, int w, int h, int padding) {
  // stb_rect_pack wants at least as many nodes as the target is wide; with fewer it may fail to
  // place rectangles that would fit.
  std::vector<stbrp_node> nodes(static_cast<size_t>(w));
  stbrp_context context;
  stbrp_init_target(&context, w - padding, h - padding, nodes.data(), int(nodes.size()));
  return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

}  // namespace

std::string Packed::Listing() const {
  std::string out;
  for (const Placed& p : places)
    out += p.name + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
           std::to_string(p.width) + " " + std::to_string(p.height) + "\n";
  return out;
}

engine::Image FitToDouble(const engine::Image& two, int width, int height) {
  if (two.width() == width * 2 && two.height() == height * 2) return two;
  engine::Image fitted(width * 2, height * 2);
  // Copies the part both sizes share, aligned at the top left, so an odd pixel is lost or added at
  // the right and bottom.
  for (int y = 0; y < std::min(two.height(), fitted.height()); ++y)
    for (int x = 0; x < std::min(two.width(), fitted.width()); ++x) fitted.at(x, y) = two.at(x, y);
  return fitted;
}

PackOutcome Pack(std::vector<SpriteRaster> sprites, int padding) {
  padding = std::max(0, padding);
  // Sorting first makes the packer's input, and so the picture, independent of the caller's order.
  std::sort(sprites.begin(), sprites.end(),
            [](const SpriteRaster& a, const SpriteRaster& b) { return a.name < b.name; });
  std::set<std::string> seen;
  long area = 0;
  std::vector<stbrp_rect> rects;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteRaster& s = sprites[i];
    if (s.one.empty()) return {std::nullopt, "sprite \"" + s.name + "\" has no pixels"};
    if (!seen.insert(s.name).second) return {std::nullopt, "sprite \"" + s.name + "\" repeats"};
    stbrp_rect r{};
    // The index into the sorted sprites, which leads from a placed rectangle back to its pixels.
    r.id = int(i);
    r.w = s.one.width() + padding;
    r.h = s.one.height() + padding;
    area += long(r.w) * r.h;
    rects.push_back(r);
  }
  for (auto [w, h] : Sizes()) {
    // A quick refusal before real packing. One 50 x 50 sprite with padding 2 needs 52 x 52 = 2704
    // pixels; 64 x 32 offers 62 x 30 = 1860 and is passed over, 64 x 64 offers 62 x 62 = 3844 and
    // is tried.
    if (long(w - padding) * (h - padding) < area) continue;
    for (stbrp_rect& r : rects) r.was_packed = 0;
    if (!TryPack(rects, w, h, padding)) continue;
    Packed packed;
    packed.one = engine::Image(w, h);
    packed.two = engine::Image(w * 2, h * 2);
    for (const stbrp_rect& r : rects) {
      const SpriteRaster& s = sprites[size_t(r.id)];
      // The rectangle holds its padding on the left and top, so the sprite starts that far in. The
      // far edges are kept clear by the smaller target: in a 64-wide picture with padding 2, a
      // sprite ends at column 62 at the latest.
      Placed p{s.name, r.x + padding, r.y + padding, s.one.width(), s.one.height()};
      Blit(s.one, packed.one, p.x, p.y);
      Blit(s.two.empty() ? Doubled(s.one) : FitToDouble(s.two, p.width, p.height), packed.two,
           p.x * 2, p.y * 2);
      packed.places.push_back(std::move(p));
    }
    std::sort(packed.places.begin(), packed.places.end(),
              [](const Placed& a, const Placed& b) { return a.name < b.name; });
    return {std::move(packed), {}};
  }
  return {std::nullopt, "the sprites do not fit in " + std::to_string(kMaxAtlasSide) + " x " +
                            std::to_string(kMaxAtlasSide)};
}

}  // namespace art
