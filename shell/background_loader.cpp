/*
 * Swaps a decoded picture into the object's renderer: the old asset goes first, then the new bytes
 * are loaded, decoded and put on a fresh material.
 */
#include "shell/background_loader.h"

#include "framework/resources.h"
#include "framework/texture_custom.h"

void BackgroundLoader::Start() {
  if (!init) return;
  init = false;
  Set();
}

void BackgroundLoader::Set() {
  auto* renderer = GetComponent<engine::Renderer>();
  if (bytes) {
    Resources::UnloadAsset(bytes.get());
    // Lets go of the old image before the next one is loaded.
    if (renderer && renderer->sharedMaterial) renderer->sharedMaterial->mainTexture.reset();
  }
  bytes = dynamic_cast<TextAsset*>(Resources::Load(PathOf(bgNo), true));
  if (!bytes) {
    gameObject()->SetActive(false);
    return;
  }
  if (renderer) {
    auto copy = material ? std::make_shared<engine::Material>(*material)
                         : std::make_shared<engine::Material>();
    // When decoding gives nothing, the copy stays as it was made and the object is still shown.
    if (auto texture = Velkor::TextureCustom::ToTexture2D(bytes.get(), FilterMode::Bilinear))
      copy->mainTexture = texture->image();
    renderer->sharedMaterial = copy;
  }
  gameObject()->SetActive(true);
}
