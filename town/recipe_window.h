#pragma once
// A kitchen's recipe window: the recipes of the kitchen's category, learned
// ones first; a dish, then a cook from the house pets, then the
// confirmation, which pays the price and starts the kitchen's timer. The
// pet buttons belong to the pets, which fill `showPets`.
//
//   recipeWindow->Create(kitchen);        // an idle kitchen's tap
//   recipeWindow->Create(kitchenRow);     // the restaurant's go button

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/user_tables.h"
#include "town/recipe_item.h"

class BuyCheckWindow;
class FurnitureManager;

class RecipeWindow : public engine::Behaviour {
 public:
  static constexpr float distanceY = 140;  // row spacing
  // Seconds of a timer one diamond shortens.
  static constexpr int NotEnoughTimeRateCooking = 600, NotEnoughTimeRateEat = 300,
                       NotEnoughTimeRateClean = 120;

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow, animalSelectWindow, confirmationMessageWindow,
      chargeMessageWindow;
  engine::Ref<RecipeItem> recipeItemBase;
  engine::Ref<engine::ui::SpriteWidget> createFoodSprite, workHamsterSprite, babyIcon;
  engine::Ref<engine::ui::Label> createFoodNameLabel;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<engine::Camera> fieldCamera;
  engine::Ref<engine::ui::Grid> scrollGrid;          // the pet buttons' grid
  engine::Ref<engine::ui::ScrollView> uIScrollView;  // holds the rows
  // The pet button template and the copies made so far (their objects; the
  // buttons are the pets').
  engine::Ref<engine::GameObject> careSelectButtonBase;
  std::vector<engine::Ref<engine::GameObject>> careSelectButtonList;
  // Shows one pressable button per pet (a cooking pet locked); each press
  // calls SelectAnimal.
  std::function<void(RecipeWindow&, const std::vector<Tbl_User_Item>& pets)> showPets;

  // ---- state
  std::vector<engine::Ref<RecipeItem>> recipeItemList;
  engine::Ref<FurnitureManager> selectKitchen;
  engine::Ref<RecipeItem> currentRecipeItem;
  std::optional<Tbl_User_Item> selectAnimal;

  // The first kitchen of the row's building; none: the window stays shut.
  void Create(const Tbl_User_Item& kitchen);
  // The kitchen's recipes; none: the first idle kitchen with a record.
  void Create(FurnitureManager* kitchen);
  // The camera onto the first idle kitchen of the building, which becomes
  // the touched building.
  void MoveCamera(int buildingId);
  void SetCreateFood(RecipeItem* row);
  void SetAnimalInfo();
  void SelectAnimal(const Tbl_User_Item& pet);
  // The confirmation's OK: starts when the coins cover the price.
  void CheckMaterial();
  void StartCreateFood();
  void Close();

  const engine::MethodTable* GetMethods() const override;

 private:
  RecipeItem* Row(size_t i);
  void Place(RecipeItem* row, size_t k);
};
