// The flying icons: the count clamped to 1..10, coins carried by the first
// icon only, a pool that runs short or is empty, no template, and the bed's
// sleeping sound once a second.

#include "pets/harvest_effect.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "pets/bed_manager.h"
#include "pets/house_fixture.h"
#include "town/city_header.h"

namespace {

using E = engine::tween::EaseType;

// Builds an effect with its targets at x = 2 and x = -2, plus helpers to launch icons and count
// the active ones.
class HarvestEffectTest : public HouseTest {
 protected:
  HarvestEffect* MakeEffect(bool withTemplate = true) {
    // Start reads itemBase, so the template is wired up while the batch is still open.
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("HarvestEffect");
    fx = go->AddComponent<HarvestEffect>();
    if (withTemplate) {
      auto* itemGo = house_parts::Child(go, "Item");
      auto* item = itemGo->AddComponent<HarvestEffectItem>();
      item->sprite = house_parts::Child(itemGo, "Icon")->AddComponent<engine::ui::SpriteWidget>();
      item->num = house_parts::Child(itemGo, "Num")->AddComponent<engine::ui::Label>();
      fx->itemBase = item;
    }
    fx->coinObject = house_parts::Child(go, "Coin", {2, 3, 0});
    fx->boxObject = house_parts::Child(go, "Box", {-2, 3, 0});
    return fx;
  }
  // Passes 5 as the shown number, which is where the "+5" label comes from.
  bool Fly(int count, HarvestEffect::EffectType type = HarvestEffect::EffectType::Box,
           int coins = 0, bool numberOnly = false) {
    return fx->SetHarvestEffect(count, E::Linear, E::EaseOutBack, type, "coin", 5, numberOnly,
                                {0, 0, 0}, {0, 0, 0}, 0.5f, nullptr, coins, "Item");
  }
  // Counts active items, so items a test activates by hand are included.
  int Flying() const {
    int n = 0;
    for (const auto& i : fx->itemList) n += i->gameObject()->activeSelf();
    return n;
  }
  HarvestEffect* fx = nullptr;
};

TEST_F(HarvestEffectTest, ThePoolHoldsAHundredItems) {
  MakeEffect();
  Step();
  EXPECT_EQ(fx->itemList.size(), 100u);
  EXPECT_EQ(HarvestEffect::Instance(), fx);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(HarvestEffectTest, ARequestLaunchesOneToTenIcons) {
  MakeEffect();
  Step();
  for (auto [asked, flown] : {std::pair{0, 1}, {-3, 1}, {25, 10}, {4, 4}}) {
    EXPECT_TRUE(Fly(asked)) << asked;
    EXPECT_EQ(Flying(), flown) << asked;
    // The last of ten icons leaves at 0.45 s and lands at 0.95 s, well within this wait.
    StepSeconds(1.5f);
    ASSERT_EQ(Flying(), 0) << "all landed";
  }
}

TEST_F(HarvestEffectTest, OnlyTheFirstOfSevenCoinIconsCarriesTheCoins) {
  MakeEffect();
  Step();
  // Raises the held amount to 73, which the landing must bring back to exactly 0.
  CityHeader::AddMinusCoin(73);  // the caller holds the coins back
  ASSERT_TRUE(Fly(7, HarvestEffect::EffectType::Coin, 73));
  int carrying = 0;
  for (const auto& i : fx->itemList) carrying += i->coinNum == 73;
  EXPECT_EQ(carrying, 1);
  StepSeconds(1.5f);
  EXPECT_EQ(CityHeader::MinusCoin(), 0) << "the counter shows the 73 coins";
  // Reuses items from the first flight; a leftover 73 on one of them would push the held amount to
  // -73.
  ASSERT_TRUE(Fly(7, HarvestEffect::EffectType::Coin, 0));
  StepSeconds(1.5f);
  EXPECT_EQ(CityHeader::MinusCoin(), 0) << "a reused item hands over nothing";
}

TEST_F(HarvestEffectTest, ThreeFreeOfFiveFlyAndTheCallReportsItFellShort) {
  MakeEffect();
  Step();
  // Marks 97 items as busy and leaves the first three free.
  for (size_t i = 3; i < fx->itemList.size(); ++i) fx->itemList[i]->gameObject()->SetActive(true);
  EXPECT_FALSE(Fly(5));
  // 97 marked busy plus the 3 that flew.
  EXPECT_EQ(Flying(), 100);
  EXPECT_EQ(fx->itemList.size(), 100u) << "the pool grows only when none is free";
}

TEST_F(HarvestEffectTest, WithNoFreeItemTenMoreAreMadeAndTheIconsFly) {
  MakeEffect();
  Step();
  for (const auto& i : fx->itemList) i->gameObject()->SetActive(true);
  // False although the icons do fly, since they needed the pool to grow first.
  EXPECT_FALSE(Fly(5));
  EXPECT_EQ(fx->itemList.size(), 110u);
  // 100 marked busy plus 5 of the 10 new ones.
  EXPECT_EQ(Flying(), 105);
}

TEST_F(HarvestEffectTest, WithoutATemplateTheRequestGivesUp) {
  MakeEffect(false);
  Step();
  // Create adds nothing without a template, so the unchanged pool size ends the request instead of
  // repeating it forever.
  EXPECT_FALSE(Fly(3));
  EXPECT_TRUE(fx->itemList.empty());
}

TEST_F(HarvestEffectTest, NumberOnlyAddsOneRisingLabelAndTheIconsCarryNone) {
  MakeEffect();
  Step();
  ASSERT_TRUE(Fly(3, HarvestEffect::EffectType::Box, 0, true));
  // Three icons plus a fourth item that carries only the number.
  EXPECT_EQ(Flying(), 4);
  int labels = 0;
  for (const auto& i : fx->itemList)
    if (i->gameObject()->activeSelf() && i->num->gameObject()->activeSelf()) {
      ++labels;
      EXPECT_EQ(i->num->text(), "+5");
    }
  EXPECT_EQ(labels, 1);
  // The third icon leaves at 0.1 s and lands at 0.6 s, while the label's item rises until 1 s.
  StepSeconds(0.7f);
  EXPECT_EQ(Flying(), 1) << "the label lasts 1 s";
  // 1.2 s in total, past the label's end.
  StepSeconds(0.5f);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(HarvestEffectTest, TwoSleepersInTheBedMakeOneSoundASecond) {
  Capacity(2);
  AddPet(1);
  AddPet(2);
  Start();
  auto* bedObject = engine::GameObject::Create("Bed");
  auto* bed = bedObject->AddComponent<BedManager>();
  bed->stationaryMove = bedObject->AddComponent<StationaryMove>();
  bed->cageManager = house;
  for (int s = 0; s < 2; ++s) {
    house->catList[size_t(s)]->ChangeMotion(CatManager::MotionType::Sleep);
    house->catList[size_t(s)]->bedSleepFlag = true;
  }
  // Drops sounds from the setup, so the count covers only the time stepped below.
  engine::Audio::ClearPlayed();
  StepSeconds(3.05f);
  EXPECT_EQ(Plays("Sound/SE/FatHouse"), 2);
}

}  // namespace

#include "pets/rain.h"

namespace {

class RainTest : public HouseTest {};

TEST_F(RainTest, DropsFallAndGoBelowTheBottomAndStopWithTheComponent) {
  auto* go = engine::GameObject::Create("Rain");
  auto* dropGo = house_parts::Child(go, "Drop", {0, 300, 0});
  auto* drop = dropGo->AddComponent<RainDrop>();
  auto* rain = go->AddComponent<Rain>();
  rain->dropBase = drop;
  Step();
  // Checked first, because the loops over the drops would pass trivially on an empty list.
  ASSERT_GE(rain->rainDropList.size(), 10u);
  for (const auto& d : rain->rainDropList) {
    const engine::Vector3 p = d->transform().localPosition();
    EXPECT_GE(p.x, -350);
    EXPECT_LE(p.x, 350);
    EXPECT_GE(d->speed, 250);
    EXPECT_LE(d->speed, 550);
  }
  StepSeconds(3);  // 550 units at most: every first drop is gone
  // The slowest drop, at 250 units a second, could cover 750 in 3 s, more than the 550 from 300
  // down to -250, so a drop left to fall on would show up here.
  for (const auto& d : rain->rainDropList) EXPECT_GE(d->transform().localPosition().y, -250);
  rain->set_enabled(false);
  // No step in between: disabling must empty the list at once, not on the next frame.
  EXPECT_TRUE(rain->rainDropList.empty());
}

}  // namespace
