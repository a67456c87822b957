// The town's floors: released and locked floors, their neighbours, the
// rhombus test and the purchase of the next floor.

#include "engine/audio/audio.h"
#include "shell/localization_custom.h"
#include "town/city_tutorial.h"
#include "town/extension_manager.h"
#include "town/town_fixture.h"

namespace {

using Type = BuyDiamondButton::ItemType;

// Starts each test with a town that owns floor 2 alone; a test that needs another save changes
// owner->data before Step().
class HouseFloorTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // Each row begins with the level and the experience that reaches it, and ends with the floor
    // limit: 100 experience gives level 5 and two floors, 200 gives level 10 and three. No row
    // allows a fourth floor, which the last warning case relies on.
    Levels({{1, 0, 1, 1, 1}, {2, 10, 1, 2, 1}, {5, 100, 1, 2, 2}, {10, 200, 2, 2, 3}});
    // The save keeps the released floors as comma-separated ids, with a bought floor added at the
    // end, as in "2,5".
    owner->data.extensionFloor = "2";
  }
  // Nine floors at their centres, a purchase button and window.
  ExtensionManager* MakeFloors() {
    engine::CreationBatch batch;
    auto* root = engine::GameObject::Create("Floors");
    auto* e = root->AddComponent<ExtensionManager>();
    auto* buy = engine::GameObject::Create("Buy")->AddComponent<BuyDiamondButton>();
    buy->itemType = Type::ExtensionFloor;
    e->buyDiamondButton = buy;
    auto* window = engine::GameObject::Create("Window");
    e->extensionWindow = window->AddComponent<MessageWindow>();
    // Hidden from the start, so that a window found open later was opened by the call under test.
    window->SetActive(false);
    for (int id = 1; id <= 9; ++id) {
      auto* go = engine::GameObject::Create("Floor" + std::to_string(id));
      go->transform().SetParent(&root->transform());
      // Ids count from 1 and the centres from index 0, so floor 5 takes FloorCentres()[4].
      go->transform().set_localPosition(ExtensionManager::FloorCentres()[size_t(id - 1)]);
      auto* f = go->AddComponent<FloorManager>();
      f->floorId = id;
      f->extensionManager = e;
      f->floorSpriteRenderer = go->AddComponent<engine::SpriteRenderer>();
      auto child = [&](const char* name) {
        auto* c = engine::GameObject::Create(name);
        c->transform().SetParent(&go->transform());
        return c;
      };
      f->billboardObject = child("Billboard");
      f->floorCollider = child("Collider");
      f->arrowObject = child("Arrow");
      f->extensionEffect = child("Smoke");
      f->extensionEffect->SetActive(false);
      f->warningObject = child("Warning");
      f->warningObject->SetActive(false);
      f->warningLabel = f->warningObject->AddComponent<engine::TextRenderer>();
      // Pushed in id order; Floor() finds a floor by its index and does not look at floorId.
      e->floorManagers.push_back(f);
    }
    return e;
  }
  // The id must be 1 to 9: 0 would turn into a huge index once cast to size_t.
  FloorManager* Floor(ExtensionManager* e, int id) {
    return e->floorManagers[size_t(id - 1)].get();
  }
  // Looks the expected text up by its key, so the tests hold whatever wording that key has.
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
};

// The ids form rows of three, 1-2-3 over 4-5-6 over 7-8-9, so floor 2 touches 1, 3 and 5. Only
// those locked floors offer themselves with a billboard, while every locked floor keeps its
// collider.
TEST_F(HouseFloorTest, FloorTwoReleasedShowsBillboardsOnOneThreeAndFive) {
  ExtensionManager* e = MakeFloors();
  Step();
  for (int id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    FloorManager* f = Floor(e, id);
    EXPECT_EQ(f->isRelease(), id == 2);
    EXPECT_EQ(f->billboardObject->activeSelf(), id == 1 || id == 3 || id == 5);
    EXPECT_EQ(f->floorCollider->activeSelf(), id != 2);
    EXPECT_EQ(f->floorSpriteRenderer->color,
              id == 2 ? FloorManager::onFloorColor : FloorManager::offFloorColor);
    EXPECT_EQ(f->floorSpriteRenderer->sortingOrder, id == 2 ? -996 : -997);
  }
  EXPECT_EQ(FloorManager::onFloorColor,
            (engine::Color{167 / 255.0f, 192 / 255.0f, 67 / 255.0f, 1}));
  // The index counts purchases, not floors: 0 with "2" alone, 1 with "2,5". It also picks the
  // price of the next floor.
  EXPECT_EQ(e->index, 0);
  EXPECT_EQ(ExtensionManager::Instance(), e);
}

