#pragma once
// The interior panel: it slides in while the player chooses a house floor's
// interior and offers its finish button once an interior is chosen. Its own
// finish and cancel do nothing; the scene wires the floor's.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/widget.h"
#include "town/select_building_slide.h"

class SelectInterior : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::ui::Widget> finishSprite;
  engine::Ref<engine::Collider2D> finishSpriteCollider;

  bool visitMode = false;
  PanelSlide slide;

  // The held object is never low for this panel.
  static bool ObjectDown() { return false; }
  void Finish() {}
  void Cancel() {}

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
