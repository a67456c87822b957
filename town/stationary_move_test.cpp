// Drag and place: the hold that catches, the tap, the drag on the finger,
// overlaps while held, the walls on finishing, and finish, cancel, box and
// mirror.

#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "shell/touch_move.h"
#include "shop/buy_diamond_button.h"
#include "social/visit_flags.h"
#include "town/box_item.h"
#include "town/building_fixture.h"
#include "town/building_links.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/shop_window.h"
#include "town/tile_depth.h"

namespace {

// Counts the taps the move hands over.
class TappedBuilding : public FurnitureManager {
 public:
  // Counts instead of calling the base FurnitureTap, so a tap in these tests has no other effect.
  int taps = 0;
  void FurnitureTap() override { ++taps; }
};

class StationaryMoveTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    FurnitureManager::SetLayerCollisions();
  }
  // A placed 1 x 1 kitchen with a row at p.
  FurnitureManager* Placed(int identity, engine::Vector3 p, int size1 = 1, int size2 = 1) {
    // The master is created only on the first call of a test, so size1 and size2 count only then;
    // a later call with other sizes still gets the first footprint.
    if (!owner->GetMstBuilding(BC::kitchen, 1)) Master(BC::kitchen, 1, size1, size2);
    Row(Cat::Kitchen, 1, identity, 0, int(p.x), int(p.y));
    FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 1, identity);
    f->SetUseItem(false);
    // The row took int(p.x), which turns 39.5 into 39, so the exact point is set here.
    f->transform().set_localPosition(p);
    f->stationaryMove->InitWallReset();
    return f;
  }
  // Holds the finger for `seconds` in one frame step of that length.
  static void Hold(StationaryMove* m, float seconds) {
    // One stationary message carries the whole hold, so a test can stop just short of CatchLimit
    // or exactly on it without running frames.
    m->TouchEventDown();
    engine::Time::deltaTime = seconds;
    m->TouchEventStationary();
  }
  static bool TilesAre(StationaryMove* m, const engine::Color& c) {
    // A hidden tile fails as well as a wrong colour, and an empty list gives false, so a building
    // without tiles can't pass.
    for (const auto& t : m->tileList)
      if (!t->gameObject()->activeSelf() || !(t->color == c)) return false;
    return !m->tileList.empty();
  }
};

// 0.59 s lies just under the 0.6 s CatchLimit, so lifting the finger must give one tap and no
// catch.
TEST_F(StationaryMoveTest, ShortHoldIsATapAndSixTenthsCatch) {
  auto* go = engine::GameObject::Create("Tapped");
  auto* f = go->AddComponent<TappedBuilding>();
  auto* m = go->AddComponent<StationaryMove>();
  m->furnitureManager = f;
  Hold(m, 0.59f);
  EXPECT_FALSE(m->catchFlag);
  m->TouchEventUp();
  EXPECT_EQ(f->taps, 1);
  // Two messages of 0.3 s add up within one touch: 0.3f + 0.3f is exactly 0.6f, which shows that
  // reaching the limit is enough to catch.
  Hold(m, 0.3f);
  engine::Time::deltaTime = 0.3f;
  m->TouchEventStationary();
  EXPECT_TRUE(m->catchFlag);
  EXPECT_EQ(StationaryMove::NowStationaryMove().get(), m);
  EXPECT_TRUE(TouchMove::OtherCatch());
  m->TouchEventUp();
  EXPECT_EQ(f->taps, 1);  // no tap while held
  // OtherCatch ends with the touch and not with the move, since neither FinishWork nor CancelWork
  // has run.
  EXPECT_FALSE(TouchMove::OtherCatch());
}

