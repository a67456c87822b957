// A placed building: its master data and footprint, its stored position and
// mirror, the meter focus, the flags, the seed phases and the locked tint of
// an obstacle.

#include "engine/core/time.h"
#include "town/building_fixture.h"
#include "town/city_tutorial.h"
#include "town/decoration_seed_animation.h"
#include "town/extension_manager.h"
#include "town/fortune_telling_manager.h"
#include "town/furniture_animation.h"

namespace {

// Builds its kitchens in one helper because many tests need a running or finished timer; the other
// building types are assembled inside the tests that use them.
class FurnitureManagerTest : public BuildingTest {
 protected:
  // A kitchen with a running timer: rest, max, food.
  FurnitureManager* Kitchen(float rest, float max, int food, int identity = 0) {
    // The data goes in first: the master, the stored row and the timer. The component is made
    // after that and told to look its data up, so a value changed later has to be written to the
    // timer itself.
    Master(BC::kitchen, 1);
    Row(Cat::Kitchen, 1, identity, 0, 39, 20);
    // int(rest) drops any fraction, so a test that depends on part of a second, such as 3661.9,
    // sets restTime again after this call.
    owner->AddBuildingItem(Cat::Kitchen, 1, identity, int(rest), food, 0, 0);
    if (auto t = owner->GetBuildingItem(Cat::Kitchen, 1, identity)) t->maxTime = max;
    FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 1, identity);
    f->SetUseItem(false);
    f->InitMeter();
    return f;
  }
};

TEST_F(FurnitureManagerTest, FootprintOffsetComesFromTheSizesAndMirrorsOnlyX) {
  struct Case {
    int size1, size2;
    float x, y;
  };
  // The three rows fit x = (size1 - size2) / 4 and y = (size1 + size2 - 2) / 4. For 2 x 1 that
  // gives 1 / 4 and 1 / 4; for 2 x 2 it gives 0 and 2 / 4.
  for (Case c : {Case{1, 1, 0, 0}, Case{2, 2, 0, 0.5f}, Case{2, 1, 0.25f, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << c.size1 << "x" << c.size2);
    // The ids become 11, 22 and 21, so each footprint has a master row of its own.
    const int id = 10 * c.size1 + c.size2;
    Master(BC::table, id, c.size1, c.size2);
    FurnitureManager* f = MakeBuilding(Cat::Table, BC::table, id);
    f->SetMstBuilding();
    EXPECT_FLOAT_EQ(f->sizeOffset.x, c.x);
    EXPECT_FLOAT_EQ(f->sizeOffset.y, c.y);
    // The footprint holds one tile per cell: 1, 4 and 2 tiles for the three cases.
    EXPECT_EQ(f->stationaryMove->tileList.size(), size_t(c.size1 * c.size2));
    // For 1 x 1 and 2 x 2 the x offset is 0, and -0 compares equal to 0, so in those rows the
    // negative x scale is what proves the flip.
    f->UpdateReverce();
    EXPECT_FLOAT_EQ(f->sizeOffset.x, -c.x);
    EXPECT_FLOAT_EQ(f->sizeOffset.y, c.y);
    EXPECT_LT(f->animationParent->transform().localScale().x, 0);
  }
}

TEST_F(FurnitureManagerTest, MasterDataSetsLayerFlatnessAndCollider) {
  // The three masters differ in one field each: bottom set goes with layer 16 and a flat building,
  // entry set with layer 12, and neither with layer 11.
  Master(BC::decoration, 5, 2, 1).bottom = 1;
  Master(BC::kitchen, 6).entry = 1;
  Master(BC::table, 7);
  struct Case {
    Cat type;
    BC category;
    int id, layer;
    bool bottom;
  };
  for (Case c :
       {Case{Cat::Decoration, BC::decoration, 5, 16, true},
        Case{Cat::Kitchen, BC::kitchen, 6, 12, false}, Case{Cat::Table, BC::table, 7, 11, false}}) {
    FurnitureManager* f = MakeBuilding(c.type, c.category, c.id);
    f->SetMstBuilding();
    EXPECT_EQ(f->gameObject()->layer(), c.layer);
    EXPECT_EQ(f->stationaryMove->bottom, c.bottom);
  }
  // A 2 x 1 footprint, 90% of its diamond: first corner (0.9 * 79 / 4, 0.9 * 40 * 3 / 4).
  FurnitureManager* f = MakeBuilding(Cat::Decoration, BC::decoration, 5);
  f->SetMstBuilding();
  // With the numbers filled in, the first corner is (17.775, 27) and the last has x = -53.325.
  // Checking by index also pins the order of the corners, not just their positions.
  const auto& points = f->stationaryMove->editPolygonColliderCity->polygon()->points;
  ASSERT_EQ(points.size(), 4u);
  EXPECT_FLOAT_EQ(points[0].x, 0.9f * 79 / 4);
  EXPECT_FLOAT_EQ(points[0].y, 0.9f * 40 * 3 / 4);
  EXPECT_FLOAT_EQ(points[3].x, -0.9f * 79 * 3 / 4);
}

TEST_F(FurnitureManagerTest, PositionIsStoredTruncatedTowardZeroAndLoadsBack) {
  Master(BC::kitchen, 1);
  // Both signs are needed to tell truncation from rounding down: 39.5 becomes 39 either way, but
  // -39.5 becomes -39 by truncation and would become -40 by rounding down.
  for (float x : {39.5f, -39.5f}) {
    SCOPED_TRACE(x);
    // A separate identity keeps the second pass from reading or overwriting the row of the first.
    const int identity = x > 0 ? 0 : 1;
    Row(Cat::Kitchen, 1, identity, 0, 0, 0);
    FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 1, identity);
    f->SetUseItem(false);
    f->transform().set_localPosition({x, 0, 0});
    f->UpdatePositionDatabase();
    auto row = Stored(Cat::Kitchen, 1, identity);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->state01, x > 0 ? 39 : -39);
    EXPECT_EQ(row->state05, 1);
    // Loaded and snapped it comes back to the same lattice point.
    FurnitureManager* again = MakeBuilding(Cat::Kitchen, BC::kitchen, 1, identity);
    again->SetUseItem(false);
    again->UpdatePositionFromDatabase();
    // The load alone yields the whole number 39 or -39; the tile check moves it back by the lost
    // half, which is why the exact comparison below can hold.
    again->stationaryMove->TileCheck(true);
    EXPECT_FLOAT_EQ(again->transform().localPosition().x, x);
  }
}

