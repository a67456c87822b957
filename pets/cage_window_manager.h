#pragma once
// The window hub of the house and the town: the scene's big windows, opened
// on request, most through the static openers so any part of the town can
// reach them. Before the building shop or the item box opens it ends what
// the player is doing with buildings and floors. It starts the house music
// and, on a visit, hides the controls of the own town.
//
//   CageWindowManager::OpenCareSelectWindow(2);   // nothing without a hub
//   if (CageWindowManager* hub = CageWindowManager::Instance()) hub->OpenShopWindow();

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "shop/buy_diamond_window.h"
#include "state/user_tables.h"
#include "town/city_level_up_manager.h"

class ShopWindow;
class BoxWindow;
class RecipeWindow;
class MessageWindow;
class AnimalSelectWindow;
class BuyCheckWindow;
class ShorterWorkingWindow;
class ReviewWindow;
class OrderManager;
class CareSelectWindow;
class CatInfoWindow;
class EmergencyOrderManager;

class CageWindowManager : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<ShopWindow> shopWindow;
  engine::Ref<BoxWindow> boxWindow;
  engine::Ref<RecipeWindow> recipeWindow;
  engine::Ref<MessageWindow> coinShopWindow, diamondShopWindow, noLifeWindow;
  engine::Ref<AnimalSelectWindow> animalSelectWindow;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<CityLevelUpManager> cityLevelUpManager;
  engine::Ref<ShorterWorkingWindow> shorterWorkingWindow;
  engine::Ref<ReviewWindow> reviewWindow;
  engine::Ref<OrderManager> orderManager;
  engine::Ref<CareSelectWindow> careSelectWindow;
  engine::Ref<CatInfoWindow> catInfoWindow;
  engine::Ref<EmergencyOrderManager> emergencyOrderManager;
  // Hidden at start while a friend's town is visited.
  std::vector<engine::Ref<engine::GameObject>> visitHideList;

  // The latest hub that woke, or none.
  static CageWindowManager* Instance();

  // Refused while a building from the box is placed; else ends the move
  // first and opens the shop with fresh names.
  void OpenShopWindow();
  // Refused while a bought building is placed; else ends the move first.
  void OpenBoxWindow();
  // Refused while a building from the box or the shop is placed.
  void OpenOrderManager();
  void OpenCoinShopWindow();
  void OpenDiamondShopWindow();
  void OpenNoLifeWindow();
  void OpenMessageWindow(MessageWindow* window);
  // Refused during the town tutorial.
  void OpenAnimalSelectWindowWithSelectFavorite();
  // Visits the showroom of friends' floors (the friends screens set the step).
  void ClickShowroomButton();
  static std::function<void()>& VisitShowroomStep();

  // The static openers do nothing without a hub or without their window.
  static void OpenReviewWindow(const std::string& url, const std::string& message, bool harvest);
  static void OpenRecipeWindow(const Tbl_User_Item& kitchen);
  static void MoveRecipeCamera(int buildingId);
  static void OpenAnimalSelectWindow();
  static void OpenShopWindow(BuyDiamondWindow::Category category);
  static void OpenBoxWindow(int category, int itemId);
  static void OpenCareSelectWindow(int buildingCategory);
  static void MoveCareObject(int buildingCategory);
  static void OpenCatInfoWindow(int kind, int identity);
  // Opens the visiting pet's urgent order.
  static void OpenEmergencyOrderManager();
  // The town tutorial's hold on the windows: on, the building shop preset
  // to the table list with its list fixed and the recipe window's lists
  // fixed; off, the lists of the shop, the care choice and the recipe
  // window move again. Nothing without a hub.
  static void LockTutorialWindows(bool tutorial);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Ends the building move and the floor and album choices.
  static void CancelFirst();
};

// Fills the shell's and the dialogs' steps that the pets, the town and the
// visits answer: the visit flag, the town tutorial flag and the review prompt.
void RegisterPetAndTownLinks();