TEST_F(StationaryMoveTest, EachTouchHoldsFromZero) {
  struct Case {
    const char* name;
    std::vector<float> touches;  // seconds held, the finger lifted after each
    bool caught;
  };
  // The touches of the first two cases add up to 0.61 s and 0.8 s, so hold time carried from one
  // touch to the next would catch the object there. The last case shows that a short tap before a
  // full hold does no harm.
  const Case cases[] = {
      {"an almost-hold and a short touch", {0.59f, 0.02f}, false},
      {"many short taps", {0.2f, 0.2f, 0.2f, 0.2f}, false},
      {"one hold of 0.6 s", {0.6f}, true},
      {"a short tap then a hold", {0.3f, 0.6f}, true},
  };
  for (const Case& c : cases) {
    auto* go = engine::GameObject::Create("Tapped");
    auto* f = go->AddComponent<TappedBuilding>();
    auto* m = go->AddComponent<StationaryMove>();
    m->furnitureManager = f;
    for (size_t i = 0; i < c.touches.size(); ++i) {
      Hold(m, c.touches[i]);
      // The last touch stays down, so the catch is checked before the finger lifts.
      if (i + 1 < c.touches.size()) m->TouchEventUp();
    }
    EXPECT_EQ(m->catchFlag, c.caught) << c.name;
    m->TouchEventUp();
    // Two of the cases leave the object caught, and NowStationaryMove is static and outlives a
    // loop pass. The touch is therefore lifted and InitStationary called before the object is
    // destroyed, and a frame passes before the next case.
    m->InitStationary();
    engine::Destroy(go);
    Step();
  }
}

// The touch has no hold time at all, so the move message alone is what keeps the tap from being
// handed over.
TEST_F(StationaryMoveTest, MovedFingerIsNoTap) {
  auto* go = engine::GameObject::Create("Tapped");
  auto* f = go->AddComponent<TappedBuilding>();
  auto* m = go->AddComponent<StationaryMove>();
  m->furnitureManager = f;
  m->TouchEventDown();
  m->TouchEventMove();
  m->TouchEventUp();
  EXPECT_EQ(f->taps, 0);
}

// Each pass turns on one of five conditions that must each be enough to stop a catch. The
// buildings get different identities, so every pass has its own row.
TEST_F(StationaryMoveTest, NoCatchOnASeedInTheTutorialOrVisiting) {
  enum class Block { Seed, Tutorial, Visit, NotCatch, Message };
  for (Block b : {Block::Seed, Block::Tutorial, Block::Visit, Block::NotCatch, Block::Message}) {
    SCOPED_TRACE(int(b));
    FurnitureManager* f = Placed(int(b), {39.5f, 0, 0});
    StationaryMove* m = f->stationaryMove.get();
    if (b == Block::Seed) f->useItem->use_flag = -6;
    // Assigned in every pass, so the static flag is true only for the Tutorial case and false
    // again when the loop ends.
    CityTutorial::Tutorial() = b == Block::Tutorial;
    m->visitMode = b == Block::Visit;
    m->notCatch = b == Block::NotCatch;
    m->TouchEventDown();
    // Raised after TouchEventDown, so the hold itself has to notice the flag. It is cleared by
    // hand at the end of the pass because no frame runs here that could do it.
    StationaryMove::TouchMessage() = b == Block::Message;
    // A full second is well past 0.6 s, so only the condition under test can prevent the catch.
    engine::Time::deltaTime = 1;
    m->TouchEventStationary();
    EXPECT_FALSE(m->catchFlag);
    // The time must not even be gathered; otherwise a condition that ends during the touch would
    // leave a nearly complete hold behind.
    EXPECT_EQ(m->count, 0);
    StationaryMove::TouchMessage() = false;
  }
}

TEST_F(StationaryMoveTest, CaughtBuildingIsHalfSeenWithCyanTilesAndDrawsInFront) {
  FurnitureManager* f = Placed(0, {39.5f, 0, 0});
  f->SetMstBuilding();
  StationaryMove* m = f->stationaryMove.get();
  m->SetStationary();
  EXPECT_TRUE(TilesAre(m, StationaryMove::cyanHalf));
  EXPECT_EQ(f->spriteRenderer->color, StationaryMove::alphaHalf);
  EXPECT_TRUE(m->moveParent->activeSelf());
  // A held body is not kinematic, so that its contacts are reported, and all its axes are frozen,
  // so that a contact can't push it off its tile.
  EXPECT_FALSE(m->rigidbody->isKinematic());
  EXPECT_EQ(m->rigidbody->constraints, engine::kFreezeAll);
  // (100, -37) falls in the grid cell between columns 2 and 3 and rows -1 and -2. It lies past the
  // diagonal seen from (2, -1), so the building goes to (3, -2), which is (118.5, -40).
  m->UpdateLocalPosition({100, -37, 0});
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 118.5f);
  EXPECT_FLOAT_EQ(f->transform().localPosition().y, -40);
  // While held, the fixed depth -999 replaces the -604 that order 4 would give.
  EXPECT_FLOAT_EQ(f->transform().localPosition().z, -999);
  // The order comes from the snapped y: 40 / 10 = 4. The tiles take one less, so they draw under
  // the building they belong to.
  EXPECT_EQ(f->spriteRenderer->sortingOrder, 4);
  EXPECT_EQ(m->tileList[0]->sortingOrder, 3);
}

