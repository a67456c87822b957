// The move panels: the building panel's slide, its low place, its dimmed
// box and mirror buttons, its routing to the held building or the market and
// its floor-grid pulse; the interior panel; the planter's crop choice.

#include "town/select_building.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "town/box_item.h"
#include "town/box_window.h"
#include "town/building_fixture.h"
#include "town/create_furniture.h"
#include "town/exhibition_sale_manager.h"
#include "town/extension_manager.h"
#include "town/select_building_interior.h"
#include "town/select_vegetables.h"
#include "town/shop_window.h"

namespace {

using engine::Vector3;

// Adds a camera and a fully wired building panel to the town fixture. The building-panel tests
// call MakePanel, run one Step as the panel's first frame, and only then hold a building.
class MovePanelTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    engine::CreationBatch batch;
    auto* camGo = engine::GameObject::Create("TownCamera");
    camGo->transform().set_position({0, 0, -10});
    camera = camGo->AddComponent<engine::Camera>();
    // So a building at y 2 stands at 0.7, well above the 0.4 limit, and one at y -1 stands exactly
    // on it.
    camera->orthographicSize = 5;  // viewport y = 0.5 + world y / 10
  }
  // The building panel at local (10, 50, 0), with its buttons and a grid
  // of three floors.
  void MakePanel() {
    engine::CreationBatch batch;
    auto* root = engine::GameObject::Create("SelectBuilding");
    select = root->AddComponent<SelectBuilding>();
    auto* p = engine::GameObject::Create("Panel", &root->transform());
    // An off-centre place, so that the panel's own place and the low place (0, 0, 0) can't be
    // mistaken for each other.
    p->transform().set_localPosition({10, 50, 0});
    select->panel = p->AddComponent<engine::ui::Panel>();
    select->camera = camera;
    select->boxSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(p, "Box");
    select->boxSpriteCollider =
        select->boxSprite->gameObject()->AddComponent<engine::BoxCollider2D>();
    select->reverceSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(p, "Reverce");
    select->reverceSpriteCollider =
        select->reverceSprite->gameObject()->AddComponent<engine::BoxCollider2D>();
    select->moveParent = engine::GameObject::Create("MoveParent");
    select->gridContent = engine::GameObject::Create("Grid");
    // The grid starts switched off, so finding it active later proves that the panel turned it on.
    select->gridContent->SetActive(false);
    // Floors count from 1 and the list from 0, so Grid3 ends up at index 2.
    for (int i = 1; i <= 3; ++i)
      select->grids.emplace_back(
          engine::GameObject::Create("Grid" + std::to_string(i), &select->gridContent->transform())
              ->AddComponent<engine::SpriteRenderer>());
  }
  // A held decoration at world height y.
  FurnitureManager* Hold(float y, BC category = BC::decoration, int id = 5) {
    FurnitureManager* f = MakeBuilding(Cat::Decoration, category, id);
    f->transform().set_position({0, y, 0});
    // This frame runs before the building is picked up, so it adds nothing to the slide or to the
    // grid's pulse. A test can count its own steps from zero after Hold returns.
    Step();
    f->stationaryMove->SetStationary();
    return f;
  }
  Vector3 PanelAt() const { return select->panel->transform().localPosition(); }

  engine::Camera* camera = nullptr;
  SelectBuilding* select = nullptr;
};

