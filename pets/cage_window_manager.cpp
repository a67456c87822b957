/*
 * Routes requests for the scene's big windows to the hub that woke last, and fills the hook tables
 * through which the shell, the post office and the pet icons reach the house and the town. A
 * button handler runs on a hub and uses that hub's own references, while a static opener first
 * looks up the current hub and passes its arguments to the window. Awake must run before the
 * static openers have any effect, and OnDestroy ends that. The hooks depend on no hub or house
 * being alive when they are registered, because the lookups happen when a hook is called.
 */
#include "pets/cage_window_manager.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/reset_static.h"
#include "pets/animal_select_window.h"
#include "pets/care_select_window.h"
#include "pets/cat_icon.h"
#include "pets/cat_info_window.h"
#include "pets/cat_select_window.h"
#include "pets/cat_status_window.h"
#include "pets/pet_window_links.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "shell/main_manager.h"
#include "shell/review_window.h"
#include "shell/shell_links.h"
#include "social/emergency_order_manager.h"
#include "social/social_links.h"
#include "social/visit_flags.h"
#include "state/record_links.h"
#include "town/album_floor_choice.h"
#include "town/box_window.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/extension_manager.h"
#include "town/order_manager.h"
#include "town/recipe_window.h"
#include "town/select_building.h"
#include "town/shop_window.h"

namespace {
// The showroom step sits beside the instance rather than inside the component, so it can be set
// before a hub wakes, and OnDestroy leaves it in place.
struct Hub {
  engine::Ref<CageWindowManager> instance;
  std::function<void()> visitShowroom;
};
Hub& H() {
  return ResetStatic<Hub>();
}
}  // namespace

CageWindowManager* CageWindowManager::Instance() {
  return H().instance.get();
}

// The building move, the floor choices and the album choice are shared state outside this hub, so
// they can be ended with no floor manager alive. The arrow belongs to a live ExtensionManager and
// needs the null check.
void CageWindowManager::CancelFirst() {
  SelectBuilding::BuindlingMoveCancelCode();
  ExtensionManager::SelectInterior() = false;
  ExtensionManager::IsRemoveFloorInterior() = false;
  AlbumFloorChoice::IsSelectingFloor() = false;
  if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(false);
}

void CageWindowManager::OpenShopWindow() {
  // This test has to come before CancelFirst, which would otherwise end the very placement that is
  // meant to block the shop. A placement begun from the shop passes the test and is ended by the
  // next line.
  if (SelectBuilding::PlacingFromBox()) return;
  CancelFirst();
  if (ShopWindow* shop = shopWindow.get()) {
    // The names are refreshed before the window is shown, and also when the shop has no message
    // window to open.
    shop->SetItemName();
    if (shop->messageWindow) shop->messageWindow->openFlag(true);
  }
}

void CageWindowManager::OpenBoxWindow() {
  // Mirror image of the shop's test: here a shop placement blocks, and one from the box is
  // cancelled.
  if (SelectBuilding::PlacingFromShop()) return;
  CancelFirst();
  if (boxWindow) boxWindow->Create();
}

void CageWindowManager::OpenOrderManager() {
  // Both kinds of placement block the orders, and CancelFirst is not called, so a floor or album
  // choice in progress stays as it is.
  if (!orderManager || SelectBuilding::PlacingFromBox() || SelectBuilding::PlacingFromShop())
    return;
  orderManager->Open();
}

void CageWindowManager::OpenCoinShopWindow() {
  OpenMessageWindow(coinShopWindow.get());
}

void CageWindowManager::OpenDiamondShopWindow() {
  OpenMessageWindow(diamondShopWindow.get());
}

void CageWindowManager::OpenNoLifeWindow() {
  OpenMessageWindow(noLifeWindow.get());
}

// Accepts null, so the three openers above can pass a reference the scene left empty without
// testing it first.
void CageWindowManager::OpenMessageWindow(MessageWindow* window) {
  if (window) window->openFlag(true);
}

void CageWindowManager::OpenAnimalSelectWindowWithSelectFavorite() {
  if (!animalSelectWindow || CityTutorial::Tutorial()) return;
  // The static opener works on the current hub, while the two settings below go to this hub's own
  // window. They reach the same window as long as this hub is the one Instance() returns.
  OpenAnimalSelectWindow();
  animalSelectWindow->autoClose = true;
  animalSelectWindow->ChangeSelectFavoriteMode(true);
}

void CageWindowManager::ClickShowroomButton() {
  // An empty std::function tests false, so the button does nothing until a step is set; calling an
  // empty one would throw.
  if (auto& visit = VisitShowroomStep()) visit();
}

std::function<void()>& CageWindowManager::VisitShowroomStep() {
  return H().visitShowroom;
}

