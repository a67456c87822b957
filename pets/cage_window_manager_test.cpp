// The window hub: its openers with their guards, the cancel-first step, the
// review prompt through the record's step, the music and the visit's hidden
// controls; the care choice with its buttons; the pet atlases by kind.

#include "pets/cage_window_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/ui/ui_root.h"
#include "pets/animal_select_window.h"
#include "pets/care_select_window.h"
#include "pets/cat_info_window.h"
#include "pets/house_fixture.h"
#include "shell/cat_atlas_list.h"
#include "shell/review_window.h"
#include "social/emergency_order_manager.h"
#include "social/social_links.h"
#include "social/visit_flags.h"
#include "state/record_links.h"
#include "town/album_floor_choice.h"
#include "town/box_item.h"
#include "town/box_window.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"
#include "town/order_manager.h"
#include "town/recipe_window.h"
#include "town/select_building.h"
#include "town/shop_window.h"
#include "town/stationary_move.h"
#include "town/tab_item.h"

namespace {

// Base for the hub tests. Its pointers stay null until MakeHub runs, and a test may leave MakeHub
// out to see how the static openers behave when no hub exists.
class CageWindowManagerTest : public HouseTest {
 protected:
  // A hub with every window the openers reach, awake but not started.
  void MakeHub() {
    // The batch lives until MakeHub returns, so every reference below is set while it is still
    // open.
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("Hub");
    hub = go->AddComponent<CageWindowManager>();
    shop = engine::GameObject::Create("Shop")->AddComponent<ShopWindow>();
    shop->messageWindow = AddWindow(false);
    // The shop gets one tab only, for Table, so a test that opens the shop on a category has to
    // ask for that one.
    auto* tableTab = engine::GameObject::Create("Tab")->AddComponent<TabItem>();
    tableTab->category = int(BuyDiamondWindow::Category::Table);
    tableTab->shopWindow = shop;
    shop->tabItemList.emplace_back(tableTab);
    hub->shopWindow = shop;
    {
      auto* boxBody = engine::GameObject::Create("Box");
      boxBody->SetActive(false);  // built on first opening
      box = boxBody->AddComponent<BoxWindow>();
      box->messageWindow = AddWindow(false);
    }
    hub->boxWindow = box;
    recipe = go->AddComponent<RecipeWindow>();
    hub->recipeWindow = recipe;
    animals = go->AddComponent<AnimalSelectWindow>();
    hub->animalSelectWindow = animals;
    orders = go->AddComponent<OrderManager>();
    orders->orderWindow = AddWindow(false);
    hub->orderManager = orders;
    review = go->AddComponent<ReviewWindow>();
    review->messageWindow = AddWindow(false);
    hub->reviewWindow = review;
    hub->coinShopWindow = AddWindow(false);
    hub->noLifeWindow = AddWindow(false);
  }

