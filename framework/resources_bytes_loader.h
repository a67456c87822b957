#pragma once
// Shows a picture kept as image-file bytes in a text asset (help pages,
// tutorial papers) on the sprite renderer of its own object, drawn just below
// a UI panel's widgets.

#include <memory>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/panel.h"
#include "framework/texture2d.h"

class ResourcesBytesLoader : public engine::Behaviour {
 public:
  // A panel whose widgets start at this order keeps the picture's order as it is.
  static constexpr int kUntouchedRenderQueue = 3000;

  bool init = false;      // load assetName on the first frame
  std::string assetName;  // the text asset last shown
  engine::Ref<engine::ui::Panel> uiPanel;
  engine::Ref<engine::SpriteRenderer> _renderer;

  // Shows the picture of that resource path; hides the object when there is
  // no such text asset. The previous page's texture is released first.
  void Set(const std::string& path);
  // The texture on show, or null.
  Texture2D* mainTexture() const { return texture_.get(); }
  // The order the widgets of a panel start at.
  static int StartingRenderQueue(const engine::ui::Panel& panel);

  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<Texture2D> texture_;
};
