#pragma once
// The building panel: it slides in while a building is held in move mode,
// offers finish, cancel, box and mirror, and makes the floor grid under the
// town pulse. Its static cancel ends any move before another window opens.
//
//   if (!SelectBuilding::PlacingFromBox()) SelectBuilding::BuindlingMoveCancelCode();

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/widget.h"
#include "town/select_building_slide.h"

class FurnitureManager;

class SelectBuilding : public engine::Behaviour {
 public:
  static constexpr float GridTime = 3, GridHalfTime = 1.5f;

  // ---- scene data
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::ui::Widget> boxSprite, reverceSprite;
  engine::Ref<engine::Collider2D> boxSpriteCollider, reverceSpriteCollider;
  engine::Ref<engine::GameObject> moveParent, gridContent;
  // Floor i + 1's grid at index i.
  std::vector<engine::Ref<engine::SpriteRenderer>> grids;

  // ---- state
  PanelSlide slide;
  float gridTimer = 0;
  bool visitMode = false;

  // The held building stands in the lower 40 % of the view (this frame).
  static bool& ObjectDown();
  // Cancels the held building's move (the market's set while it places
  // one); nothing when none is held.
  static void BuindlingMoveCancelCode();
  // A building is held that was taken from the item box / bought in the shop.
  static bool PlacingFromBox();
  static bool PlacingFromShop();

  // The panel's buttons; nothing while no building is held.
  void BuildingMoveFinish();
  void BuildingMoveCancel() { BuindlingMoveCancelCode(); }
  void BuildingBox();
  void BuildingReverse();
  // The box button may be used: the held building has its row and neither
  // cooks nor serves a guest.
  static bool BoxUsable(const FurnitureManager& building);

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateButtons(const FurnitureManager* held);
  void UpdateGrid(bool held);
};

// The town builder's kitchen-category buildings and tables in the order the
// builder made them; the builder fills them as it places buildings.
struct TownBuildingLists {
  static std::vector<engine::Ref<FurnitureManager>>& kitchenList();
  static std::vector<engine::Ref<FurnitureManager>>& tableList();
};