  // Plain pointers into the scene, filled by MakeHub. A second MakeHub overwrites them and leaves
  // the earlier objects alone, so a test that loops has to destroy the old hub itself.
  CageWindowManager* hub = nullptr;
  ShopWindow* shop = nullptr;
  BoxWindow* box = nullptr;
  RecipeWindow* recipe = nullptr;
  AnimalSelectWindow* animals = nullptr;
  OrderManager* orders = nullptr;
  ReviewWindow* review = nullptr;
};

// No hub is made, so each static call has to return without touching one. The last check also
// shows that none of the calls creates a hub on demand.
TEST_F(CageWindowManagerTest, StaticOpenersDoNothingWithoutHub) {
  CageWindowManager::OpenRecipeWindow(Tbl_User_Item());
  CageWindowManager::MoveRecipeCamera(1);
  CageWindowManager::OpenAnimalSelectWindow();
  CageWindowManager::OpenShopWindow(BuyDiamondWindow::Category::Kitchen);
  CageWindowManager::OpenBoxWindow(2, 13);
  CageWindowManager::OpenCareSelectWindow(2);
  CageWindowManager::MoveCareObject(2);
  CageWindowManager::OpenCatInfoWindow(1, 0);
  CageWindowManager::OpenReviewWindow("u", "m", true);
  CageWindowManager::OpenEmergencyOrderManager();
  EXPECT_FALSE(EmergencyOrderManager::IsCheck());
  EXPECT_EQ(CageWindowManager::Instance(), nullptr);
}

// Follows each static opener through the hub to the field it changes in the target window, then
// takes windows away to show that the same calls turn into no-ops.
TEST_F(CageWindowManagerTest, StaticOpenersReachTheirWindows) {
  MakeHub();
  // Kitchens of buildings 3 and 5; the recipe window takes the row's one.
  engine::Ref<FurnitureManager> kitchens[2];
  for (int i = 0; i < 2; ++i) {
    kitchens[i] = engine::GameObject::Create("Kitchen")->AddComponent<FurnitureManager>();
    kitchens[i]->buildingCategory = ORMAccessMst::BuildingCategory::kitchen;
    // Gives 3 for the first and 5 for the second. Neither equals its list index, 0 or 1, so a
    // lookup that confused index and number would fail here.
    kitchens[i]->itemNo = 3 + 2 * i;
    CreateFurniture::kitchenList().push_back(kitchens[i]);
  }
  Tbl_User_Item kitchen;
  kitchen.item_id = 3;
  CageWindowManager::OpenRecipeWindow(kitchen);
  EXPECT_EQ(recipe->selectKitchen.get(), kitchens[0].get());
  // The number 5 matches the second kitchen, and the call leaves that building in
  // touchEventDownFurniture, where the effect can be checked without a camera.
  CageWindowManager::MoveRecipeCamera(5);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(), kitchens[1].get());
  CageWindowManager::OpenShopWindow(BuyDiamondWindow::Category::Table);
  // 43 is the number of the Table category; the same number is passed to the box further down.
  EXPECT_EQ(shop->baseCategory, 43);
  EXPECT_TRUE(shop->messageWindow->openFlag());
  CageWindowManager::OpenBoxWindow(2, 13);
  EXPECT_EQ(box->baseType, 0) << "2 is no purchase category: nothing";
  EXPECT_FALSE(box->messageWindow->openFlag());
  // The box keeps its own type numbers, so category 43 has to come out as BoxWindow's Table type,
  // while 13 passes through unchanged as the tab.
  CageWindowManager::OpenBoxWindow(43, 13);
  EXPECT_EQ(box->baseType, int(BoxWindow::Type::Table));
  EXPECT_EQ(box->selectTab, 13);
  EXPECT_TRUE(box->messageWindow->openFlag());
  CageWindowManager::OpenAnimalSelectWindow();
  EXPECT_TRUE(animals->create);
  CageWindowManager::OpenEmergencyOrderManager();  // no order window: nothing
  EXPECT_FALSE(EmergencyOrderManager::IsCheck());
  // Added only after the first call, so the same opener is seen both without and with its target.
  hub->emergencyOrderManager = hub->gameObject()->AddComponent<EmergencyOrderManager>();
  CageWindowManager::OpenEmergencyOrderManager();
  EXPECT_TRUE(EmergencyOrderManager::IsCheck());
  // The missing windows are passed over.
  hub->recipeWindow = nullptr;
  // The first call left kitchens[0] here. Without this reset the check below would fail even
  // though the opener did nothing.
  recipe->selectKitchen = nullptr;
  CageWindowManager::OpenRecipeWindow(kitchen);
  EXPECT_FALSE(recipe->selectKitchen);
  // Nothing is checked after this call; it only has to return.
  hub->OpenDiamondShopWindow();
  hub->OpenNoLifeWindow();
  EXPECT_TRUE(hub->noLifeWindow->openFlag());
}

