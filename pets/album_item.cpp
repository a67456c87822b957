#include "pets/album_item.h"

#include "pets/album_manager.h"

bool AlbumItem::Initialize(const std::string& path) {
  if (!uiTexture) return false;
  if (!isInitial) {
    isInitial = true;
    textureHeight = float(uiTexture->height());
  }
  auto picture = engine::LoadPng(path);
  if (!picture) return false;
  image = *picture;
  const engine::Vector2 size =
      AlbumManager::FitSize(picture->width(), picture->height(), textureHeight);
  uiTexture->SetImage(std::move(*picture));
  uiTexture->SetDimensions(int(size.x), int(size.y));
  return true;
}

void AlbumItem::Click() {
  if (albumManager) albumManager->ClickItem(this);
}

void AlbumItem::OnCloned(const engine::CloneMap& map) {
  uiTexture = map.Map(uiTexture);
}

const engine::MethodTable* AlbumItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &AlbumItem::Click)});
  return &table;
}
