/*
 * Loads a text asset, decodes its bytes into a texture and shows it on the object's sprite
 * renderer. Set does the loading, either from Start or from a direct call, and Update then keeps
 * the sorting order tied to the panel.
 */
#include "framework/resources_bytes_loader.h"

#include "framework/resources.h"
#include "framework/text_asset.h"
#include "framework/texture_custom.h"

int ResourcesBytesLoader::StartingRenderQueue(const engine::ui::Panel& panel) {
  return panel.depth * 1000;  // a widget draws at panel depth * 1000 + its own depth
}

void ResourcesBytesLoader::Start() {
  if (!init) return;
  init = false;
  Set(assetName);
}

void ResourcesBytesLoader::Set(const std::string& path) {
  assetName = path;
  // The cast also fails for a path cached as another kind, and an uncached path gives null while
  // loading is stopped; both hide the object.
  auto* asset = dynamic_cast<TextAsset*>(Resources::Load(path, ResourceTypeOf<TextAsset>(), true));
  if (!asset) {
    gameObject()->SetActive(false);
    return;
  }
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  if (texture_) {
    // The sprite was made from the old texture, so it is dropped before the texture is.
    renderer->sprite.reset();
    texture_.reset();
  }
  texture_ = Velkor::TextureCustom::ToTexture2D(asset, FilterMode::Bilinear);
  if (texture_) {
    renderer->sprite = texture_->ToSprite();
    renderer->sprite->pictureName = path + ".bytes";  // its 2x twin serves larger frames
  }
  gameObject()->SetActive(true);
}

void ResourcesBytesLoader::Update() {
  if (!_renderer) _renderer = GetComponent<engine::SpriteRenderer>();
  if (!_renderer || !_renderer->sprite || !uiPanel) return;
  // Depth 2 gives 2000 and so order 1999, while depth 3 gives 3000 and leaves the order alone.
  int queue = StartingRenderQueue(*uiPanel);
  if (queue == kUntouchedRenderQueue) return;
  _renderer->sortingOrder = queue - 1;
}