// The record side knows no window and calls through a hook. RegisterPetAndTownLinks has to come
// first, because it fills the hook that leads to the hub.
TEST_F(CageWindowManagerTest, RecordReviewStepOpensTheHubsReviewWindow) {
  RegisterPetAndTownLinks();
  MakeHub();
  Step();
  record_links::Hooks().openReviewWindow("https://store/review", "Like it?", true);
  EXPECT_EQ(review->url, "https://store/review");
  EXPECT_TRUE(review->harvest);
  EXPECT_TRUE(review->messageWindow->openFlag());
  hub->reviewWindow = nullptr;  // no window: nothing
  record_links::Hooks().openReviewWindow("other", "", false);
  // The url of the first call is still there, so the second call never reached the window.
  EXPECT_EQ(review->url, "https://store/review");
}

// Opening the shop or the box must first end a running floor or album choice. Each opener gets its
// own pass, since one clearing the flags says nothing about the other.
TEST_F(CageWindowManagerTest, ShopAndBoxCancelTheFloorAndAlbumChoicesFirst) {
  MakeHub();
  Step();
  for (bool shopFirst : {true, false}) {
    // The flags are static and the opener clears them, so they are raised anew in each pass.
    // Raised only once, the box pass would find them false already and prove nothing.
    ExtensionManager::SelectInterior() = true;
    ExtensionManager::IsRemoveFloorInterior() = true;
    AlbumFloorChoice::IsSelectingFloor() = true;
    if (shopFirst)
      hub->OpenShopWindow();
    else
      hub->OpenBoxWindow();
    EXPECT_FALSE(ExtensionManager::SelectInterior());
    EXPECT_FALSE(ExtensionManager::IsRemoveFloorInterior());
    EXPECT_FALSE(AlbumFloorChoice::IsSelectingFloor());
  }
  EXPECT_TRUE(shop->messageWindow->openFlag());
  EXPECT_TRUE(box->messageWindow->openFlag());
  // No building is held here, so the order board opens even though the shop and the box are both
  // still open.
  hub->OpenOrderManager();
  EXPECT_TRUE(orders->orderWindow->IsOpen());
}

// A building held in move mode, bought in the shop or taken from the box.
StationaryMove* HoldNew(bool fromShop) {
  // Exactly one of shopItem and boxItem is set, and apart from the object's name that is the whole
  // difference between the two origins. The building is not held yet: the caller has to call
  // SetStationary on the result.
  engine::CreationBatch batch;
  auto* go = engine::GameObject::Create(fromShop ? "Bought" : "FromBox");
  auto* move = go->AddComponent<StationaryMove>();
  if (fromShop)
    move->shopItem = go->AddComponent<ShopItem>();
  else
    move->boxItem = go->AddComponent<BoxItem>();
  return move;
}

// Covers all four pairs of origin and opened window. A window opens exactly when the held building
// came from it, that is when fromShop equals openShop; otherwise it stays shut and the placement
// goes on.
TEST_F(CageWindowManagerTest, ShopAndBoxRefuseTheOtherOnesPlacementAndCancelTheirOwn) {
  MakeHub();
  Step();
  struct Case {
    bool fromShop, openShop, opens;
  } cases[] = {
      {false, true, false},  // the shop while placing from the box
      {true, true, true},    // the shop while placing a bought one: cancelled first
      {true, false, false},  // the box while placing a bought one
      {false, false, true},  // the box while placing from the box: cancelled first
  };
  for (const Case& c : cases) {
    StationaryMove* move = HoldNew(c.fromShop);
    move->SetStationary();
    // Read before the opener runs, because a cancel takes the move away. Afterwards the pointer is
    // only compared with null to tell a bought building from a boxed one, and is not followed.
    ShopItem* entry = move->shopItem.get();
    if (entry) entry->shopWindow = shop;
    shop->transform().set_localPosition({-2000, 0, 0});  // out of sight while placing
    // Both windows are closed again in every pass. The second case leaves the shop open, so
    // without this a later openFlag could be left over from an earlier case.
    shop->messageWindow->Close();
    box->messageWindow->Close();
    if (c.openShop)
      hub->OpenShopWindow();
    else
      hub->OpenBoxWindow();
    const bool opened = (c.openShop ? shop->messageWindow : box->messageWindow)->openFlag();
    EXPECT_EQ(opened, c.opens) << c.fromShop << c.openShop;
    // A cancelled move is gone; a refused one stays held.
    EXPECT_EQ(StationaryMove::NowStationaryMove().get() == nullptr, c.opens);
    if (c.opens) {
      if (entry) {
        // The shop was put at x -2000 above, so 0 can only come from the cancel that ran inside
        // the opener.
        EXPECT_FLOAT_EQ(shop->transform().localPosition().x, 0) << "the cancel brings it back";
      }
    } else {
      // A refused placement stays held, so it is let go by hand and the next case starts with
      // nothing held.
      StationaryMove::NowStationaryMove() = nullptr;
    }
    Step();
  }
}