TEST_F(StationaryMoveTest, HeldBuildingFollowsTheFingerPoint) {
  FurnitureManager* f = Placed(0, {39.5f, 0, 0});
  f->SetMstBuilding();
  StationaryMove* m = f->stationaryMove.get();
  auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  cam->orthographicSize = 400;
  cam->transform().set_position({0, 0, -10});
  m->camera = cam;
  m->TouchEventDown();
  m->SetStationary();
  // The world point is turned into screen coordinates with the same camera that the move uses, so
  // the expected place doesn't depend on the screen size.
  const engine::Vector3 screen = cam->WorldToScreenPoint({200, 100, 0});
  engine::InputDevice::TouchDown(0, {screen.x, screen.y});
  Step();
  const engine::Vector3 at = f->transform().localPosition();
  // (200, 100) lies in the diamond of column 6, row 5, so both sides should come to (237, 100).
  // The zero offset fits a 1 x 1 footprint.
  const engine::Vector2 want = TileDepth::Snap({200, 100}, {0, 0});
  EXPECT_NEAR(at.x, want.x, 0.01f);
  EXPECT_NEAR(at.y, want.y, 0.01f);
  engine::InputDevice::TouchUp(0);
  Step();
  EXPECT_FALSE(m->touchDownFlag);
  EXPECT_FALSE(TouchMove::OtherCatch());
}

// The overlap is kept as a count because contacts begin and end one by one. With a plain flag, the
// first neighbour to leave would turn the tiles cyan while the second still overlaps.
TEST_F(StationaryMoveTest, TwoNeighboursCountTwoAndOneLeftStaysRed) {
  FurnitureManager* held = Placed(0, {39.5f, 0, 0});
  FurnitureManager* left = Placed(1, {20, 5, 0});
  FurnitureManager* right = Placed(2, {60, 5, 0});
  for (auto* f : {held, left, right}) f->SetMstBuilding();
  int told = 0;
  // Counts how often the player is told that the building can't stay here; the finish that
  // succeeds must not add to it.
  building_links::Hooks().cannotPlace = [&told] { ++told; };
  Step();
  StationaryMove* m = held->stationaryMove.get();
  EXPECT_EQ(m->collisionCounter, 0);  // resting buildings report nothing
  m->SetStationary();
  Step();
  EXPECT_EQ(m->collisionCounter, 2);  // caught over them, counted at once
  EXPECT_TRUE(m->inCollision());
  EXPECT_TRUE(TilesAre(m, StationaryMove::redHalf));
  m->FinishWork();
  EXPECT_TRUE(m->catchFlag);  // finishing waits
  EXPECT_EQ(told, 1) << "and the player is told why";
  // The neighbours are moved rather than the held building, so each step ends exactly one contact.
  // The frame after it lets physics report the exit.
  left->transform().set_localPosition({-500, 20, 0});
  Step();
  EXPECT_EQ(m->collisionCounter, 1);
  EXPECT_TRUE(TilesAre(m, StationaryMove::redHalf));
  right->transform().set_localPosition({500, 20, 0});
  Step();
  EXPECT_EQ(m->collisionCounter, 0);
  EXPECT_FALSE(m->inCollision());
  EXPECT_TRUE(TilesAre(m, StationaryMove::cyanHalf));
  m->FinishWork();
  EXPECT_FALSE(m->catchFlag);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(StationaryMove::NowStationaryMove().get(), nullptr);
  EXPECT_EQ(held->spriteRenderer->color, engine::Color::white());
  // The body is kinematic again after the finish, which returns the building to the resting state
  // that reported no contacts at the start.
  EXPECT_TRUE(m->rigidbody->isKinematic());
}