// Follows one hold from hidden to in place, on to the low place and back out, with the slide's
// numbers checked at each stop.
TEST_F(MovePanelTest, SlidesInOverItsTimeWhileABuildingIsHeld) {
  MakePanel();
  Step();
  // With the timer at 0 the whole offset applies: 50 - 200 = -150.
  EXPECT_EQ(PanelAt(), (Vector3{10, -150, 0}));
  EXPECT_EQ(select->panel->alpha, 0);
  EXPECT_FALSE(select->panel->gameObject()->activeSelf()) << "out of sight, it takes no taps";
  EXPECT_FALSE(select->gridContent->activeSelf());
  FurnitureManager* held = Hold(2);
  Step(7);  // 7 / 60 s of 0.35 s: a third of the way
  EXPECT_NEAR(select->panel->alpha, 1.0f / 3, 1e-4);
  EXPECT_TRUE(select->panel->gameObject()->activeSelf());
  // Two thirds of the offset are left at this point: 50 - 133.3 = -83.3.
  EXPECT_NEAR(PanelAt().y, 50 - 200 * 2.0f / 3, 1e-3);
  // Together with the first 7 steps this makes 27 / 60 = 0.45 s, more than the slide needs. The
  // clamp stops the timer at 0.35 s, so the place below is exact and not merely near.
  Step(20);  // held at 0.35 s
  EXPECT_EQ(PanelAt(), (Vector3{10, 50, 0}));
  EXPECT_EQ(select->panel->alpha, 1);
  EXPECT_TRUE(select->gridContent->activeSelf());
  EXPECT_FALSE(SelectBuilding::ObjectDown());

  // Low in the view the panel stands at the middle.
  held->transform().set_position({0, -1, 0});  // viewport 0.4
  // 0.5 - 1 / 10 is the limit itself, and the limit counts as low. One frame is enough for the
  // change, since the switch between the two places isn't part of the timed slide.
  Step();
  EXPECT_TRUE(SelectBuilding::ObjectDown());
  EXPECT_EQ(PanelAt(), (Vector3{0, 0, 0}));

  // Released, it slides back out and the grid and marker hide.
  StationaryMove::NowStationaryMove() = nullptr;
  // The marker is switched on by hand, so finding it off below shows that the panel hides it once
  // nothing is held.
  select->moveParent->SetActive(true);
  // 21 / 60 s is the full 0.35 s, just enough to run the timer from its top back to 0.
  Step(21);
  // With nothing held the low place no longer applies, so the panel ends 200 below its own place.
  // Had it stayed low, it would end at (0, -200, 0).
  EXPECT_EQ(PanelAt(), (Vector3{10, -150, 0}));
  EXPECT_EQ(select->panel->alpha, 0);
  EXPECT_FALSE(select->panel->gameObject()->activeSelf());
  EXPECT_FALSE(select->gridContent->activeSelf());
  EXPECT_FALSE(select->moveParent->activeSelf());
  EXPECT_FALSE(SelectBuilding::ObjectDown());
}