// The order board differs from the shop and the box: it has no placement of its own to cancel, so
// it stays shut for both origins.
TEST_F(CageWindowManagerTest, OrderBoardWaitsForAnyPlacement) {
  MakeHub();
  Step();
  for (bool fromShop : {true, false}) {
    HoldNew(fromShop)->SetStationary();
    hub->OpenOrderManager();
    EXPECT_FALSE(orders->orderWindow->IsOpen()) << fromShop;
    // Without this the last building would still be held after the loop, and the final opening
    // would be refused as well.
    StationaryMove::NowStationaryMove() = nullptr;
  }
  hub->OpenOrderManager();
  EXPECT_TRUE(orders->orderWindow->IsOpen());
}

// While the tutorial flag is up the call leaves the pet window untouched. The same call after the
// flag drops sets create, autoClose and selectFavorite together.
TEST_F(CageWindowManagerTest, FavouriteChoiceWaitsForTheTownTutorial) {
  MakeHub();
  CityTutorial::Tutorial() = true;
  hub->OpenAnimalSelectWindowWithSelectFavorite();
  EXPECT_FALSE(animals->create);
  CityTutorial::Tutorial() = false;
  hub->OpenAnimalSelectWindowWithSelectFavorite();
  EXPECT_TRUE(animals->create);
  EXPECT_TRUE(animals->autoClose);
  EXPECT_TRUE(animals->selectFavorite);
}

// Runs once at home and once on a visit. The music must change in both, while the listed controls
// disappear only on the visit.
TEST_F(CageWindowManagerTest, StartPlaysHouseMusicAndHidesOwnControlsOnAVisit) {
  for (bool visit : {false, true}) {
    PostManager::VisitMode() = visit;
    // Starts from another track, so finding the cage track after the step shows that the hub
    // changed it.
    manager->SetBGM(MainManager::BgmType::BgmGame);
    MakeHub();
    auto* control = engine::GameObject::Create("FooterButton");
    // The list is filled before Step, because the hub's Start goes through it there.
    hub->visitHideList.emplace_back(control);
    hub->visitHideList.emplace_back(nullptr);  // a removed control is passed over
    Step();
    EXPECT_EQ(manager->bgm.get(), manager->bgmList[int(MainManager::BgmType::BgmCage)].get());
    // At home visit is false and the control must stay active; on a visit it must be inactive.
    EXPECT_EQ(control->activeSelf(), !visit) << visit;
    // The old hub has to be gone before the next pass makes its own. The step after it lets the
    // destruction take effect.
    engine::Destroy(hub->gameObject());
    Step();
  }
}

// The first click comes before a step is set and must do nothing. The count of 1 at the end shows
// that this click was not kept and run later.
TEST_F(CageWindowManagerTest, ShowroomButtonRunsTheFriendsStep) {
  MakeHub();
  int visits = 0;
  hub->ClickShowroomButton();
  CageWindowManager::VisitShowroomStep() = [&] { ++visits; };
  hub->ClickShowroomButton();
  EXPECT_EQ(visits, 1);
}

