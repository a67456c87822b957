#include "pets/cat_sprite_loader.h"

std::string CatManager::SpriteLoader::BundleName(const std::string& spriteName) {
  const size_t first = spriteName.find('_');
  const size_t second = first == std::string::npos ? first : spriteName.find('_', first + 1);
  return spriteName.substr(0, second);
}

void CatManager::SpriteLoader::Load(const std::string& spriteName) {
  SpriteName = spriteName;
  if (spriteName.find("chara_1_") != std::string::npos) {
    Put(ResourceFolder + spriteName);
    return;
  }
  QV::AssetBundle::AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
      this, Url + BundleName(spriteName), Version, {});
}

void CatManager::SpriteLoader::Load(int kind, int frame) {
  Load(std::string(ImageName) + std::to_string(kind) + "_" + std::to_string(frame));
}

void CatManager::SpriteLoader::Put(const std::string& resource) {
  if (engine::SpriteRenderer* r = SpriteRenderer.get()) r->SetSprite(resource);
}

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