// Each dimmed case differs from a usable one in a single value: a missing item row, a createNo of
// 5, an order time of 30 or a use_flag of -6. A failure therefore points at the one condition that
// broke.
TEST_F(MovePanelTest, BoxIsDimmedForUnplacedCookingServingAndGrowingBuildings) {
  MakePanel();
  Step();
  struct Case {
    const char* name;
    BC category;
    bool row;
    int useFlag, createNo;
    float orderTime;
    float alpha;
  } cases[] = {
      {"bought, no row", BC::decoration, false, 0, 0, 0, 0.5f},
      {"cooking kitchen", BC::kitchen, true, 0, 5, 0, 0.5f},
      {"idle kitchen", BC::kitchen, true, 0, 0, 0, 1},
      {"serving table", BC::table, true, 0, 0, 30, 0.5f},
      {"free table", BC::table, true, 0, 0, 0, 1},
      {"growing seed", BC::decoration, true, -6, 0, 0, 0.5f},
      {"placed decoration", BC::decoration, true, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    FurnitureManager* f = Hold(2, c.category);
    // A case without a row leaves useItem as the fixture made it, which is how a building that was
    // bought but not yet placed looks to the panel.
    if (c.row) {
      Tbl_User_Item row;
      row.use_flag = c.useFlag;
      f->useItem = row;
    }
    // All cases get a timer record and an order, even the idle ones, so the outcome depends on the
    // values in them and not on whether they exist.
    f->buildingItem =
        std::make_shared<SaveData::BuildingItem>(Cat::Kitchen, 5, 0, 0, c.createNo, 0, 0);
    auto order = std::make_shared<SaveData::RestaurantOrder>();
    order->totalTime = c.orderTime;
    f->set_restaurantOrder(order);
    Step();
    EXPECT_EQ(select->boxSprite->alpha(), c.alpha) << c.name;
    // Look and touch must agree: full brightness goes with an enabled collider, half brightness
    // with a disabled one.
    EXPECT_EQ(select->boxSpriteCollider->enabled(), c.alpha == 1) << c.name;
    // The hold is dropped before its building is destroyed, so the next pass starts with nothing
    // held.
    StationaryMove::NowStationaryMove() = nullptr;
    engine::Destroy(f->gameObject());
  }
}

TEST_F(MovePanelTest, MirrorIsOfferedOnlyWhenTheMasterRowAllowsIt) {
  MakePanel();
  Step();
  EXPECT_EQ(select->reverceSprite->alpha(), 0.5f);  // nothing held
  // The pass with 0 must look just like holding nothing; the pass with 1 must light the button and
  // enable its collider.
  for (int reverce : {0, 1}) {
    FurnitureManager* f = Hold(2);
    Mst_Building row;
    row.reverce = reverce;
    f->mstBuilding = row;
    Step();
    EXPECT_EQ(select->reverceSprite->alpha(), reverce ? 1 : 0.5f);
    EXPECT_EQ(select->reverceSpriteCollider->enabled(), reverce != 0);
    // Only the hold is dropped here. The first building stays in the scene, which doesn't disturb
    // the second pass because the button follows the held building.
    StationaryMove::NowStationaryMove() = nullptr;
  }
}

// Presses the buttons in three situations: nothing held, a market set being placed, and a single
// building that came from the shop or the box. The effects are read from the market's flag, the
// shop window's position and the box's message window.
TEST_F(MovePanelTest, ButtonsGoToTheHeldBuildingOrTheMarketsSet) {
  MakePanel();
  Step();
  // Nothing held: nothing happens.
  select->BuildingMoveFinish();
  // This goes through the same static cancel that other windows use, so that call too must cope
  // with an empty hold.
  select->BuildingMoveCancel();
  select->BuildingReverse();
  select->BuildingBox();
  EXPECT_FALSE(ExhibitionSaleManager::IsMove());

  FurnitureManager* bought = Hold(2);
  // Ties the held building to a shop entry and its window. The window's x starts at -2000 and a
  // finish that reaches the building brings it to 0, so x tells whether the building was acted on.
  auto* entry = bought->gameObject()->AddComponent<ShopItem>();
  entry->shopWindow = engine::GameObject::Create("Shop")->AddComponent<ShopWindow>();
  entry->shopWindow->transform().set_localPosition({-2000, 0, 0});
  bought->stationaryMove->shopItem = entry;
  // While the market places a set (none of its members here), the steps
  // and the box button leave the held building alone; the set's cancel
  // ends the placing.
  engine::GameObject::Create("Market")->AddComponent<ExhibitionSaleManager>();
  Step();
  // The flag is raised directly, without choosing a set, so the test covers only where the presses
  // are sent.
  ExhibitionSaleManager::IsMove() = true;
  select->BuildingMoveFinish();
  select->BuildingReverse();
  select->BuildingBox();
  // None of the three presses may end the market's placing either; that is left to the cancel
  // below.
  EXPECT_TRUE(ExhibitionSaleManager::IsMove());
  select->BuildingMoveCancel();
  EXPECT_FALSE(ExhibitionSaleManager::IsMove());
  EXPECT_FLOAT_EQ(entry->shopWindow->transform().localPosition().x, -2000) << "not the shop's";

  // The building is still held after the market's cancel, so the same one can now go through the
  // purchase.
  EXPECT_TRUE(SelectBuilding::PlacingFromShop());
  EXPECT_FALSE(SelectBuilding::PlacingFromBox());
  select->BuildingMoveFinish();  // the building's own finish ends the purchase
  EXPECT_FLOAT_EQ(entry->shopWindow->transform().localPosition().x, 0);
  EXPECT_FALSE(StationaryMove::NowStationaryMove());

  FurnitureManager* fromBox = Hold(2);
  auto* boxEntry = fromBox->gameObject()->AddComponent<BoxItem>();
  auto* boxBody = engine::GameObject::Create("Box");
  boxBody->SetActive(false);
  boxEntry->boxWindow = boxBody->AddComponent<BoxWindow>();
  // The message window sits on an object apart from the switched-off body, and its open flag is
  // what shows the reopening.
  boxEntry->boxWindow->messageWindow =
      engine::GameObject::Create("BoxWindow")->AddComponent<MessageWindow>();
  fromBox->stationaryMove->boxItem = boxEntry;
  EXPECT_TRUE(SelectBuilding::PlacingFromBox());
  // Called the way another window would, without going through the panel's button.
  SelectBuilding::BuindlingMoveCancelCode();
  EXPECT_TRUE(boxEntry->boxWindow->messageWindow->openFlag()) << "the box reopens";
  EXPECT_FALSE(StationaryMove::NowStationaryMove());
}

TEST_F(MovePanelTest, GridPulsesOnOpenedFloorsOnly) {
  // The save lists the opened floors by number: "1,3" stands for indices 0 and 2, so the grid at
  // index 1 must stay invisible at each check.
  owner->data.extensionFloor = "1,3";
  MakePanel();
  Step();
  Hold(2);
  // Every 0.75 s (45 frames) along the 3 s triangle wave.
  for (float alpha : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}) {
    // The passes end at 0.75, 1.5, 2.25, 3 and 3.75 s. Alpha climbs to 1 at half the period and is
    // back at 0 after 3 s; the fifth pass shows the wave starting over.
    Step(45);
    EXPECT_NEAR(select->grids[0]->color.a, alpha, 1e-3) << select->gridTimer;
    EXPECT_EQ(select->grids[1]->color.a, 0);
    EXPECT_NEAR(select->grids[2]->color.a, alpha, 1e-3);
  }
}