// ---- care choice

class CareSelectTest : public CageWindowManagerTest {
 protected:
  // Builds the window with one template button, from which the window clones a button per pet when
  // it opens.
  void MakeChoice() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("CareSelectWindow");
    choice = go->AddComponent<CareSelectWindow>();
    // The root is an object of its own and not the window's, so hiding it leaves the window
    // component active.
    choice->activeFalseObject = engine::GameObject::Create("Root");
    choice->animalSelectWindow = AddWindow(false);
    choice->confirmationWindow = AddWindow(false);
    auto* grid = engine::GameObject::Create("Grid");
    choice->scrollGrid = grid->AddComponent<engine::ui::Grid>();
    choice->buildingSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(go, "Building");
    // Clones are placed under the template's parent, so the template has to sit inside the grid
    // for them to be laid out there.
    auto* b = engine::GameObject::Create("CareSelectButton", &grid->transform());
    // A scale other than 1 makes the reset visible: a clone must end at 1 and not inherit 2.
    b->transform().set_localScale({2, 2, 1});
    auto* button = b->AddComponent<CareSelectButton>();
    button->catSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(b, "Icon");
    // The parts hang below the button, so cloning it copies them too and OnCloned can point each
    // copy at its own parts.
    button->orderFlag = engine::GameObject::Create("Order", &b->transform());
    button->lockObject = engine::GameObject::Create("Lock", &b->transform());
    button->babyIcon = engine::ui::AddChild<engine::ui::SpriteWidget>(b, "Baby");
    button->buttonCollider = b->AddComponent<engine::BoxCollider2D>();
    choice->careSelectButtonBase = button;
  }
  // Button i of the choice.
  CareSelectButton* Button(std::size_t i) { return choice->careSelectButtonList.at(i).get(); }
  // The shown button of a pet kind, or none.
  CareSelectButton* Of(int kind) {
    // Hidden buttons are skipped because they keep the row of the pet they last showed, so a match
    // on the kind alone could find a pet that is no longer listed.
    for (const auto& b : choice->careSelectButtonList)
      if (b && b->gameObject()->activeSelf() && b->catData.item_id == kind) return b.get();
    return nullptr;
  }
  // SetInfo of the window reads the five parameters back as state02 to state06, in the order kind,
  // task, target, need, progress.
  void AddOrder(int kind, int task, int target, int need, int progress) {
    access->InsertDataItem(ORMAccess::CategoryType::Order, 1, 0, 0, kind, task, target, need,
                           progress, 0, 0, 0, 0, std::nullopt);
  }

  CareSelectWindow* choice = nullptr;
};

// A kitchen-category building of the town of a master category with its
// timer: `making` a dish, `rest` seconds left.
FurnitureManager* Kitchen(int category, int making, float rest, engine::Vector3 at) {
  auto* go = engine::GameObject::Create("Kitchen");
  go->transform().set_position(at);
  auto* k = go->AddComponent<FurnitureManager>();
  Mst_Building row;
  // The id follows from the category, so category 7 gives 107 and the sprite name building_107.
  row.id = 100 + category;
  row.category = category;
  k->mstBuilding = row;
  // The window reads only the dish and the rest time from this item: both must be 0 for the
  // building to count as idle.
  k->buildingItem = std::make_shared<SaveData::BuildingItem>(ORMAccess::CategoryType::Kitchen,
                                                             row.id, 0, rest, making, 0, 0);
  // Appended in call order. The tests for the first idle building and for the camera target depend
  // on that order.
  CreateFurniture::kitchenList().emplace_back(k);
  return k;
}

// Start hides the template as well as the root, since the template sits in the grid and would
// otherwise show as one button too many.
TEST_F(CareSelectTest, StartHidesTheWindowAndTemplate) {
  MakeChoice();
  Step();
  EXPECT_EQ(CareSelectWindow::Instance(), choice);
  EXPECT_FALSE(choice->activeFalseObject->activeSelf());
  EXPECT_FALSE(choice->careSelectButtonBase->gameObject()->activeSelf());
}

