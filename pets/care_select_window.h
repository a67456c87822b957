#pragma once
// The choice of a house pet for a care building: the first idle building of
// a category, its icon, and one button per house pet (marked when an open
// order asks for that pet's care there, locked while the pet cooks).
// Confirming only closes the dialogs; the chosen row stays in selectCat.
//
//   CareSelectWindow::Instance()->Open(2);          // first idle table
//   CareSelectWindow::Instance()->MoveCamera(2);

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "pets/care_select_button.h"
#include "shell/message_window.h"
#include "state/user_tables.h"
#include "town/furniture_manager.h"

class CareSelectWindow : public engine::Behaviour {
 public:
  // Task type of an order row that asks for care.
  static constexpr int CareTask = 1;

  // ---- scene data
  engine::Ref<engine::GameObject> activeFalseObject;
  engine::Ref<MessageWindow> animalSelectWindow, confirmationWindow;
  engine::Ref<CareSelectButton> careSelectButtonBase;
  engine::Ref<engine::ui::Grid> scrollGrid;
  engine::Ref<engine::ui::ScrollView> uIScrollView;
  engine::Ref<engine::ui::SpriteWidget> buildingSprite;
  engine::Ref<engine::Camera> fieldCamera;

  // ---- state
  std::vector<engine::Ref<CareSelectButton>> careSelectButtonList;
  engine::Ref<FurnitureManager> furnitureManager;
  Tbl_User_Item selectCat;

  // The live choice, or none.
  static CareSelectWindow* Instance();

  // Opens on the first idle kitchen-category building of the category.
  void Open(int buildingCategory);
  void Open(FurnitureManager* building);
  void SetInfo();
  // Moves the camera onto the last building of the category that makes
  // nothing, else the first of the category.
  void MoveCamera(int buildingCategory);
  void SelectCat(const Tbl_User_Item& pet);
  void StartCare();
  void CloseFinish();

  void Start() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;
};