// This panel needs no held building: the two ExtensionManager flags alone drive it, one for the
// slide and one for the finish button.
TEST_F(MovePanelTest, InteriorPanelFollowsTheInteriorChoice) {
  auto* root = engine::GameObject::Create("SelectInterior");
  auto* interior = root->AddComponent<SelectInterior>();
  auto* p = engine::GameObject::Create("Panel", &root->transform());
  p->transform().set_localPosition({0, 80, 0});
  interior->panel = p->AddComponent<engine::ui::Panel>();
  interior->finishSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(p, "Finish");
  interior->finishSpriteCollider =
      interior->finishSprite->gameObject()->AddComponent<engine::BoxCollider2D>();
  Step();
  // Hidden, it stands the full offset below its place: 80 - 200 = -120.
  EXPECT_EQ(interior->panel->transform().localPosition(), (Vector3{0, -120, 0}));
  ExtensionManager::SelectInterior() = true;
  Step(21);
  EXPECT_EQ(interior->panel->transform().localPosition(), (Vector3{0, 80, 0}));
  // The panel is fully in place here, yet the button stays off because no interior is chosen. The
  // slide and the button don't depend on each other.
  EXPECT_FALSE(interior->finishSpriteCollider->enabled());
  EXPECT_EQ(interior->finishSprite->alpha(), 0.5f);
  ExtensionManager::IsInteriorSelected() = true;
  // A single frame is enough, as the button switches at once instead of fading.
  Step();
  EXPECT_TRUE(interior->finishSpriteCollider->enabled());
  EXPECT_EQ(interior->finishSprite->alpha(), 1);
}

// ---- crop choice

class CropChoiceTest : public MovePanelTest {
 protected:
  // Builds the choice with its template button and confirm window. cancelCollider and hideObject
  // stay unset, so these tests also run the branches that allow for their absence.
  void MakeChoice() {
    engine::CreationBatch batch;
    auto* root = engine::GameObject::Create("SelectVegetables");
    crops = root->AddComponent<SelectVegetables>();
    auto* p = engine::GameObject::Create("Panel", &root->transform());
    crops->panel = p->AddComponent<engine::ui::Panel>();
    // One camera takes all three roles, so a test can read the town view's move and the finger's
    // world point from the same object.
    crops->camera = camera;
    crops->fieldCamera = camera;
    crops->myCamera = camera;
    crops->messageWindow = p->AddComponent<MessageWindow>();
    auto* confirm = engine::GameObject::Create("Confirm");
    crops->confirmWindow = confirm->AddComponent<MessageWindow>();
    crops->background = engine::ui::AddChild<engine::ui::SpriteWidget>(p, "Background");
    // The choice records this size in its first frame; the widths expected later are counted from
    // 100.
    crops->background->SetDimensions(100, 60);
    crops->currentCropSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(p, "Crop");
    crops->createPlantSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(confirm, "Plant");
    crops->createPlantNameLabel = engine::ui::AddChild<engine::ui::Label>(confirm, "Name");
    crops->defaultFalseObject = engine::GameObject::Create("DefaultFalse");
    auto* b = engine::GameObject::Create("CropButton", &p->transform());
    // The layout must discard the x of 5 and the y of 7 but carry the z of 3 over to the copies.
    b->transform().set_localPosition({5, 7, 3});
    auto* button = b->AddComponent<SelectVegetablesButton>();
    button->icon = engine::ui::AddChild<engine::ui::SpriteWidget>(b, "Icon");
    button->time = engine::ui::AddChild<engine::ui::Label>(b, "Time");
    button->haveNum = engine::ui::AddChild<engine::ui::Label>(b, "Have");
    // Open links only the copies it makes, so the template needs its own link for the test that
    // presses it directly.
    button->selectVegetables = crops;
    crops->selectVegetablesButtonBase = button;
  }
  // A table of the builder's list; `idle` gives it a timer that makes nothing.
  FurnitureManager* Table(int id, int mstCategory, bool timer, int createNo, Vector3 at) {
    FurnitureManager* t = MakeBuilding(Cat::Table, BC::table, id);
    t->transform().set_position(at);
    Mst_Building row;
    row.id = id;
    row.category = mstCategory;
    t->mstBuilding = row;
    // A table without a timer record doesn't count as idle, although it makes nothing; a createNo
    // other than 0 rules a table out as well.
    if (timer)
      t->buildingItem =
          std::make_shared<SaveData::BuildingItem>(Cat::Table, id, 0, 0, createNo, 0, 0);
    // Call order matters: the search takes the first table in the list that fits.
    CreateFurniture::tableList().emplace_back(t);
    return t;
  }
  // Replaces the whole crop list. Ids may repeat, and a test needs that to get several buttons,
  // because a planter offers the crops whose id equals its category.
  void Crops(std::initializer_list<int> ids) {
    owner->mstPlantList.clear();
    for (int id : ids) {
      Mst_Item item;
      item.id = id;
      item.category = 1;
      item.name = "crop_" + std::to_string(id);
      owner->mstPlantList.push_back(item);
    }
  }
  float ButtonX(std::size_t i) const {
    // at() throws when the button is missing instead of reading past the end of the list.
    return crops->selectVegetablesButtonList.at(i)->transform().localPosition().x;
  }