// Two pets of the house with opposite marks: pet 1 is free and has an open order, pet 2 cooks and
// has none that counts. Pet 3 must not get a button at all.
TEST_F(CareSelectTest, OneButtonPerHousePetLockedWhileItCooksAndMarkedByItsOrder) {
  Capacity(1);  // pets over the capacity are listed too
  AddPet(1);
  AddPet(2);
  AddPet(3, 1);  // another house: not listed
  // Kitchen 1 makes dish 5 with 60 seconds left and pet 2 as its cook. CheckRunKitchen finds this
  // and pet 2's button is locked.
  owner->AddBuildingItem(ORMAccess::CategoryType::Kitchen, 1, 0, 60, 5, 2, 0);
  AddOrder(1, CareSelectWindow::CareTask, 6, 3, 1);  // open: marked
  AddOrder(2, CareSelectWindow::CareTask, 6, 3, 3);  // done: no mark
  AddOrder(2, 2, 6, 3, 0);                           // another task: no mark
  MakeChoice();
  Step();
  FurnitureManager* kitchen = Kitchen(6, 0, 0, {});
  // Passing the building itself skips the search for an idle one. Its category 6 is what the
  // orders above have as their target.
  choice->Open(kitchen);
  EXPECT_TRUE(choice->activeFalseObject->activeSelf());
  EXPECT_TRUE(choice->animalSelectWindow->openFlag());
  ASSERT_EQ(choice->careSelectButtonList.size(), 2u);
  CareSelectButton* one = Of(1);
  CareSelectButton* two = Of(2);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->catSprite->spriteName(), "chara_1_1");
  EXPECT_EQ(two->catSprite->spriteName(), "chara_2_1");
  EXPECT_EQ(one->transform().localScale().x, 1);
  EXPECT_TRUE(one->orderFlag->activeSelf());
  EXPECT_FALSE(two->orderFlag->activeSelf());
  EXPECT_FALSE(one->lockObject->activeSelf());
  EXPECT_TRUE(one->buttonCollider->enabled());
  EXPECT_TRUE(two->lockObject->activeSelf());  // cooks in kitchen 1
  EXPECT_FALSE(two->buttonCollider->enabled());

  // A click chooses the pet and asks for confirmation; yes closes both.
  one->Click();
  // The row travels from the button's catData through clickAction to SelectCat, which stores it
  // and then opens the confirmation.
  EXPECT_EQ(choice->selectCat.item_id, 1);
  EXPECT_TRUE(choice->confirmationWindow->openFlag());
  choice->StartCare();
  EXPECT_FALSE(choice->animalSelectWindow->openFlag());
  EXPECT_FALSE(choice->confirmationWindow->openFlag());
  // Closing the dialogs must not clear the choice, because selectCat is the only result the window
  // leaves behind.
  EXPECT_EQ(choice->selectCat.item_id, 1);
  // StartCare closes just the two dialogs; the root stays visible until this separate call.
  choice->CloseFinish();
  EXPECT_FALSE(choice->activeFalseObject->activeSelf());

  // With one pet fewer the second button is kept but hidden.
  owner->UpdateItemUseFlag(ORMAccess::CategoryType::Cat, 2, 0, ORMAccess::UseFlagType::Get);
  // Loads the pets again after the use flag changed, so that the next Open sees one pet fewer.
  owner->LoadUserCat();
  choice->Open(kitchen);
  // The list does not shrink. With one pet left, index 1 is surplus: its button is switched off
  // and kept for a later opening.
  ASSERT_EQ(choice->careSelectButtonList.size(), 2u);
  EXPECT_TRUE(Of(1));
  EXPECT_FALSE(Of(2));
  EXPECT_FALSE(Button(1)->gameObject()->activeSelf());
}