// The comparison includes the order: id - 1, id - 3, id + 1, id + 3, leaving out those outside the
// grid or the row. Floor 6 gives 5, 3 and 9, but not 7, which starts the next row.
TEST_F(HouseFloorTest, NeighboursStopAtTheRowsEnds) {
  struct Case {
    int floor;
    std::vector<int> neighbours;
  };
  for (const Case& c : {Case{1, {2, 4}}, Case{2, {1, 3, 5}}, Case{3, {2, 6}}, Case{4, {1, 5, 7}},
                        Case{5, {4, 2, 6, 8}}, Case{6, {5, 3, 9}}}) {
    EXPECT_EQ(FloorManager::Neighbours(c.floor), c.neighbours) << c.floor;
  }
  // 3 and 4 are consecutive ids but lie at the end of one row and the start of the next, so
  // neither touches the other. 4 and 1 are one above the other.
  EXPECT_FALSE(FloorManager::TouchesReleased(3, {4}));
  EXPECT_FALSE(FloorManager::TouchesReleased(4, {3}));
  EXPECT_TRUE(FloorManager::TouchesReleased(4, {1}));
}

TEST_F(HouseFloorTest, APointMustLieStrictlyInsideAReleasedFloor) {
  ExtensionManager* e = MakeFloors();
  const engine::Vector3 m = ExtensionManager::FloorCentres()[1];  // floor 2
  struct Case {
    engine::Vector3 offset;
    bool inside;
  };
  for (Case c : {Case{{0, 0, 0}, true}, Case{{473, 0, 0}, true}, Case{{474, 0, 0}, false},
                 Case{{0, 240, 0}, false}, Case{{237, 120, 0}, false},  // on the edge
                 Case{{236, 119, 0}, true}, Case{{-237, -121, 0}, false}}) {
    const engine::Vector3 p{m.x + c.offset.x, m.y + c.offset.y, 0};
    EXPECT_EQ(e->IsCheckInsideFloor(p), c.inside) << c.offset.x << "," << c.offset.y;
  }
  // A locked floor holds nothing.
  const engine::Vector3 five = ExtensionManager::FloorCentres()[4];
  EXPECT_FALSE(e->IsCheckInsideFloor(five));
}

TEST_F(HouseFloorTest, FloorTwoHoldsTheDefaultBuildingsAndNineFloorsFillTheWalls) {
  ExtensionManager* e = MakeFloors();
  Step();
  // The default kitchen and table of a new town.
  EXPECT_TRUE(e->IsCheckInsideFloor({-474, -260, 0}));
  EXPECT_TRUE(e->IsCheckInsideFloor({-632, -260, 0}));
  owner->data.extensionFloor = "1,2,3,4,5,6,7,8,9";
  // Set() applies the changed save at once, so no frame is needed before the checks.
  e->Set();
  // Near the pets' walls at x +-1420 and y +-720, every way.
  for (engine::Vector3 p :
       {engine::Vector3{1400, 0, 0}, engine::Vector3{-1400, 0, 0}, engine::Vector3{0, 700, 0},
        engine::Vector3{0, -700, 0}, engine::Vector3{700, 350, 0}, engine::Vector3{-700, -350, 0}})
    EXPECT_TRUE(e->IsCheckInsideFloor(p)) << p.x << "," << p.y;
}

TEST_F(HouseFloorTest, PricesRiseByPurchaseAndTwelveFloorsEndThem) {
  // Eleven prices serve twelve floors, because the first floor is not bought.
  EXPECT_EQ(ExtensionManager::extensionPrice.size(), 11u);
  EXPECT_EQ(ExtensionManager::extensionPrice[0], 500);
  EXPECT_EQ(ExtensionManager::extensionPrice[1], 1000);
  EXPECT_EQ(ExtensionManager::extensionPrice[10], 1500000);

  // Level 1 allows twelve floors here, so the level limit cannot be what keeps the window shut
  // below.
  Levels({{1, 0, 1, 1, 12}});
  owner->data.extensionFloor = "2,5";
  ExtensionManager* e = MakeFloors();
  Step();
  // Floor 8 touches the released floor 5. One purchase has been made, so the price is
  // extensionPrice[1], and the item's addNum carries the id of the floor on offer.
  e->OpenExtensionWindow(Floor(e, 8));
  EXPECT_TRUE(e->extensionWindow->IsOpen());
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::ExtensionFloor), 1000);
  EXPECT_EQ(BuyDiamondButton::GetItem(Type::ExtensionFloor).addNum, 8);
  EXPECT_EQ(BuyDiamondButton::GetItem(Type::ExtensionFloor).currency,
            BuyDiamondButton::CurrencyType::Coin);

  // Twelve ids mean eleven purchases, one past the last price index of 10, so there is nothing
  // left to sell.
  owner->data.extensionFloor = "2,1,3,4,5,6,7,8,9,10,11,12";
  e->Set();
  // Without this the window opened for floor 8 would still be open at the last check.
  e->extensionWindow->Close();
  e->OpenExtensionWindow(Floor(e, 9));
  EXPECT_FALSE(e->extensionWindow->IsOpen());
}