TEST_F(FurnitureManagerTest, StoredMirrorFlipsOffsetAndPicture) {
  Master(BC::table, 3, 2, 1);
  // The last argument is the stored mirror. Unmirrored, a 2 x 1 footprint has an x offset of 0.25,
  // so loading this row must give -0.25.
  Row(Cat::Table, 3, 0, 0, 79, 20, 1);
  FurnitureManager* f = MakeBuilding(Cat::Table, BC::table, 3);
  f->SetUseItem(false);
  f->UpdatePositionFromDatabase();
  EXPECT_FLOAT_EQ(f->sizeOffset.x, -0.25f);
  EXPECT_LT(f->animationParent->transform().localScale().x, 0);
  // Without an argument the call toggles the mirror and writes it to the row at once, here from 1
  // to 0. With -1 it sets that direction, and the row returns to 1.
  f->UpdateReverce();
  EXPECT_EQ(Stored(Cat::Table, 3, 0)->state08, 0);
  f->UpdateReverce(-1);  // back to the caught scale
  EXPECT_EQ(Stored(Cat::Table, 3, 0)->state08, 1);
}

TEST_F(FurnitureManagerTest, FloorIsTheRhombusStrictlyHoldingThePoint) {
  Floors();
  // Floor ids count from 1 while the centres are indexed from 0, so index 1 is floor 2. An id of 0
  // means that no floor holds the point.
  const engine::Vector3 two = ExtensionManager::FloorCentres()[1];
  EXPECT_EQ(FurnitureManager::FindFloorId(two), 2);
  // From the centre the rhombus reaches 474 sideways, and the edge point (237, 120) lies halfway
  // to the top corner at 240. Both points are exactly on the border, so they fail if the
  // comparison stops being strict.
  EXPECT_EQ(FurnitureManager::FindFloorId(two + engine::Vector3{474, 0, 0}), 0);    // a corner
  EXPECT_EQ(FurnitureManager::FindFloorId(two + engine::Vector3{237, 120, 0}), 0);  // an edge
  EXPECT_EQ(FurnitureManager::FindFloorId({99999, 0, 0}), 0);
}