void CageWindowManager::OpenReviewWindow(const std::string& url, const std::string& message,
                                         bool harvest) {
  CageWindowManager* hub = Instance();
  if (hub && hub->reviewWindow) hub->reviewWindow->OpenReviewWindow(url, message, harvest);
}

void CageWindowManager::OpenRecipeWindow(const Tbl_User_Item& kitchen) {
  CageWindowManager* hub = Instance();
  if (hub && hub->recipeWindow) hub->recipeWindow->Create(kitchen);
}

void CageWindowManager::MoveRecipeCamera(int buildingId) {
  CageWindowManager* hub = Instance();
  if (hub && hub->recipeWindow) hub->recipeWindow->MoveCamera(buildingId);
}

void CageWindowManager::OpenAnimalSelectWindow() {
  CageWindowManager* hub = Instance();
  if (hub && hub->animalSelectWindow) hub->animalSelectWindow->Open();
}

// Unlike the button's overload, this one neither tests for a placement nor calls CancelFirst
// itself; it hands the category to the shop as a plain int tab value.
void CageWindowManager::OpenShopWindow(BuyDiamondWindow::Category category) {
  CageWindowManager* hub = Instance();
  if (hub && hub->shopWindow) hub->shopWindow->SetTabOpenCity(static_cast<int>(category));
}

void CageWindowManager::OpenBoxWindow(int category, int itemId) {
  CageWindowManager* hub = Instance();
  if (hub && hub->boxWindow) hub->boxWindow->SetTab(category, itemId);
}

void CageWindowManager::OpenCareSelectWindow(int buildingCategory) {
  CageWindowManager* hub = Instance();
  if (hub && hub->careSelectWindow) hub->careSelectWindow->Open(buildingCategory);
}

void CageWindowManager::MoveCareObject(int buildingCategory) {
  CageWindowManager* hub = Instance();
  if (hub && hub->careSelectWindow) hub->careSelectWindow->MoveCamera(buildingCategory);
}

void CageWindowManager::OpenCatInfoWindow(int kind, int identity) {
  CageWindowManager* hub = Instance();
  if (hub && hub->catInfoWindow) hub->catInfoWindow->Open(kind, identity);
}

void CageWindowManager::OpenEmergencyOrderManager() {
  CageWindowManager* hub = Instance();
  if (hub && hub->emergencyOrderManager) hub->emergencyOrderManager->OpenEmergencyOrder();
}

namespace {
void Scrolls(engine::ui::ScrollView* view, bool on) {
  if (view) view->set_enabled(on);
}
}  // namespace

// The flag is inverted for scrolling: LockTutorialWindows(true) passes false to Scrolls, which
// disables the list, and false passes true.
void CageWindowManager::LockTutorialWindows(bool tutorial) {
  CageWindowManager* hub = Instance();
  if (!hub) return;
  if (ShopWindow* shop = hub->shopWindow.get()) {
    // The preset is written only when the lock goes on. Releasing it frees the list but leaves the
    // chosen tab and category as they are.
    if (tutorial) {
      shop->recipeFlag = false;
      shop->buildingFlag = true;
      shop->baseCategory = int(BuyDiamondWindow::Category::Table);
      shop->selectTab = 1;
    }
    Scrolls(shop->uIScrollView.get(), !tutorial);
  }
  if (RecipeWindow* recipes = hub->recipeWindow.get()) {
    Scrolls(recipes->uIScrollView.get(), !tutorial);
    // The pets' grid scrolls only where the scene puts it in a scroll view.
    if (recipes->scrollGrid)
      Scrolls(recipes->scrollGrid->gameObject()->GetComponentInParent<engine::ui::ScrollView>(),
              !tutorial);
  }
  // The care list is handled on release only; turning the lock on does not touch it here.
  if (!tutorial && hub->careSelectWindow) Scrolls(hub->careSelectWindow->uIScrollView.get(), true);
}

void CageWindowManager::Awake() {
  H().instance = this;
  // OpenReviewWindow is static, so its plain address fits the callback, and the hub is looked up
  // at the moment the prompt is wanted.
  if (CityLevelUpManager* l = cityLevelUpManager.get()) l->openReviewWindow = &OpenReviewWindow;
}

void CageWindowManager::Start() {
  if (MainManager* manager = MainManager::instance())
    manager->SetBGM(MainManager::BgmType::BgmCage);
  // Everything below applies to visits only. The list is walked once at start, and empty entries
  // are skipped.
  if (!PostManager::VisitMode()) return;
  for (const auto& go : visitHideList)
    if (go) go->SetActive(false);
}

void CageWindowManager::OnDestroy() {
  // A newer hub may already have registered itself. If A wakes, then B, and A is destroyed
  // afterwards, the instance is still B and must not be cleared.
  if (Instance() == this) H().instance = nullptr;
}

