/*
 * Turns a picture name into a sprite on the pet's renderer, either from the game's own resources
 * or from a downloaded bundle. A request first records the wanted name, then tries what is already
 * in memory, and only then asks the bundle loader, whose answer comes back through the load
 * events. Since a late answer reads the recorded name and not the one it was asked for, the newest
 * request decides what is shown. Registered frames are loaded as a group on first use.
 */
#include "pets/cat_sprite_loader.h"

#include <algorithm>
#include <charconv>

#include "engine/render/screen.h"

// For "chara_12_6" the underscores are at 5 and 8, so the length is 8 and the bundle is
// "chara_12". With fewer than two underscores the result is npos, which makes substr take the
// whole name. The early return matters: npos + 1 wraps to 0 and would restart the search.
std::size_t CatManager::SpriteLoader::BundleNameLength(std::string_view spriteName) {
  const size_t first = spriteName.find('_');
  return first == std::string::npos ? first : spriteName.find('_', first + 1);
}

std::string CatManager::SpriteLoader::BundleName(const std::string& spriteName) {
  return spriteName.substr(0, BundleNameLength(spriteName));
}

void CatManager::SpriteLoader::Load(const std::string& spriteName) {
  SpriteName = spriteName;
  LoadNamed();
}

void CatManager::SpriteLoader::Load(int kind, int frame) {
  Load(kind, std::to_string(frame), "_");
}

void CatManager::SpriteLoader::Load(int kind, std::string_view frame, std::string_view between) {
  char digits[16];
  // to_chars writes no terminator, so the digits are appended up to its end pointer. Sixteen
  // characters hold any 32-bit int with its sign.
  const auto end = std::to_chars(digits, digits + sizeof digits, kind).ptr;
  SpriteName.assign(ImageName).append(digits, end).append(between).append(frame);
  LoadNamed();
}

namespace {
// The first kind's pictures ship with the game; the others come in bundles.
bool Shipped(std::string_view spriteName) {
  // The closing underscore keeps kinds such as 12 out: "chara_12_6" does not contain "chara_1_".
  return spriteName.find("chara_1_") != std::string_view::npos;
}
}  // namespace

// Only records the names, each once, and loads nothing. Clearing the scale and bundle marks makes
// the next LoadNamed warm the new frames.
void CatManager::SpriteLoader::SetFrames(int kind, const std::vector<CatManager::Motion>& motions) {
  framesKind_ = kind;
  frames_.clear();
  resources_.clear();
  warmScale_ = 0;
  warmBundle_ = nullptr;
  const std::string prefix = ImageName + std::to_string(kind);
  for (const CatManager::Motion& m : motions)
    for (const std::string& suffix : m.spriteNameList)
      if (std::find(frames_.begin(), frames_.end(), prefix + suffix) == frames_.end())
        frames_.push_back(prefix + suffix);
}

// The scale is noted before the loop, so a pet without shipped frames does not repeat this on each
// call. On a scale change the entries are replaced under the same keys.
void CatManager::SpriteLoader::WarmResources() {
  warmScale_ = engine::Screen::scale;
  for (const std::string& frame : frames_) {
    if (!Shipped(frame)) continue;
    const std::string resource = ResourceFolder + frame;
    std::shared_ptr<engine::Sprite> sprite = engine::Sprites::Load(resource);
    sprite->TexelsFor(warmScale_);  // the twin drawn at this scale
    resources_[resource] = std::move(sprite);
  }
}

void CatManager::SpriteLoader::WarmBundle(const net::Bundle& bundle) {
  // The pointer serves only for comparison, to notice that a different bundle object now answers
  // for this pet.
  warmBundle_ = &bundle;
  for (const std::string& frame : frames_) bundle.LoadSprite(frame);
}

// The names are built in buffers kept from call to call, and a picture of a
// bundle already in memory is shown at once: a pet stepping through its
// frames allocates nothing.
void CatManager::SpriteLoader::LoadNamed() {
  if (Shipped(SpriteName)) {
    resource_.assign(ResourceFolder).append(SpriteName);
    // Must precede the lookup, which would otherwise miss or find sprites prepared for the old
    // scale. A frame outside the registered set still goes through Put.
    if (warmScale_ != engine::Screen::scale) WarmResources();
    engine::SpriteRenderer* r = SpriteRenderer.get();
    if (auto it = resources_.find(resource_); r && it != resources_.end())
      r->sprite = it->second;
    else
      Put(resource_);
    return;
  }
  const std::string_view name = SpriteName;
  bundleUrl_.assign(Url).append(name.substr(0, BundleNameLength(name)));
  // The direct path needs a finished loader with a bundle at least as new as Version; anything
  // else goes to the request below.
  if (auto loader =
          QV::AssetBundle::AssetBundleLoaderManager::GetAssetBundleLoaderFromCache(bundleUrl_);
      loader && loader->IsComplete && loader->AssetBundle && loader->Version() >= Version) {
    engine::SpriteRenderer* r = SpriteRenderer.get();
    if (!r) return;
    if (warmBundle_ != loader->AssetBundle.get()) WarmBundle(*loader->AssetBundle);
    // A picture not found here falls through to the normal request, so Answer settles what is
    // shown.
    if (auto sprite = loader->AssetBundle->LoadSprite(SpriteName)) {
      r->sprite = sprite;
      return;
    }
  }
  QV::AssetBundle::AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(this, bundleUrl_,
                                                                                Version, {});
}

void CatManager::SpriteLoader::Put(const std::string& resource) {
  if (engine::SpriteRenderer* r = SpriteRenderer.get()) r->SetSprite(resource);
}

// Example: kind 3 is requested, then kind 12. When chara_3 answers, it has no picture named
// chara_12_6, so the cached chara_12 is tried next, and the empty sprite appears only if that
// fails too.
void CatManager::SpriteLoader::Answer(QV::AssetBundle::AssetBundleLoader* loader) {
  engine::SpriteRenderer* r = SpriteRenderer.get();
  if (!r) return;
  if (loader && loader->AssetBundle) {
    if (auto sprite = loader->AssetBundle->LoadSprite(SpriteName)) {
      r->sprite = sprite;
      return;
    }
  }
  // An older kind's bundle answering late must not blank a sprite that the
  // newest name's bundle, already loaded, holds.
  if (auto newest = QV::AssetBundle::AssetBundleLoaderManager::LoadAssetBundleFromCache(
          Url + BundleName(SpriteName)))
    if (auto sprite = newest->LoadSprite(SpriteName)) {
      r->sprite = sprite;
      return;
    }
  Put(EmptySprite);
}