// The pet stands on the same point as the held building, so the shapes certainly overlap. It
// carries both the Animal tag and the Animal layer.
TEST_F(StationaryMoveTest, HeldBuildingIgnoresPets) {
  FurnitureManager* held = Placed(0, {39.5f, 0, 0});
  held->SetMstBuilding();
  auto* pet = engine::GameObject::Create("Pet");
  pet->set_tag("Animal");
  pet->set_layer(int(FurnitureManager::Layer::Animal));
  pet->AddComponent<engine::CircleCollider2D>()->radius = 20;
  pet->AddComponent<engine::Rigidbody2D>();
  pet->transform().set_localPosition({39.5f, 0, 0});
  held->stationaryMove->SetStationary();
  Step(2);
  EXPECT_EQ(held->stationaryMove->collisionCounter, 0);
}

TEST_F(StationaryMoveTest, FinishClampsToTheWallsAndStoresTheLatticePoint) {
  struct Case {
    engine::Vector3 at;
    float x, y;
    int hit;
  };
  using H = StationaryMove::CollisionType;
  // The limits work out as 2048 - 50 = 1998 across and 400 - 100 - 50 = 250 up and down, where 100
  // equals the default top and under gaps. The second case passes two walls at once, so its flags
  // combine to 4 | 1 = 5.
  const Case cases[] = {
      {{3000, 0, 0}, 1998, 0, int(H::Right)},
      {{-3000, 600, 0}, -1998, 250, int(H::Left) | int(H::Up)},
      {{0, -600, 0}, 0, -250, int(H::Down)},
  };
  int identity = 0;
  for (const Case& c : cases) {
    FurnitureManager* f = Placed(identity, {39.5f, 0, 0});
    StationaryMove* m = f->stationaryMove.get();
    m->SetStationary();
    // Set directly rather than through UpdateLocalPosition, so the building really stands outside
    // the walls before the check.
    f->transform().set_localPosition(c.at);
    EXPECT_EQ(m->CheckCollisionWall(), c.hit);
    EXPECT_FLOAT_EQ(f->transform().localPosition().x, c.x);
    EXPECT_FLOAT_EQ(f->transform().localPosition().y, c.y);
    // CheckCollisionWall has already pulled the building in, so it is put outside again;
    // FinishWork has to clamp by itself before it stores the row.
    f->transform().set_localPosition(c.at);
    m->FinishWork();
    EXPECT_EQ(Stored(Cat::Kitchen, 1, identity)->state01, int(c.x));
    EXPECT_EQ(Stored(Cat::Kitchen, 1, identity)->state02, int(c.y));
    ++identity;
  }
}

TEST_F(StationaryMoveTest, MirrorOfATwoByOneKeepsItsLatticePoint) {
  FurnitureManager* f = Placed(0, {0, 0, 0}, 2, 1);
  f->SetMstBuilding();
  StationaryMove* m = f->stationaryMove.get();
  m->UpdateLocalPosition({10, 5, 0});
  // Read after the snap, so x already contains the footprint's offset.
  const float x = f->transform().localPosition().x;
  m->SetStationary();
  m->ReverseWork();
  // The mirror turns the x offset from 0.25 to -0.25 of a tile. That is half of 79, or 39.5, to
  // the left, while the lattice point under the building stays the same.
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, x - 39.5f);
  EXPECT_FLOAT_EQ(f->sizeOffset.x, -0.25f);
  EXPECT_EQ(Stored(Cat::Kitchen, 1, 0)->state08, 1);
}

TEST_F(StationaryMoveTest, CancelPutsAMovedBuildingBackUnmirrored) {
  FurnitureManager* f = Placed(0, {39.5f, 0, 0});
  f->SetMstBuilding();
  StationaryMove* m = f->stationaryMove.get();
  m->SetStationary();
  m->UpdateLocalPosition({200, 100, 0});
  // ReverseWork writes the mirror to state08 at once, without waiting for the finish, so
  // CancelWork has to restore the row as well as the position and the picture. A mirrored picture
  // has a negative x scale on animationParent.
  m->ReverseWork();
  m->CancelWork();
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 39.5f);
  EXPECT_FLOAT_EQ(f->transform().localPosition().y, 0);
  EXPECT_GT(f->animationParent->transform().localScale().x, 0);
  EXPECT_EQ(Stored(Cat::Kitchen, 1, 0)->state08, 0);
  EXPECT_FALSE(m->catchFlag);
}