const engine::MethodTable* CageWindowManager::GetMethods() const {
  using W = CageWindowManager;
  // Built on the first call and shared by all hubs, with the base class's table as its parent. The
  // casts on the first two entries pick the overload without arguments, since the bare name would
  // be ambiguous.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenShopWindow", static_cast<void (W::*)()>(&W::OpenShopWindow)),
          engine::Method("OpenBoxWindow", static_cast<void (W::*)()>(&W::OpenBoxWindow)),
          engine::Method("OpenOrderManager", &W::OpenOrderManager),
          engine::Method("OpenCoinShopWindow", &W::OpenCoinShopWindow),
          engine::Method("OpenDiamondShopWindow", &W::OpenDiamondShopWindow),
          engine::Method("OpenNoLifeWindow", &W::OpenNoLifeWindow),
          engine::Method("OpenAnimalSelectWindowWithSelectFavorite",
                         &W::OpenAnimalSelectWindowWithSelectFavorite),
          engine::Method("ClickShowroomButton", &W::ClickShowroomButton),
      });
  return &table;
}

// Run this before anything relies on these hooks. The lambdas capture nothing, so they hold no
// pointer to a house or floor manager that a scene change could leave dangling.
void RegisterPetAndTownLinks() {
  shell_links::Hooks().visitMode = [] { return PostManager::VisitMode(); };
  dialog_links::Hooks().cityTutorial = [] { return CityTutorial::Tutorial(); };
  CityTutorial::links().lockWindows = &CageWindowManager::LockTutorialWindows;
  // This only raises a flag and opens no window itself.
  dialog_links::Hooks().catSelectOpen = [] { CatSelectWindow::CatSelectOpenFlag() = true; };
  record_links::Hooks().openReviewWindow = &CageWindowManager::OpenReviewWindow;
  header_links::Steps& bar = header_links::Hooks();
  bar.cageCatNum = [] { return CageManager::catNum(); };
  bar.checkNewHamster = [] { return CatSelectWindow::CheckNewHamster(); };
  bar.catTutorialFlag = [] { return CageManager::CatTutorialFlag(); };
  // The post office and the visiting pet's order reach the town and the house.
  social_links::Steps& social = social_links::Hooks();
  // The two enums are converted through int, so their values must stay numerically aligned: value
  // 1 on the social side arrives as value 1 in the tutorial. Reordering one of them alone would
  // silently select another paper.
  social.paperFlag = [](social_links::PaperTutorialType type) {
    return CityTutorial::GetPaperFlag(CityTutorial::PaperTutorialType(int(type)));
  };
  social.openPaperTutorial = [](social_links::PaperTutorialType type) {
    CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType(int(type)));
  };
  social.setFloorArrow = [](bool show) {
    if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(show);
  };
  social.tableNum = [] { return CreateFurniture::TableNum(); };
  // With no house alive the visiting pet is simply not created; the request is not kept for later.
  social.createVisitorCat = [](int kind, const std::string& ownerName) {
    if (CageManager* house = CageManager::Instance()) house->CreateVisitorCat(kind, ownerName);
  };
  social.deleteVisitorCat = [] {
    if (CageManager* house = CageManager::Instance()) house->DeleteVisitorCat();
  };
  // The pet icons reach the house and its list through the live house.
  pet_window_links::Steps& icons = pet_window_links::Hooks();
  // Returns false both when there is no house and when the house turns the change down. The check
  // marks are redrawn only after a successful change.
  icons.changeCatAtlas = [](int kind, int identity, float scale) {
    CageManager* house = CageManager::Instance();
    if (!house || !house->ChangeCatAtlas(kind, identity, scale)) return false;
    // The list's check marks show who lives in the house now.
    if (house->catSelectWindow) house->catSelectWindow->SetCheckMark();
    return true;
  };
  icons.openNotice = [](const std::string& text, bool buy) {
    if (CageManager* house = CageManager::Instance()) house->DispCatOpenDescription(text, buy);
  };
  icons.setNewFlag = [](int index) {
    if (CageManager* house = CageManager::Instance())
      if (house->catSelectWindow) house->catSelectWindow->SetNewFlag(index);
  };
  // Without a house or its list the scale is 0, so callers must be able to take a zero.
  icons.pulsingHeartScale = [] {
    CageManager* house = CageManager::Instance();
    return house && house->catSelectWindow ? house->catSelectWindow->heartScale.x : 0.0f;
  };
  // Each link is tested before the next is followed, so a missing house, status window or message
  // window counts as closed.
  icons.statusWindowOpen = [] {
    CageManager* house = CageManager::Instance();
    return house && house->catStatusWindow && house->catStatusWindow->messageWindow &&
           house->catStatusWindow->messageWindow->IsOpen();
  };
}