  SelectVegetables* crops = nullptr;
};

// The first table has no timer record and the second is busy, so the search settles on the third.
// Three of the four crops carry the id 2, the table's category, and get a button each.
TEST_F(CropChoiceTest, OpensOnTheFirstIdleTableWithItsCropsSpreadOut) {
  Crops({2, 2, 2, 3});
  MakeChoice();
  Step();
  EXPECT_EQ(SelectVegetables::Instance(), crops);
  EXPECT_FALSE(crops->defaultFalseObject->activeSelf());
  Table(13, 2, false, 0, {1, 0, 0});  // no timer: passed over
  Table(14, 2, true, 7, {2, 0, 0});   // growing
  FurnitureManager* planter = Table(15, 2, true, 0, {3, 4, 0});
  crops->Open(static_cast<FurnitureManager*>(nullptr));
  EXPECT_EQ(crops->selectPlanter.get(), planter);
  EXPECT_TRUE(crops->open);
  EXPECT_TRUE(crops->defaultFalseObject->activeSelf());
  // The camera takes over the table's x and y and keeps its own z of -10.
  EXPECT_EQ(camera->transform().position(), (Vector3{3, 4, -10}));
  ASSERT_EQ(crops->selectVegetablesButtonList.size(), 3u);
  // The row starts (3 - 1) * 70 / 2 = 70 left of the middle and goes on in steps of 70.
  EXPECT_EQ(ButtonX(0), -70);
  EXPECT_EQ(ButtonX(1), 0);
  EXPECT_EQ(ButtonX(2), 70);
  EXPECT_EQ(crops->selectVegetablesButtonList[2]->transform().localPosition(), (Vector3{70, 0, 3}));
  // Two buttons beyond the first widen the background: 100 + 2 * 70 = 240.
  EXPECT_EQ(crops->background->width(), 240);
  EXPECT_EQ(crops->background->height(), 60);
  // The template is only copied from; left on, it would show up as an extra button.
  EXPECT_FALSE(crops->selectVegetablesButtonBase->gameObject()->activeSelf());

  // One crop: in the middle, the background back to its size.
  Crops({2});
  crops->Open(planter);
  EXPECT_EQ(ButtonX(0), 0);
  // The width is counted from the recorded 100 again, so the 240 of the previous opening leaves no
  // trace.
  EXPECT_EQ(crops->background->width(), 100);
}