TEST_F(StationaryMoveTest, CancelOfANewBuildingDestroysItAndTellsTheShop) {
  // Made without an identity and without a row, so there is no earlier place to go back to, and
  // cancelling removes the object.
  FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 1);
  auto* shop = engine::GameObject::Create("Entry")->AddComponent<ShopItem>();
  shop->shopWindow = engine::GameObject::Create("Shop")->AddComponent<ShopWindow>();
  shop->shopWindow->transform().set_localPosition({-2000, 0, 0});
  StationaryMove* m = f->stationaryMove.get();
  m->shopItem = shop;
  m->SetStationary();
  // Taken before the cancel because f can't be used once the object is gone, while the Ref then
  // reads as empty. The Step lets the destruction take effect.
  engine::Ref<FurnitureManager> ref(f);
  m->CancelWork();
  Step();
  EXPECT_FLOAT_EQ(shop->shopWindow->transform().localPosition().x, 0) << "the shop is back";
  EXPECT_FALSE(ref);
  EXPECT_EQ(StationaryMove::NowStationaryMove().get(), nullptr);
}

// No Row call is made here, so the single row found at the end is the one that the finish created.
TEST_F(StationaryMoveTest, FinishFromTheShopCompletesThePurchaseAndBindsTheRow) {
  Master(BC::kitchen, 1);
  FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 1);
  auto* shop = engine::GameObject::Create("Entry")->AddComponent<ShopItem>();
  auto* button = shop->gameObject()->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::Kitchen;
  shop->buyDiamondButton = button;
  shop->buildingCategory = BC::kitchen;
  shop->cityItemId = 1;
  BuyDiamondButton::itemList()[size_t(button->itemType)].addNum = 1;
  // At price 0 the purchase doesn't depend on what the player owns.
  BuyDiamondButton::itemList()[size_t(button->itemType)].itemPrice = 0;
  StationaryMove* m = f->stationaryMove.get();
  // Placed does this for the other tests; this building skips it, and FinishWork clamps against
  // the walls.
  m->InitWallReset();
  m->shopItem = shop;
  m->SetStationary();
  f->transform().set_localPosition({39.5f, 0, 0});
  m->FinishWork();
  ASSERT_TRUE(access->GetDataItemList(Cat::Kitchen, 1));
  EXPECT_EQ(access->GetDataItemList(Cat::Kitchen, 1)->size(), 1u);
  // The link to the shop ends with the purchase, so a later move of this building is an ordinary
  // one.
  EXPECT_FALSE(m->shopItem);
}

TEST_F(StationaryMoveTest, BoxStoresThePlacedBuildingAndUncountsIt) {
  FurnitureManager* f = Placed(0, {39.5f, 0, 0});
  owner->AddBuildingItem(Cat::Kitchen, 1, 0, 50, 0, 0, 0);
  // Placed made this call before the building item existed, so it is repeated now that the owner
  // has one.
  f->SetUseItem(false);
  // Brings the kitchen count to 1, so that the drop to 0 after boxing can be seen.
  CreateFurniture::AddFurnitureNum(1, 1, f);
  ASSERT_EQ(CreateFurniture::KitchenNum(), 1);
  engine::Ref<FurnitureManager> ref(f);
  f->stationaryMove->SetStationary();
  f->stationaryMove->BoxWork();
  Step();
  EXPECT_FALSE(ref);
  // The row stays and is only marked with -1, whereas the owner's building item is removed.
  EXPECT_EQ(Stored(Cat::Kitchen, 1, 0)->use_flag, -1);
  EXPECT_EQ(owner->GetBuildingItem(Cat::Kitchen, 1, 0), nullptr);
  EXPECT_EQ(CreateFurniture::KitchenNum(), 0);
  EXPECT_TRUE(CreateFurniture::kitchenList().empty());
}

TEST_F(StationaryMoveTest, BoxIgnoresAGrowingSeed) {
  FurnitureManager* f = Placed(0, {39.5f, 0, 0});
  f->useItem->use_flag = -6;
  engine::Ref<FurnitureManager> ref(f);
  f->stationaryMove->BoxWork();
  // A destroyed object would be gone after this frame, so the living Ref shows that BoxWork did
  // nothing to it.
  Step();
  EXPECT_TRUE(ref);
}

}  // namespace
