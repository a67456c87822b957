#pragma once
// AlbumItem: one picture on an album page; touching it shows it large.

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/ui/texture_widget.h"

class AlbumManager;

class AlbumItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::TextureWidget> uiTexture;
  engine::Ref<AlbumManager> albumManager;
  float textureHeight = 0;
  bool isInitial = false;
  // The picture shown, kept for the large view.
  std::optional<engine::Image> image;

  // Loads the picture file into the widget, fitted into its square; false
  // (the widget unchanged) when the file is no picture.
  bool Initialize(const std::string& path);
  void Click();
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