TEST_F(FurnitureManagerTest, MeterShowsFiveSecondsForTheTouchedBuildingOnly) {
  // Two kitchens share one master and differ only in identity, so a focus that was matched by item
  // number alone would light both meters.
  FurnitureManager* a = Kitchen(100, 200, 4, 0);
  FurnitureManager* b = Kitchen(100, 200, 4, 1);
  Step();
  EXPECT_FALSE(a->meterObject->activeSelf());
  a->TouchEventDown();
  Step();
  EXPECT_TRUE(a->meterObject->activeSelf());
  EXPECT_FALSE(b->meterObject->activeSelf());
  // The focus is a single shared pointer: touching b takes it from a, and a's meter goes off in
  // the next frame without any call on a.
  b->TouchEventDown();
  Step();
  EXPECT_FALSE(a->meterObject->activeSelf());
  EXPECT_TRUE(b->meterObject->activeSelf());
  // The two waits bracket the limit: at 4.9 seconds the meter is still up, and 0.2 more passes
  // five. The shared focus must be cleared too, not only the meter hidden.
  StepSeconds(4.9f);
  EXPECT_TRUE(b->meterObject->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(b->meterObject->activeSelf());
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(), nullptr);
}

TEST_F(FurnitureManagerTest, FocusIsKeptWhileTheTutorialRuns) {
  FurnitureManager* a = Kitchen(100, 200, 4);
  CityTutorial::Tutorial() = true;
  owner->data.tutorial = 2;  // the kitchen's step lets the touch through
  a->TouchEventDown();
  // Six seconds is past the five after which the focus is normally dropped, so a surviving pointer
  // shows that the tutorial holds it.
  StepSeconds(6);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(), a);
}

TEST_F(FurnitureManagerTest, CoolingTableShowsCoolDownOutsideTheTutorialOnly) {
  Master(BC::table, 2);
  Row(Cat::Table, 2, 0, 0, 39, 20);
  // The table is halfway through its wait, 60 of 120, with no dish number, so what shows must come
  // from the timer alone.
  owner->AddBuildingItem(Cat::Table, 2, 0, 60, 0, 0, 0);
  auto timer = owner->GetBuildingItem(Cat::Table, 2, 0);
  timer->maxTime = 120;
  FurnitureManager* t = MakeBuilding(Cat::Table, BC::table, 2);
  t->SetUseItem(false);
  t->InitMeter();
  t->TouchEventDown();
  Step();
  EXPECT_TRUE(t->meterObject->activeSelf());
  EXPECT_TRUE(t->coolTimeObject->activeSelf());
  // Nothing about the timer changes here; the tutorial alone must hide both displays within one
  // frame.
  CityTutorial::Tutorial() = true;
  Step();
  EXPECT_FALSE(t->meterObject->activeSelf());
  EXPECT_FALSE(t->coolTimeObject->activeSelf());
  // After a restart the rebuilt timer has no length: only the cool-down shows.
  CityTutorial::Tutorial() = false;
  timer->maxTime = 0;
  Step();
  EXPECT_FALSE(t->meterObject->activeSelf());
  EXPECT_TRUE(t->coolTimeObject->activeSelf());
}