// Works on the template directly, without opening the window. Size 0 hides the mark, 1 shows the
// small one at full icon scale, and 2 shows the larger one with the icon shrunk to 0.7.
TEST_F(CareSelectTest, NurseryMarkBySize) {
  MakeChoice();
  Step();
  struct Case {
    int size;
    bool shown;
    const char* sprite;
    float scale;
  } cases[] = {{0, false, "", 1}, {1, true, "BabyRoom_Icon2", 1}, {2, true, "BabyRoom_Icon", 0.7f}};
  CareSelectButton* button = choice->careSelectButtonBase.get();
  for (const Case& c : cases) {
    Tbl_User_Item pet;
    pet.item_id = 4;
    pet.state05 = c.size;
    // Cleared in each pass, so a name left by the previous size cannot pass for one set now.
    button->babyIcon->set_spriteName("");
    button->SetInfo(pet, false);
    EXPECT_EQ(button->babyIcon->gameObject()->activeSelf(), c.shown) << c.size;
    EXPECT_EQ(button->babyIcon->spriteName(), c.sprite) << c.size;
    EXPECT_FLOAT_EQ(button->catSprite->transform().localScale().x, c.scale) << c.size;
  }
  // Without a nursery mark the icon keeps scale 1.
  button->babyIcon = nullptr;
  Tbl_User_Item big;
  // Size 5 would shrink the icon if there were a mark. The loop also left the icon at 0.7, so this
  // shows that each SetInfo sets the scale again.
  big.state05 = 5;
  button->SetInfo(big, true);
  EXPECT_FLOAT_EQ(button->catSprite->transform().localScale().x, 1);
  EXPECT_TRUE(button->orderFlag->activeSelf());
}

// Only the fourth building qualifies first: the others before it fail on category, dish and rest
// time in turn. The fifth is idle too but comes later in the list.
TEST_F(CareSelectTest, OpensOnTheFirstIdleBuildingOfTheCategory) {
  MakeChoice();
  auto* cam = engine::GameObject::Create("FieldCamera")->AddComponent<engine::Camera>();
  // The expected position below keeps this -10: the camera takes x and y from the building and not
  // its z of 0.
  cam->transform().set_position({0, 0, -10});
  choice->fieldCamera = cam;
  Step();
  Kitchen(5, 0, 0, {1, 1, 0});   // another category
  Kitchen(7, 3, 0, {2, 2, 0});   // cooking
  Kitchen(7, 0, 30, {3, 3, 0});  // resting
  FurnitureManager* idle = Kitchen(7, 0, 0, {4, 4, 0});
  Kitchen(7, 0, 0, {5, 5, 0});
  choice->Open(7);
  EXPECT_EQ(choice->furnitureManager.get(), idle);
  EXPECT_TRUE(choice->animalSelectWindow->openFlag());
  EXPECT_EQ(cam->transform().position(), (engine::Vector3{4, 4, -10}));
  EXPECT_EQ(choice->buildingSprite->atlas, "shop");
  EXPECT_EQ(choice->buildingSprite->spriteName(), "building_107");
}

// Opening and moving the camera use different tests. Open wants no dish and no rest time, while
// the camera settles for a building without a dish, so it can move where Open finds nothing.
TEST_F(CareSelectTest, NothingOpensWhenEveryBuildingOfTheCategoryWorks) {
  MakeChoice();
  auto* cam = engine::GameObject::Create("FieldCamera")->AddComponent<engine::Camera>();
  choice->fieldCamera = cam;
  MakeHub();
  hub->careSelectWindow = choice;
  Step();
  FurnitureManager* first = Kitchen(7, 3, 10, {2, 2, 0});
  Kitchen(7, 0, 30, {3, 3, 0});  // resting, but making nothing
  CageWindowManager::OpenCareSelectWindow(7);
  EXPECT_FALSE(choice->animalSelectWindow->openFlag());
  // The search ended without a match, so the window never took a building.
  EXPECT_FALSE(choice->furnitureManager);
  // The camera goes to the last that makes nothing; with all making, the first.
  CageWindowManager::MoveCareObject(7);
  // The first building is taken as a fallback, then the second replaces it because it makes
  // nothing, hence x 3.
  EXPECT_EQ(cam->transform().position().x, 3);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(),
            CreateFurniture::kitchenList()[1].get());
  // Now both make something, so nothing replaces the fallback and the camera returns to the first
  // building at x 2.
  CreateFurniture::kitchenList()[1]->buildingItem->createNo = 4;
  CageWindowManager::MoveCareObject(7);
  EXPECT_EQ(cam->transform().position().x, 2);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(), first);
  // No building of the category: nothing moves.
  FurnitureManager::touchEventDownFurniture() = nullptr;
  CageWindowManager::MoveCareObject(9);
  EXPECT_FALSE(FurnitureManager::touchEventDownFurniture());
}

