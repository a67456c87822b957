#pragma once
// The planter's crop choice: it moves the town camera onto an idle table
// and offers one button per crop with the owned count; a chosen crop's icon
// follows the finger until the touch ends and a confirmation is asked.
// Confirming plays the building sound and closes the choice; nothing is
// planted.
//
//   if (SelectVegetables* crops = SelectVegetables::Instance()) crops->Open(13);

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/master_records.h"
#include "town/select_building_slide.h"

class FurnitureManager;
class SelectVegetables;

// One crop of the choice: its icon, a time and the owned count.
class SelectVegetablesButton : public engine::Behaviour {
 public:
  engine::Ref<SelectVegetables> selectVegetables;
  engine::Ref<engine::ui::SpriteWidget> icon;
  engine::Ref<engine::ui::Label> time, haveNum;
  Mst_Item plantItem;

  void Init(const Mst_Item& crop);
  void OnClick();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class SelectVegetables : public engine::Behaviour {
 public:
  static constexpr float DistanceX = 70, DistanceY = 30;

  // ---- scene data
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::Camera> camera, myCamera, fieldCamera;
  engine::Ref<MessageWindow> messageWindow, confirmWindow;
  engine::Ref<engine::ui::SpriteWidget> currentCropSprite, background, createPlantSprite;
  engine::Ref<engine::ui::Label> createPlantNameLabel;
  engine::Ref<engine::Collider2D> cancelCollider;
  engine::Ref<engine::GameObject> defaultFalseObject, hideObject;
  engine::Ref<SelectVegetablesButton> selectVegetablesButtonBase;

  // ---- state
  std::vector<engine::Ref<SelectVegetablesButton>> selectVegetablesButtonList;
  engine::Ref<FurnitureManager> selectPlanter;
  std::optional<Mst_Item> selectPlant;
  engine::Vector2 defaultSize;
  bool open = false;
  PanelSlide slide;

  // The live choice, or none.
  static SelectVegetables* Instance();
  // A crop icon follows the finger / nothing sets it / the icon's item id.
  static bool& CropMode();
  static bool& HarvestMode();
  static int& CropIndex();

  // Moves the camera onto the first idle table of the building id.
  void MoveCamera(int itemId);
  // Opens on the first idle table of the building id.
  void Open(int itemId);
  // Opens on the planter, or on the first idle table when none is given.
  void Open(FurnitureManager* planter);
  void Cancel() { open = false; }
  void SelectPlant(const Mst_Item& crop);
  void StartPlant();
  void SetCancelColliderTutorial(bool active);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateCropIcon();
};
