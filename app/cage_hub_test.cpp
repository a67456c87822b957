// The house's window hub and counters as the game builds them: the dialogs
// the other folders make reach the hub, and the coins show on one counter.

#include <gtest/gtest.h>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_icon.h"
#include "pets/cat_skill_unlock_window.h"
#include "pets/harvest_effect.h"
#include "shell/header.h"
#include "shell/message_window.h"
#include "shop/buy_check_window.h"
#include "shop/coin_shop.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"
#include "town/city_header.h"
#include "town/recipe_item.h"
#include "town/recipe_window.h"
#include "town/shop_window.h"

namespace {

// The game's house, with its hub and the player record at hand.
class CageHubTest : public HouseTest {
 protected:
  // The base fixture runs first, and the instances are read after it. A failed ASSERT in SetUp
  // keeps the test body from running, so the tests use hub and owner unchecked.
  void SetUp() override {
    HouseTest::SetUp();
    hub = CageWindowManager::Instance();
    ASSERT_NE(hub, nullptr);
    owner = SaveData::instance();
    ASSERT_NE(owner, nullptr);
  }
  // Where a flight of the harvest effect is just before it lands.
  engine::Vector3 AlmostLanded(HarvestEffect::EffectType type, engine::Vector3 start) {
    HarvestEffect* fx = HarvestEffect::Instance();
    // Without an effect, or without an active item below, the origin is returned. The flights here
    // also start at the origin, so such a result counts as no way travelled and fails the distance
    // check.
    if (!fx) return {};
    fx->SetHarvestEffect(1, engine::tween::EaseType::Linear, engine::tween::EaseType::Linear, type,
                         "coin", 0, false, start, {1, 1, 1}, 0.5f, nullptr, 0, "");
    // Takes the first active item, so an earlier flight must be over before the next one is
    // measured.
    for (const auto& item : fx->itemList)
      if (item && item->gameObject()->activeSelf()) {
        // 0.5 s of flight at 60 frames a second; stop two frames short.
        Step(28);
        return item->transform().position();
      }
    return {};
  }
  CageWindowManager* hub = nullptr;
  SaveData* owner = nullptr;
};

// The first dish the player may cook in the first idle kitchen.
RecipeItem* FirstDish(RecipeWindow* window) {
  // The cast names the parameter type for the null argument. The rows are read only after Create
  // has filled the list.
  window->Create(static_cast<FurnitureManager*>(nullptr));
  for (const auto& row : window->recipeItemList)
    if (row && row->gameObject()->activeSelf() && row->isRelease() && row->recipe) return row.get();
  return nullptr;
}

struct Purse {
  const char* name;
  int belowPrice;  // coins held, against the dish's price
  bool prompt;     // the not-enough prompt opens
};
void PrintTo(const Purse& p, std::ostream* os) {
  *os << p.name;
}

// The two purses lie on either side of the boundary: one coin below the price must prompt, the
// exact price must pay.
class CageRecipePromptTest : public CageHubTest, public ::testing::WithParamInterface<Purse> {};

TEST_P(CageRecipePromptTest, ADishStartedOpensThePromptOnlyWhenCoinsAreShort) {
  const Purse& p = GetParam();
  ASSERT_NE(hub->recipeWindow.get(), nullptr);
  ASSERT_NE(hub->buyCheckWindow.get(), nullptr) << "the shops' prompt reaches the hub";
  // Compares the pointers, not just the kind of window: the prompt checked at the end of the test
  // has to be the one the recipe window opens.
  EXPECT_EQ(hub->recipeWindow->buyCheckWindow.get(), hub->buyCheckWindow.get());
  ASSERT_NE(hub->shopWindow.get(), nullptr);
  EXPECT_EQ(hub->shopWindow->buyCheckWindow.get(), hub->buyCheckWindow.get())
      << "the building shop's short prompt is the same";
  RecipeItem* dish = FirstDish(hub->recipeWindow.get());
  ASSERT_NE(dish, nullptr);
  // The price is taken from the dish itself, so the test holds whatever the recipe costs. It must
  // be above zero, or one coin short would mean a negative purse.
  const int price = dish->recipe->money;
  ASSERT_GT(price, 0);
  owner->data.coinNum = price - p.belowPrice;
  // The dish and the cook are both set before CheckMaterial, the step after which the prompt or
  // the payment is expected.
  hub->recipeWindow->SetCreateFood(dish);
  Tbl_User_Item cook;
  cook.item_id = 1;
  hub->recipeWindow->SelectAnimal(cook);
  hub->recipeWindow->CheckMaterial();
  Step(20);
  BuyCheckWindow* prompt = hub->buyCheckWindow.get();
  ASSERT_NE(prompt->messageWindow.get(), nullptr);
  EXPECT_EQ(prompt->messageWindow->openFlag(), p.prompt);
  if (p.prompt) {
    EXPECT_EQ(prompt->currencyType, 1) << "coins";
    EXPECT_EQ(owner->data.coinNum, price - p.belowPrice) << "nothing paid";
    // The prompt's button leads to the coin exchange.
    prompt->ClickCheckWindow();
    Step(20);
    ASSERT_NE(prompt->coinShopWindow.get(), nullptr);
    EXPECT_TRUE(prompt->coinShopWindow->openFlag());
  } else {
    // With belowPrice 0 the purse held exactly the price, so paying leaves price - price = 0.
    EXPECT_EQ(owner->data.coinNum, 0) << "the dish is paid";
  }
}

INSTANTIATE_TEST_SUITE_P(Cage, CageRecipePromptTest,
                         ::testing::Values(Purse{"OneCoinShort", 1, true},
                                           Purse{"ExactlyThePrice", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CageHubTest, TheHubsShopOpenersOpenTheShopsDialogs) {
  ASSERT_NE(hub->coinShopWindow.get(), nullptr);
  ASSERT_NE(hub->diamondShopWindow.get(), nullptr);
  hub->OpenCoinShopWindow();
  Step(20);
  EXPECT_TRUE(hub->coinShopWindow->openFlag());
  EXPECT_NE(hub->coinShopWindow->GetComponentInChildren<CoinShop>(true), nullptr)
      << "the coin exchange, not a stand-in";
  // The first dialog is closed before the second opener is tried, so the two are not open
  // together.
  hub->coinShopWindow->Close();
  hub->OpenDiamondShopWindow();
  Step(20);
  EXPECT_TRUE(hub->diamondShopWindow->openFlag());
  auto* diamonds = engine::FindObjectOfType<DiamondShop>();
  ASSERT_NE(diamonds, nullptr);
  EXPECT_EQ(diamonds->messageWindow.get(), hub->diamondShopWindow.get());
}

TEST_F(CageHubTest, ASkillUnlockShortOfCoinsOpensTheCoinExchange) {
  // Searches inactive objects too, as the unlock window has not been opened at this point.
  const auto unlocks = engine::FindObjectsOfType<CatSkillUnlockWindow>(true);
  ASSERT_FALSE(unlocks.empty());
  CatSkillUnlockWindow* unlock = unlocks.front();
  // A bare icon serves as the selected pet. With a cost of 100 and 99 coins held, the unlock is
  // short by a single coin.
  unlock->selectCatIcon = engine::GameObject::Create("Pet")->AddComponent<CatIcon>();
  unlock->unlockValue = 100;
  owner->data.coinNum = 99;
  unlock->Unlock();
  Step(20);
  EXPECT_EQ(owner->data.coinNum, 99) << "nothing paid";
  ASSERT_NE(unlock->coinShopWindow.get(), nullptr);
  EXPECT_EQ(unlock->coinShopWindow.get(), hub->coinShopWindow.get());
  EXPECT_TRUE(hub->coinShopWindow->openFlag());
}

TEST_F(CageHubTest, TheStageButtonWithoutALifeOpensTheNoLivesDialog) {
  ASSERT_NE(hub->noLifeWindow.get(), nullptr);
  owner->data.chancePoint = 0;
  std::string error;
  ASSERT_TRUE(TapObject("StageButton", error)) << error;
  Step(30);
  EXPECT_TRUE(hub->noLifeWindow->openFlag());
  // The tap must not leave the house: the dialog opens in place of the change to the stage.
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Cage");
}

// The coin labels shown in the house.
std::vector<engine::ui::Label*> CoinLabels(int coins) {
  std::vector<engine::ui::Label*> shown;
  // Matches the whole text, so the amount asked for should be one that no other label happens to
  // show. Inactive labels are not searched.
  for (auto* label : engine::FindObjectsOfType<engine::ui::Label>())
    if (label->text() == std::to_string(coins)) shown.push_back(label);
  return shown;
}

TEST_F(CageHubTest, TheCoinsShowOnceOnTheTopBarAndRollThere) {
  Header* bar = engine::FindObjectOfType<Header>();
  CityHeader* town = engine::FindObjectOfType<CityHeader>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(town, nullptr);
  owner->data.coinNum = 4321;
  // A change rolls in over 60 frames, so 70 let the counter settle on 4321 before it is looked up
  // by that text.
  Step(70);
  const std::vector<engine::ui::Label*> shown = CoinLabels(4321);
  ASSERT_EQ(shown.size(), 1u) << "one coin counter";
  EXPECT_TRUE(shown[0]->gameObject()->transform().IsChildOf(&bar->transform())) << "on the top bar";
  ASSERT_EQ(town->coinNumList.size(), 1u);
  EXPECT_EQ(town->coinNumList[0].get(), shown[0]) << "the town header's counter";

  // Coins still flying in are held back; once landed, 600 coins roll in
  // steps of 600 / 60.
  CityHeader::AddMinusCoin(600);
  owner->data.coinNum += 600;
  Step(5);
  EXPECT_EQ(shown[0]->text(), "4321");
  CityHeader::AddMinusCoin(-600);
  // One frame adds 600 / 60 = 10, giving 4331; the 59 frames after it add 590 and end at 4921.
  Step(1);
  EXPECT_EQ(shown[0]->text(), "4331");
  Step(59);
  EXPECT_EQ(shown[0]->text(), "4921");
}

TEST_F(CageHubTest, HarvestFlightsLandOnTheCoinCounterAndTheItemBox) {
  ASSERT_NE(HarvestEffect::Instance(), nullptr);
  CityHeader* town = engine::FindObjectOfType<CityHeader>();
  ASSERT_NE(town, nullptr);
  ASSERT_FALSE(town->coinNumList.empty());
  engine::GameObject* box = engine::GameObject::Find("ItemBoxButton");
  ASSERT_NE(box, nullptr);
  const struct {
    HarvestEffect::EffectType type;
    engine::Vector3 target;
  } flights[] = {
      {HarvestEffect::EffectType::Coin, town->coinNumList[0]->transform().position()},
      {HarvestEffect::EffectType::Box, box->transform().position()},
  };
  const engine::Vector3 start{0, 0, 0};
  for (const auto& f : flights) {
    SCOPED_TRACE(int(f.type));
    const engine::Vector3 at = AlmostLanded(f.type, start);
    // The distance left is judged against the whole way. A target at the start would make the
    // limit zero, hence the check that the way is longer than that.
    const float whole = (f.target - start).magnitude();
    ASSERT_GT(whole, 0.0f);
    // After 28 of 30 frames at linear speed about 2 / 30, or 7 percent, of the way is left, well
    // inside the 15 percent allowed; a flight to some other place would miss it.
    EXPECT_LT((f.target - at).magnitude(), whole * 0.15f) << "lands on its target";
    // Lets this flight land, so that its item is not taken for the next one.
    Step(30);
  }
}

}  // namespace