// One order and one pet, opened for two buildings. The button is reused, so its mark must be
// worked out anew on each Open: category 8 misses the order's target 7, the next one meets it.
TEST_F(CareSelectTest, OrderMarkNeedsTheBuildingsCategory) {
  AddPet(1);
  AddOrder(1, CareSelectWindow::CareTask, 7, 3, 1);
  MakeChoice();
  Step();
  choice->Open(Kitchen(8, 0, 0, {}));
  EXPECT_FALSE(Of(1)->orderFlag->activeSelf());
  choice->Open(Kitchen(7, 0, 0, {}));
  EXPECT_TRUE(Of(1)->orderFlag->activeSelf());
}

// ---- pet atlases

TEST(CatAtlasListTest, GetAtlasByKind) {
  // With no atlases at all the lookup still has to return, without indexing the list.
  CatAtlasList none;
  EXPECT_EQ(none.GetAtlas(1), "");
  CatAtlasList two;
  two.catAtlasList = {"pets_1", "pets_2"};
  CatAtlasList three;
  three.catAtlasList = {"pets_1", "pets_2", "pets_3"};
  // Kinds go by eights: 1 and 8 use the first atlas, 9 and 16 the second, 17 the third. Kind 10 is
  // the exception and takes the third if there is one, otherwise the second. A kind past the list,
  // such as 17 with two atlases, and kinds of 0 or below fall back to the first.
  struct Case {
    const CatAtlasList* list;
    int kind;
    const char* atlas;
  } cases[] = {
      {&three, 10, "pets_3"}, {&two, 10, "pets_2"},   {&three, 9, "pets_2"},
      {&three, 16, "pets_2"}, {&three, 1, "pets_1"},  {&three, 8, "pets_1"},
      {&two, 17, "pets_1"},   {&three, 17, "pets_3"}, {&three, 0, "pets_1"},
      {&three, -6, "pets_1"}, {&three, -7, "pets_1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.list->GetAtlas(c.kind), c.atlas) << c.kind;
  EXPECT_EQ(three.GetBuildingAtlas(42), three.shopAtlas);
}

}  // namespace

namespace {

TEST_F(CageWindowManagerTest, SocialStepsReadTheTownsPapersAndTables) {
  RegisterPetAndTownLinks();
  MakeHub();
  Step();
  SaveData* owner = SaveData::instance();
  // Stops the test here if there is no record, since the next line writes through the pointer.
  ASSERT_NE(owner, nullptr);
  owner->data.paper = 32;  // the post office's paper was shown, the friends' not
  social_links::Steps& social = social_links::Hooks();
  // One stored value must answer yes for one paper and no for the other, so the step has to look
  // at the type asked for and not just at whether anything is stored.
  EXPECT_TRUE(social.paperFlag(social_links::PaperTutorialType::Post));
  EXPECT_FALSE(social.paperFlag(social_links::PaperTutorialType::Friend));
  // Set after the links were registered, so getting 3 shows that the step reads the count when
  // called.
  CreateFurniture::TableNum() = 3;
  EXPECT_EQ(social.tableNum(), 3);
}

}  // namespace