TEST_F(HouseFloorTest, ABoughtFloorIsPaidInCoinsAndShowsOnTheNextFrame) {
  owner->data.trainingExp = 100;  // level 5: two floors
  owner->data.coinNum = 600;
  ExtensionManager* e = MakeFloors();
  Step();
  // The tap opens the window, the button starts the purchase and FinishExtension() completes it.
  // Coins, save and smoke change by then, but the floor counts as released only after the next
  // frame.
  Floor(e, 5)->TapFloorExtension();
  ASSERT_TRUE(e->extensionWindow->IsOpen());
  e->buyDiamondButton->OpenBuyWindow();
  e->FinishExtension();
  EXPECT_EQ(owner->data.coinNum, 100);
  EXPECT_EQ(owner->data.extensionFloor, "2,5");
  EXPECT_TRUE(Floor(e, 5)->extensionEffect->activeSelf());
  EXPECT_FALSE(e->extensionWindow->IsOpen());
  EXPECT_FALSE(Floor(e, 5)->isRelease());  // the smoke has not ended
  Step();
  EXPECT_TRUE(Floor(e, 5)->isRelease());
  // Floor 8 touches floor 5, so the purchase makes it the next one on offer.
  EXPECT_TRUE(Floor(e, 8)->billboardObject->activeSelf());
  EXPECT_EQ(e->index, 1);

  // A restore changes the text too: applied on the next frame.
  owner->data.extensionFloor = "2";
  Step();
  EXPECT_FALSE(Floor(e, 5)->isRelease());
}

TEST_F(HouseFloorTest, FloorsThatCannotBeBoughtWarnWhy) {
  struct Case {
    int exp;
    std::string floors;
    int tapped;
    std::string warning;
  };
  // The first case has room for a second floor, so only its position is refused. The next two name
  // the level that allows one more floor, 5 and then 10. In the last, three floors already fill
  // the highest limit.
  const Case cases[] = {
      {100, "2", 9, Text("809")},                    // touches no released floor
      {0, "2", 5, Text("720") + "5" + Text("721")},  // level 1 allows one floor
      {100, "2,5", 8, Text("720") + "10" + Text("721")},
      {200, "2,5,8", 1, Text("872")},  // no level allows more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped);
    owner->data.trainingExp = c.exp;
    owner->data.extensionFloor = c.floors;
    ExtensionManager* e = MakeFloors();
    Step();
    // Forgets the sound of the case before, which would otherwise satisfy the check below.
    engine::Audio::ClearPlayed();
    Floor(e, c.tapped)->TapFloorExtension();
    FloorManager* f = Floor(e, c.tapped);
    EXPECT_FALSE(e->extensionWindow->IsOpen());
    EXPECT_EQ(f->warningLabel->text, c.warning);
    EXPECT_TRUE(f->warningObject->activeSelf());
    EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/NotExtension"));
    // Switches this case's floors off before the next case builds its own set.
    e->gameObject()->SetActive(false);
  }
}

// The values fit half a second of rising from y -50, one second at rest and half a second of
// rising to y 50. At 0.25 s the label is half way, at -25 and half opaque; 0.3 s into leaving it
// is at 50 * 0.6 = 30.
TEST_F(HouseFloorTest, AWarningRisesInStaysAndRisesOut) {
  ExtensionManager* e = MakeFloors();
  Step();
  FloorManager* f = Floor(e, 9);
  f->SetWarningText("x");
  StepSeconds(0.25f);
  EXPECT_NEAR(f->warningLabel->transform().localPosition().y, -25, 1);
  EXPECT_NEAR(f->warningLabel->color.a, 0.5f, 0.04f);
  StepSeconds(0.75f);  // 1.0 s: showing
  EXPECT_FLOAT_EQ(f->warningLabel->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(f->warningLabel->color.a, 1);
  StepSeconds(0.8f);  // 1.8 s: 0.3 s into leaving
  EXPECT_NEAR(f->warningLabel->transform().localPosition().y, 30, 2.5f);
  EXPECT_TRUE(f->warningObject->activeSelf());
  StepSeconds(0.3f);  // past 2 s
  EXPECT_FALSE(f->warningObject->activeSelf());
}

TEST_F(HouseFloorTest, NoPurchaseDuringTheTutorialOrOnAReleasedFloor) {
  owner->data.trainingExp = 100;
  ExtensionManager* e = MakeFloors();
  Step();
  Floor(e, 2)->TapFloorExtension();
  EXPECT_FALSE(e->extensionWindow->IsOpen());
  // Floor 5 touches floor 2 and level 5 allows it, so the tutorial flag is the only thing that
  // stops this tap; the same tap works once it is cleared.
  CityTutorial::Tutorial() = true;
  Floor(e, 5)->TapFloorExtension();
  EXPECT_FALSE(e->extensionWindow->IsOpen());
  CityTutorial::Tutorial() = false;
  Floor(e, 5)->TapFloorExtension();
  EXPECT_TRUE(e->extensionWindow->IsOpen());
}

TEST_F(HouseFloorTest, ArrowsShowOnReleasedFloorsOnly) {
  owner->data.extensionFloor = "2,5";
  ExtensionManager* e = MakeFloors();
  Step();
  e->SetFloorArrow(true);
  for (int id = 1; id <= 9; ++id)
    EXPECT_EQ(Floor(e, id)->arrowObject->activeSelf(), id == 2 || id == 5) << id;
  e->SetFloorArrow(false);
  EXPECT_FALSE(Floor(e, 2)->arrowObject->activeSelf());
}

}  // namespace