TEST_F(FurnitureManagerTest, ReadyKitchenShowsItsDishFlagAndLoveBadge) {
  // A rest of 0 with a dish number of 4 is what makes the kitchen ready.
  FurnitureManager* k = Kitchen(0, 200, 4);
  auto* badge = engine::GameObject::Create("Love");
  k->_fortuneTellingObject = badge;
  owner->data.fortuneTellingType = int(FortuneTellingManager::Type::Love);
  owner->data.fortuneTellingTime = 100;
  Step();
  EXPECT_TRUE(k->flagSpriteRenderer->gameObject()->activeSelf());
  EXPECT_EQ(k->flagSpriteRenderer->spriteName(), "Sprite/Flag/item_4");
  EXPECT_TRUE(badge->activeSelf());
  // The fortune's type stays Love; only its time runs out. The badge must therefore depend on both
  // values.
  owner->data.fortuneTellingTime = 0;
  Step();
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(FurnitureManagerTest, MeterTimeAndDishFlagFollowTheirValuesFrameByFrame) {
  FurnitureManager* k = Kitchen(3661, 7200, 4);
  auto timer = owner->GetBuildingItem(Cat::Kitchen, 1, 0);
  ASSERT_TRUE(timer);
  // 3661 seconds are 1 hour, 1 minute and 1 second. The extra 0.9 absorbs the time a frame takes
  // off, which would otherwise turn the label to 01:01:00.
  timer->restTime = 3661.9f;
  Step();  // a frame takes a little off: the whole seconds stay
  EXPECT_EQ(k->timeLabel->text, "01:01:01");
  timer->restTime = 3660.9f;
  Step();
  EXPECT_EQ(k->timeLabel->text, "01:01:00");
  // Below a minute the hours and minutes are still written as zeros, so the label keeps its width.
  timer->restTime = 59.9f;
  Step();
  EXPECT_EQ(k->timeLabel->text, "00:00:59");

  timer->restTime = 0;  // ready: the dish's flag, then another dish's
  Step();
  EXPECT_EQ(k->flagSpriteRenderer->spriteName(), "Sprite/Flag/item_4");
  // The dish changes while the flag is already showing, so a flag name remembered from the first
  // dish must be replaced.
  timer->createNo = 7;
  Step();
  EXPECT_EQ(k->flagSpriteRenderer->spriteName(), "Sprite/Flag/item_7");
}

TEST_F(FurnitureManagerTest, NoMeterOrFlagInAVisitedTownOrWithoutARow) {
  FurnitureManager* k = Kitchen(0, 200, 4);
  // The kitchen is ready and gets touched, so the visit is the only thing holding back both the
  // flag and the meter.
  k->visitMode = true;
  k->TouchEventDown();
  Step();
  EXPECT_FALSE(k->flagSpriteRenderer->gameObject()->activeSelf());
  EXPECT_FALSE(k->meterObject->activeSelf());
  k->visitMode = false;
  // The visit is switched off first, leaving the missing row as the only reason for the flag to
  // stay hidden.
  k->useItem.reset();
  Step();
  EXPECT_FALSE(k->flagSpriteRenderer->gameObject()->activeSelf());
}

TEST_F(FurnitureManagerTest, SeedPhasesFollowTheRemainingPart) {
  Master(BC::decoration, 8);
  Row(Cat::Decoration, 8, 0, -6, 39, 20);
  // For a seed the last value is the full growing time. It is kept in animalIdentityNo, which the
  // end of this test sets to 0.
  owner->AddBuildingItem(Cat::Decoration, 8, 0, 100, 0, 0, 100);
  FurnitureManager* d = MakeBuilding(Cat::Decoration, BC::decoration, 8);
  d->SetUseItem(false);
  auto* seedGo = engine::GameObject::Create("Seed");
  auto* seed = seedGo->AddComponent<DecorationSeedAnimation>();
  for (auto* r : {&seed->seed, &seed->phase1, &seed->phase2, &seed->phase3}) {
    auto* c = engine::GameObject::Create("Look");
    c->transform().SetParent(&seedGo->transform());
    *r = c->AddComponent<engine::SpriteRenderer>();
  }
  d->decorationSeedAnimation = seed;
  struct Case {
    float rest;
    int phase;
  };
  // The pairs sit on both sides of each change: the second phase starts between 67 and 66 of 100,
  // and the third between 34 and 33.
  for (Case c : {Case{100, 1}, Case{67, 1}, Case{66, 2}, Case{34, 2}, Case{33, 3}, Case{0, 3}}) {
    SCOPED_TRACE(c.rest);
    d->buildingItem->restTime = c.rest;
    Step();
    EXPECT_EQ(d->phaseOld, c.phase);
  }
  EXPECT_TRUE(d->flagSpriteRenderer->gameObject()->activeSelf());
  // A grown seed's flag is named by the decoration's own number, 8, with a flag_item_ prefix,
  // unlike the dish flags of a kitchen.
  EXPECT_EQ(d->flagSpriteRenderer->spriteName(), "Sprite/Flag/flag_item_8");
  // After 0.8 seconds the change of looks must be over: the second phase is switched off and the
  // third is at full colour.
  StepSeconds(0.8f);
  EXPECT_FALSE(seed->phase2->gameObject()->activeSelf());
  EXPECT_EQ(seed->phase3->color, engine::Color::white());
  // Without a total the seed shows its first phase.
  d->buildingItem->animalIdentityNo = 0;
  Step();
  EXPECT_EQ(d->phaseOld, 1);
}

TEST_F(FurnitureManagerTest, ObstacleIsGreyAndUntappableUntilItsFloorIsBought) {
  Floors();
  Master(BC::obstacle, 9);
  const engine::Vector3 five = ExtensionManager::FloorCentres()[4];
  // Cutting the centre to whole numbers moves the point by less than one unit, far from the
  // border, so it stays inside the floor. The assertion below confirms that before the tint is
  // tested.
  Row(Cat::Obstacle, 9, 0, 0, int(five.x), int(five.y));
  FurnitureManager* o = MakeBuilding(Cat::Obstacle, BC::obstacle, 9);
  o->SetUseItem(false);
  o->UpdatePositionFromDatabase();
  ASSERT_EQ(o->floorId(), 5);
  auto* picture = engine::GameObject::Create("Rock")->AddComponent<engine::SpriteRenderer>();
  auto* anim = picture->gameObject()->AddComponent<FurnitureAnimation>();
  // The tint is applied through this list, so the picture has to be entered in it by hand.
  anim->spriteRendererList.emplace_back(picture);
  o->furnitureAnimation = anim;
  owner->data.extensionFloor = "2";
  Step();
  EXPECT_EQ(picture->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(o->boxCollider->enabled());
  // The bought floors are a comma-separated text. Adding 5 must restore the colour and the
  // collider in the next frame, without reloading the building.
  owner->data.extensionFloor = "2,5";
  Step();
  EXPECT_EQ(picture->color, engine::Color::white());
  EXPECT_TRUE(o->boxCollider->enabled());
}

TEST_F(FurnitureManagerTest, DishFadesOutOverSevenTenthsOfASecond) {
  auto* go = engine::GameObject::Create("Table");
  auto* anim = go->AddComponent<FurnitureAnimation>();
  anim->foodSprite = engine::GameObject::Create("Food")->AddComponent<engine::SpriteRenderer>();
  anim->foodFadeSprite = engine::GameObject::Create("Fade")->AddComponent<engine::SpriteRenderer>();
  // The first look has no suffix. A later look appends its number, so 1 gives item_12_1, and with
  // false as the last argument the former picture moves to the fading sprite.
  anim->SetFoodSprite(12, 0, true);
  EXPECT_EQ(anim->foodSprite->spriteName(), "Sprite/Flag/item_12");
  anim->SetFoodSprite(12, 1, false);
  EXPECT_EQ(anim->foodSprite->spriteName(), "Sprite/Flag/item_12_1");
  EXPECT_EQ(anim->foodFadeSprite->spriteName(), "Sprite/Flag/item_12");
  // Half of 0.7 seconds leaves about half the alpha; the tolerance covers whole frames. The next
  // wait brings the total to 0.75, past the end, when the faded picture is dropped.
  StepSeconds(0.35f);
  EXPECT_NEAR(anim->foodFadeSprite->color.a, 0.5f, 0.05f);
  StepSeconds(0.4f);
  EXPECT_EQ(anim->foodFadeSprite->sprite, nullptr);
}

TEST_F(FurnitureManagerTest, NamesOfSpritesAndAnimationObjects) {
  // The third argument asks for the folder and the fourth picks Animation over Building. Without
  // the folder the fourth changes nothing, as the third case shows, and a null master gives an
  // empty name.
  EXPECT_EQ(FurnitureManager::GetBuildingSpriteName(BC::kitchen, 12, true, false),
            "Sprite/Building/building_12");
  EXPECT_EQ(FurnitureManager::GetBuildingSpriteName(BC::kitchen, 12, true, true),
            "Sprite/Animation/building_12");
  EXPECT_EQ(FurnitureManager::GetBuildingSpriteName(BC::kitchen, 12, false, true), "building_12");
  EXPECT_EQ(FurnitureManager::GetBuildingSpriteName(nullptr, true), "");
  EXPECT_EQ(FurnitureManager::GetSpriteRendererPrefabName(BC::table, 13), "Animation/Building_13");
}

}  // namespace
