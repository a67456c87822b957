/*
 * Turns asset names into sprites and works out which texels of a picture a draw needs. A name goes
 * through a cache to the asset reader and the PNG decoder, and the result, even a failed one, is
 * kept until the caches are cleared. A loaded sprite remembers its picture's name, by which
 * TexelsFor later finds the double-size twin. What TexelsFor returns is meant to be passed to
 * OpaqueBox and Spans, which keep one answer for the sprite's own picture and one for the twin.
 * These answers sit in mutable members without locks, so drawing must stay on one thread.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/asset_name.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<const Image> texture,
                                       Rect rect, Vector2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // size() divides by this, so zero, a negative number or NaN falls back to the default.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
  return Create(std::move(name), nullptr, {0, 0, kPlaceholderPixels, kPlaceholderPixels});
}

// A 100 by 50 pixel rectangle at 100 pixels per unit with a centred pivot gives {-0.5, -0.25, 1,
// 0.5}.
Rect Sprite::localBounds() const {
  Vector2 sz = size();
  return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Pixel SampleTexel(const Image& texture, const Rect& rect, float u, float v) {
  if (texture.empty()) return {};
  // u stops just short of 1 so that the right edge stays in the last column: 10 columns from 0 at
  // u = 1 give 9.9999, so column 9. v is kept just above 0 for the same reason, as it is flipped
  // to count rows from the top.
  int x = int(std::floor(rect.x + std::clamp(u, 0.0f, 0.99999f) * rect.width));
  int y = int(std::floor(rect.y + (1 - std::clamp(v, 0.00001f, 1.0f)) * rect.height));
  // Keeps the index in the picture when the rectangle reaches past it. The empty picture had to
  // leave earlier, since its upper limit here would be -1.
  x = std::clamp(x, 0, texture.width() - 1);
  y = std::clamp(y, 0, texture.height() - 1);
  return texture.at(x, y);
}

Pixel Sprite::Sample(float u, float v) const {
  return texture ? SampleTexel(*texture, rect, u, v) : Pixel{};
}

Sprite::Texels Sprite::TexelsFor(float frameScale) const {
  if (frameScale <= 1 || !texture || texture->empty() || pictureName.empty())
    return {texture.get(), rect, &texture};
  // The flag is separate from twin_ because a null twin is an answer too; without it a picture
  // that has none would be looked up again on each call.
  if (!twinLooked_) {
    twinLooked_ = true;
    twin_ = Sprites::Twin(pictureName);
  }
  if (!twin_ || twin_->empty()) return {texture.get(), rect, &texture};
  // The factors come from the real sizes instead of a fixed 2. For a 200 by 100 picture with a 400
  // by 200 twin, {10, 20, 30, 40} becomes {20, 40, 60, 80}.
  const float fx = float(twin_->width()) / float(texture->width());
  const float fy = float(twin_->height()) / float(texture->height());
  return {twin_.get(), {rect.x * fx, rect.y * fy, rect.width * fx, rect.height * fy}, &twin_};
}

namespace {
// The texels a draw can pick: those the rectangle's columns and rows touch.
Sprite::TexelBox PickableTexels(const Image& texture, const Rect& rect) {
  Sprite::TexelBox b;
  // Starts round down and ends round up, so x = 1.5 with width 2 gives columns [1, 4). Each end is
  // clamped to no less than its start, so a rectangle outside the picture gives an empty range,
  // not a negative one.
  b.x0 = std::clamp(int(std::floor(rect.x)), 0, texture.width());
  b.x1 = std::clamp(int(std::ceil(rect.xMax())), b.x0, texture.width());
  b.y0 = std::clamp(int(std::floor(rect.y)), 0, texture.height());
  b.y1 = std::clamp(int(std::ceil(rect.yMax())), b.y0, texture.height());
  return b;
}
}  // namespace

Sprite::TexelBox LargestOpaqueBox(const Image& texture, const Rect& rect) {
  const auto [x0, y0, x1, y1] = PickableTexels(texture, rect);
  const int w = x1 - x0;
  Sprite::TexelBox best;
  long long bestArea = 0;
  // Row by row, each column's run of opaque texels ending on the row; the
  // largest box over those runs comes from a stack of rising heights.
  // Kept between calls (drawing is single-threaded): a new picture's
  // search allocates only when it is wider than any before.
  static std::vector<int> height, stack;
  height.assign(size_t(w) + 1, 0);
  stack.reserve(size_t(w) + 1);
  for (int y = y0; y < y1; ++y) {
    const Pixel* row = &texture.at(0, y);
    for (int i = 0; i < w; ++i)
      height[size_t(i)] = row[x0 + i].a == 255 ? height[size_t(i)] + 1 : 0;
    stack.clear();
    for (int i = 0; i <= w; ++i) {  // height[w] stays 0 and empties the stack
      // A column at least as tall as column i cannot grow past it, so its box is measured now,
      // from just after the next shorter column up to i. Heights 2, 3, 1 give 3 * 1 = 3, then 2 *
      // 2 = 4 at i = 2, and 1 * 3 = 3 at the end, so 4 wins. Of equal heights the earlier is
      // popped with a narrow box, but the later one reaches back over the same columns.
      while (!stack.empty() && height[size_t(stack.back())] >= height[size_t(i)]) {
        const int h = height[size_t(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long long area = (long long)h * (i - left);
        // Strictly greater, so the first box found wins a tie and a height of 0 never counts.
        if (area > bestArea) {
          bestArea = area;
          best = {x0 + left, y + 1 - h, x0 + i, y + 1};
        }
      }
      stack.push_back(i);
    }
  }
  return best;
}

Sprite::TexelBox Sprite::OpaqueBox(const Texels& t) const {
  if (!t.texture || t.texture->empty()) return {};
  // Unused slots hold a null texture and so cannot match here. A changed rectangle misses and is
  // worked out again.
  for (const KnownBox& k : opaqueBoxes_)
    if (k.texture == t.texture && k.rect == t.rect) return k.box;
  // The picture's own answer goes first, the twin's second.
  KnownBox& slot = opaqueBoxes_[t.texture == texture.get() ? 0 : 1];
  slot = {t.texture, t.rect, LargestOpaqueBox(*t.texture, t.rect)};
  return slot.box;
}

// The reference points into this sprite's slot: it holds until the sprite is destroyed or the slot
// is refilled for another picture or rectangle.
const Sprite::RowSpans& Sprite::Spans(const Texels& t) const {
  static const RowSpans kNone;
  if (!t.texture || t.texture->empty()) return kNone;
  for (const KnownSpans& k : spans_)
    if (k.texture == t.texture && k.rect == t.rect) return k.spans;
  KnownSpans& slot = spans_[t.texture == texture.get() ? 0 : 1];
  const Image& img = *t.texture;
  RowSpans& s = slot.spans;
  const Sprite::TexelBox pickable = PickableTexels(img, t.rect);
  s.x0 = pickable.x0, s.x1 = pickable.x1, s.y0 = pickable.y0;
  const int y1 = pickable.y1;
  s.rows.clear();
  for (int y = s.y0; y < y1; ++y) {
    const Pixel* row = &img.at(0, y);
    // Only the ends are trimmed: alphas 0, 9, 0, 7, 0 from column 0 give {1, 4}, with the clear
    // texel inside kept. In a clear row first runs up to x1, giving an empty span there.
    int first = s.x0, last = s.x1;
    while (first < last && row[first].a == 0) ++first;
    while (last > first && row[last - 1].a == 0) --last;
    s.rows.push_back({first, last});
  }
  slot.texture = t.texture;
  slot.rect = t.rect;
  return s;
}

namespace {
// Finite, not negative and within the picture: drawing turns these into pixel indices.
bool InsidePicture(const Rect& r, const Image* picture) {
  // Without a picture the limits are 0 by 0, so only an empty rectangle at the origin passes.
  const int w = picture ? picture->width() : 0;
  const int h = picture ? picture->height() : 0;
  for (float v : {r.x, r.y, r.width, r.height})
    if (!std::isfinite(v) || v < 0) return false;
  return r.x + r.width <= float(w) && r.y + r.height <= float(h);
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name,
                                                std::shared_ptr<const Image> texture,
                                                const std::string& listing) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = std::move(name);
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string id;
    Rect r;
    // Stays as it is when the line ends after the height, because a read at the end of the line
    // leaves its target untouched.
    Vector2 pivot{0.5f, 0.5f};
    if (!(in >> id >> r.x >> r.y >> r.width >> r.height)) {
      // Lines of blanks alone are skipped silently.
      if (line.find_first_not_of(" \t\r") != std::string::npos)
        log::Warning("atlas " + atlas->name_ + ": bad line \"" + line + "\"");
      continue;
    }
    in >> pivot.x >> pivot.y;
    if (!InsidePicture(r, texture.get())) {
      log::Warning("atlas " + atlas->name_ + ": \"" + id + "\" lies outside its picture");
      continue;
    }
    // A repeated name replaces the earlier sprite.
    atlas->sprites_[id] = Sprite::Create(id, texture, r, pivot);
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : it->second;
}

namespace {
// A null atlas or twin records a failed lookup; sprites are never null here, as a placeholder
// stands for a missing picture.
struct Cache {
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::unordered_map<std::string, std::shared_ptr<const Image>> twins;
};
Cache& Loaded() {
  return ServiceState<Cache>();
}
const ResetWithEngine<Cache> kReset;

// Null stands alike for a refused name, a missing file and bytes that do not decode.
std::shared_ptr<const Image> LoadTexture(const std::string& name) {
  if (!IsSafeAssetName(name)) return nullptr;
  if (auto bytes = ReadAssetText(name + ".png"))
    if (auto img = DecodePng(*bytes)) return std::make_shared<const Image>(std::move(*img));
  return nullptr;
}
}  // namespace

std::shared_ptr<Sprite> Sprites::Load(const std::string& given) {
  std::string name = given;
  // Both spellings then share one cache entry.
  if (name.size() > 4 && name.ends_with(".png")) name.resize(name.size() - 4);
  auto& cache = Loaded().sprites;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Sprite> s;
  if (auto tex = LoadTexture(name)) {
    s = Sprite::Create(name, tex, {0, 0, float(tex->width()), float(tex->height())});
    s->pictureName = name;
  } else {
    log::Warning("sprite \"" + name + "\" has no picture; drawing a placeholder");
    s = Sprite::Placeholder(name);
  }
  // Placeholders are kept too, so the warning comes once for each name until the cache is cleared.
  cache[name] = s;
  return s;
}

// A miss leaves a placeholder in the cache and logs Load's warning.
bool Sprites::Exists(const std::string& name) {
  return !Load(name)->placeholder();
}

std::shared_ptr<SpriteAtlas> Sprites::LoadAtlas(const std::string& name) {
  auto& cache = Loaded().atlases;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<SpriteAtlas> atlas;
  // The listing is read first, so a picture without one is not decoded.
  auto listing = IsSafeAssetName(name) ? ReadAssetText(name + ".atlas") : std::nullopt;
  auto tex = listing ? LoadTexture(name) : nullptr;
  if (tex) {
    atlas = SpriteAtlas::Parse(name, tex, *listing);
    // Parse leaves pictureName empty; without this TexelsFor would never look for the atlas's
    // twin.
    for (const auto& [id, sprite] : atlas->sprites()) sprite->pictureName = name;
  } else
    log::Warning("atlas \"" + name + "\" is missing");
  cache[name] = atlas;
  return atlas;
}

// Each miss makes a new placeholder, which is not cached.
std::shared_ptr<Sprite> Sprites::FromAtlas(const std::string& atlas, const std::string& sprite) {
  if (auto a = LoadAtlas(atlas))
    if (auto s = a->GetSprite(sprite)) return s;
  return Sprite::Placeholder(sprite);
}

std::shared_ptr<const Image> Sprites::Twin(const std::string& pictureName) {
  auto& twins = Loaded().twins;
  if (auto it = twins.find(pictureName); it != twins.end()) return it->second;
  // A picture kept under its own suffix ("Sprite/Help/page.bytes") has its
  // twin under the same one ("Sprite/Help/page@2x.bytes").
  std::shared_ptr<const Image> twin;
  const std::string name = TwinAssetName(pictureName);
  // Ending in "@2x" means the name has no suffix of its own, so LoadTexture adds ".png"; otherwise
  // the name is read as it stands.
  if (name.ends_with("@2x")) {
    twin = LoadTexture(name);
  } else if (auto bytes = IsSafeAssetName(name) ? ReadAssetText(name) : std::nullopt) {
    if (auto img = DecodePng(*bytes)) twin = std::make_shared<const Image>(std::move(*img));
  }
  twins[pictureName] = twin;
  return twin;
}

// Sprites already handed out live on through their shared pointers and keep the twin they found.
void Sprites::Clear() {
  Loaded().sprites.clear();
  Loaded().atlases.clear();
  Loaded().twins.clear();
}

}  // namespace engine