// Separates the two ways to end up without buttons: with no idle table the choice stays closed,
// while a table without a matching crop still opens it.
TEST_F(CropChoiceTest, OpensNothingWithoutAnIdlePlanterOrACrop) {
  Crops({3});
  MakeChoice();
  Step();
  crops->Open(static_cast<FurnitureManager*>(nullptr));
  EXPECT_FALSE(crops->open);  // no table at all
  Table(13, 2, true, 0, {});
  // The only crop has id 3 and the table's category is 2, so nothing matches.
  crops->Open(13);
  EXPECT_TRUE(crops->open);  // it opens, yet offers no crop
  EXPECT_TRUE(crops->selectVegetablesButtonList.empty());
  crops->Cancel();
  EXPECT_FALSE(crops->open);
  // MoveCamera by building id: the idle table becomes the touched one.
  FurnitureManager::touchEventDownFurniture() = nullptr;
  // No table has the id 99, so the search fails and the touched table stays as it was, here none.
  crops->MoveCamera(99);
  EXPECT_FALSE(FurnitureManager::touchEventDownFurniture());
  crops->MoveCamera(13);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(),
            CreateFurniture::tableList()[0].get());
}

TEST_F(CropChoiceTest, ButtonLabelsAndTheChoiceThatPlantsNothing) {
  LocalizationCustom::Set("crop_2", "Carrot");
  MakeChoice();
  Step();
  SelectVegetablesButton* button = crops->selectVegetablesButtonBase.get();
  Mst_Item item;
  // 125 / 60 is 2 in whole numbers; the label adds the unit of the current language, which the
  // test looks up so that it passes in either.
  item.id = 125;
  button->Init(item);
  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  EXPECT_EQ(button->time->text(), japanese ? "2分" : "2m");
  EXPECT_EQ(button->icon->spriteName(), "item_125");
  // The count is written by the button's Update and not by Init, so it needs a frame to appear.
  Step();
  EXPECT_EQ(button->haveNum->text(), "x0");

  Mst_Item carrot;
  carrot.id = 2;
  carrot.name = "crop_2";
  button->Init(carrot);
  const std::vector<Tbl_User_Item> before = access->GetDataItemList(Cat::Decoration);
  button->OnClick();
  EXPECT_TRUE(SelectVegetables::CropMode());
  EXPECT_EQ(SelectVegetables::CropIndex(), 2);
  EXPECT_EQ(crops->createPlantSprite->spriteName(), "item_2");
  EXPECT_EQ(crops->createPlantNameLabel->text(),
            "Carrot" + LocalizationCustom::Get("684", LocalizationCustom::LocalizeType::Normal));
  // Guards the comparison above, which would also pass if both sides held the bare key instead of
  // its text.
  EXPECT_NE(LocalizationCustom::Get("684", LocalizationCustom::LocalizeType::Normal), "684");
  EXPECT_TRUE(crops->confirmWindow->openFlag());
  // The choice was never opened in this test; the flag is set by hand so that StartPlant has
  // something to close.
  crops->open = true;
  // Earlier sounds are dropped, so the last one played must come from StartPlant.
  engine::Audio::ClearPlayed();
  crops->StartPlant();
  EXPECT_FALSE(crops->confirmWindow->openFlag());
  EXPECT_FALSE(crops->open);
  ASSERT_FALSE(engine::Audio::Played().empty());
  EXPECT_NE(engine::Audio::Played().back().clip.find("TreeConstruction"), std::string::npos);
}

TEST_F(CropChoiceTest, ChosenCropFollowsTheFingerUntilItLifts) {
  MakeChoice();
  Step();
  // Sets the state that a pressed crop button leaves behind, without building a button list.
  SelectVegetables::CropMode() = true;
  SelectVegetables::CropIndex() = 2;
  engine::InputDevice::TouchDown(0, {100, 200});
  Step();
  EXPECT_TRUE(crops->currentCropSprite->gameObject()->activeSelf());
  EXPECT_EQ(crops->currentCropSprite->spriteName(), "item_2");
  const Vector3 at = camera->ScreenToWorldPoint({100, 200, 0});
  EXPECT_NEAR(crops->currentCropSprite->transform().position().x, at.x, 1e-4);
  EXPECT_NEAR(crops->currentCropSprite->transform().position().y, at.y, 1e-4);
  engine::InputDevice::TouchUp(0);
  Step();
  EXPECT_FALSE(SelectVegetables::CropMode());
  EXPECT_EQ(SelectVegetables::CropIndex(), 0);
  // The icon's visibility is set before the touch is read, so the frame of the lift still shows
  // the icon and it takes one more to hide it.
  Step();
  EXPECT_FALSE(crops->currentCropSprite->gameObject()->activeSelf());
}

}  // namespace
