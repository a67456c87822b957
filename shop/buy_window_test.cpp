// The buy button and the shared window: filling, paying, the not-enough
// prompt, the direct mode's short paths and the free-play rows.

#include <gtest/gtest.h>

#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "shop/daily_mission_manager.h"
#include "shop/shop_fixture.h"

namespace {

// Fixture for the purchase tests: each test gets a fresh buy window and a not-enough prompt, wired
// together by hand as a scene would. Both are message windows with a hidden body, so a test can
// tell whether one opened by looking at that body.
class BuyWindowTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    window = Window("BuyDiamondWindow")->gameObject()->AddComponent<BuyDiamondWindow>();
    window->window = window->GetComponent<MessageWindow>();
    MessageWindow* promptWindow = Window("BuyCheckWindow");
    prompt = promptWindow->gameObject()->AddComponent<BuyCheckWindow>();
    prompt->messageWindow = promptWindow;
    window->checkWindow = prompt;
  }
  // A message window whose body is its own child.
  MessageWindow* Window(const std::string& name) {
    // The message window sits on the outer object, which is left active; only the child body is
    // switched on and off. The body starts hidden, so an Open() check that passes must come from
    // the code under test.
    auto* go = engine::GameObject::Create(name);
    auto* w = go->AddComponent<MessageWindow>();
    engine::GameObject* body = engine::GameObject::Create("Body", &go->transform());
    body->SetActive(false);
    w->window = body;
    return w;
  }
  // A button needs its window set before OpenBuyWindow can fill it, so tests that open the window
  // take their buttons from here.
  BuyDiamondButton* Bound(Type type) {
    BuyDiamondButton* b = Button(type);
    b->buyDiamondWindow = window;
    return b;
  }
  bool Open(MessageWindow* w) { return w->window->activeSelf(); }
  MessageWindow* Dialog() { return window->window.get(); }

  BuyDiamondWindow* window = nullptr;
  BuyCheckWindow* prompt = nullptr;
};

// The single hammer costs 20 diamonds and adds 1, so 30 becomes 10 and 0 hammers become 1. The
// balance is read once before the confirmation as well, because opening the window must only fill
// it.
TEST_F(BuyWindowTest, ConfirmingPaysGrantsAndCloses) {
  owner->data.diamondPoint = 30;
  owner->data.hammerPoint = 0;
  Bound(Type::HammerOne)->OpenBuyWindow();
  Step();
  EXPECT_TRUE(Open(Dialog()));
  EXPECT_EQ(window->itemPrise, 20);
  EXPECT_EQ(owner->data.diamondPoint, 30) << "nothing is paid before the confirmation";
  window->OnClick();
  Step();
  EXPECT_EQ(owner->data.diamondPoint, 10);
  EXPECT_EQ(owner->data.hammerPoint, 1);
  EXPECT_FALSE(Open(Dialog()));
}

// Two purchases run through the same button: 30 - 20 leaves 10, then a balance of exactly 20
// leaves 0. The second one pins the comparison as "at least the price", and the closed prompt at
// the end confirms it.
TEST_F(BuyWindowTest, ImmediateBuyingNeverShowsTheWindow) {
  owner->data.diamondPoint = 30;
  BuyDiamondButton* b = Bound(Type::HammerOne);
  b->immediateFlag = true;
  b->OnClick();
  Step();
  EXPECT_FALSE(Open(Dialog()));
  EXPECT_EQ(owner->data.diamondPoint, 10);
  EXPECT_EQ(owner->data.hammerPoint, 1);
  owner->data.diamondPoint = 20;  // exactly the price is enough
  b->OnClick();
  Step();
  EXPECT_EQ(owner->data.diamondPoint, 0);
  EXPECT_EQ(owner->data.hammerPoint, 2);
  EXPECT_FALSE(Open(prompt->messageWindow.get()));
}

// 19 diamonds against a price of 20 is the nearest failing balance. The prompt must also learn
// which currency is short: 0 stands for diamonds, 1 for coins.
TEST_F(BuyWindowTest, ShortOfTheCurrencyThePromptOpensAndNothingIsPaid) {
  owner->data.diamondPoint = 19;
  Bound(Type::HammerOne)->OpenBuyWindow();
  window->OnClick();
  Step();
  EXPECT_TRUE(Open(prompt->messageWindow.get()));
  EXPECT_EQ(prompt->currencyType, 0);
  EXPECT_EQ(owner->data.diamondPoint, 19);
  EXPECT_EQ(owner->data.hammerPoint, 0);
}

TEST_F(BuyWindowTest, LivesPricedInCoinsCountTheCoinsSpent) {
  // Turns the row from 25 diamonds into 30 coins and leaves its amount at 5 lives, hence 100 - 30
  // = 70 coins and 5 lives below.
  BuyDiamondButton::UpdatePrice(Type::LifeUp, 30, false);
  owner->data.coinNum = 100;
  owner->data.chancePoint = 0;
  owner->data.tutorial = 21;
  owner->data.missionId2 = int(DailyMissionManager::MissionType::UseCoin);
  owner->data.missionStartLevel = 1;
  Bound(Type::LifeUp)->OpenBuyWindow();
  window->OnClick();
  EXPECT_EQ(owner->data.coinNum, 70);
  EXPECT_EQ(owner->data.chancePoint, 5);
  // The mission counts the coins spent, 30, and not the number of purchases, which would be 1.
  EXPECT_EQ(owner->data.missionCount2, 30);
}

// During an event the ticket still lands in the ordinary count, 2 to 3, and the event count stays
// 0. Only the log differs: it carries 33, the value of Category::EventContinueTicket, instead of
// 3.
TEST_F(BuyWindowTest, AContinueTicketBoughtInAnEventLogsTheEventRow) {
  StageData::endlessEventFlag = true;
  owner->data.continuePoint = 2;
  BuyDiamondButton::BuySccessItem(Type::ContinueTicket);
  EXPECT_EQ(owner->data.continuePoint, 3);
  EXPECT_EQ(owner->data.eventContinueTicket, 0);
  EXPECT_EQ(ItemLogs(1)[0].form[1], (std::pair<std::string, std::string>{"item_category", "33"}));
}

// In the direct mode a short balance does not raise the prompt. Short diamonds (5 against 20) end
// quietly, while short coins lead on to the coin exchange.
TEST_F(BuyWindowTest, DirectBuyingShortPathsPayNothing) {
  // Diamonds short: nothing at all.
  owner->data.diamondPoint = 5;
  BuyDiamondButton* hammer = Bound(Type::HammerOne);
  hammer->directFlag = true;
  hammer->OpenBuyWindow();
  window->OnClick();
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_FALSE(Open(prompt->messageWindow.get()));

  // Coins short: the coin button's entries open the coin exchange.
  MessageWindow* coins = Window("CoinShopWindow");
  // The test never clicks this button. Its touch entry names the exchange's object and the method
  // Open, so the exchange can open only if the buying path sends that entry itself.
  engine::GameObject* coinButton = engine::GameObject::Create("CoinButton");
  coinButton->AddComponent<TouchMessage>()->sendObjects.emplace_back(coins->gameObject(), "Open",
                                                                     "");
  window->coinButton = coinButton;
  owner->data.coinNum = 40;
  BuyDiamondButton* wheel = Bound(Type::WheelGameEasy);
  wheel->directFlag = true;
  wheel->OpenBuyWindow();
  window->OnClick();
  Step();
  EXPECT_EQ(owner->data.coinNum, 40);
  EXPECT_TRUE(Open(coins));
}

// The row starts at 30 diamonds for 3600. With the label hidden a frame must leave it so; once the
// label shows, the next frame writes 12, coins (currency 1, since the diamond flag is false) and
// 1800.
TEST_F(BuyWindowTest, TheFreePlayRowTakesTheServersPriceWhileItsOfferShows) {
  DiamondShop::kFreeStagePrice.Set(12);
  DiamondShop::kFreeStagePriceTypeDiamond.Set(false);
  DiamondShop::kFreeStageTime.Set(1800);
  engine::GameObject* label = engine::GameObject::Create("StageFreeLabel");
  window->stageFreeLabel = label->AddComponent<engine::ui::Label>();
  label->SetActive(false);
  Step();
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::StageFree), 30) << "hidden: the row keeps its price";
  label->SetActive(true);
  Step();
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::StageFree), 12);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyType(Type::StageFree), 1);
  EXPECT_EQ(BuyDiamondButton::GetItem(Type::StageFree).addNum, 1800);
}

// Rows are found by position alone, so one row added or dropped in the middle shifts all later
// types onto wrong data. The size check and samples spread over the list catch such a shift;
// Type::Max pins the very last row.
TEST_F(BuyWindowTest, TheCatalogueHoldsEveryRowByItsType) {
  struct Case {
    Type type;
    int price, addNum;
    Cat category;
    int currency;
  };
  const Case cases[] = {
      {Type::Hammer, 21, 3, Cat::Hammer, 0},
      {Type::CollectionGacha, 300, 0, Cat::CollectionGacha, 1},
      {Type::WheelGameHard, 500, 3, Cat::WheelGame, 1},
      {Type::CatCapacity12, 240, 1, Cat::CatCapacity, 0},
      {Type::Cat9, 20, 47, Cat::Cat, 0},
      {Type::Swing1, 1500, 1, Cat::Swing, 1},
      {Type::ExtensionFloor, 100, 1, Cat::ExtensionFloor, 1},
      {Type::Max, 100, 1, Cat::None, 0},
  };
  EXPECT_EQ(BuyDiamondButton::itemList().size(), 75u);
  for (const Case& c : cases) {
    const BuyDiamondButton::Item& row = BuyDiamondButton::GetItem(c.type);
    EXPECT_EQ(row.itemPrice, c.price) << int(c.type);
    EXPECT_EQ(row.addNum, c.addNum) << int(c.type);
    EXPECT_EQ(row.category, c.category) << int(c.type);
    EXPECT_EQ(int(row.currency), c.currency) << int(c.type);
  }
  EXPECT_EQ(BuyDiamondButton::GetItem(Type::Cat11).unlockTrainingLevel, 60);
  EXPECT_EQ(BuyDiamondButton::GetItem(Type::Cat9).title, "Hamster47");
}

// The life limit is reported with its base, 2 + 5 = 7. BombOne gives -1 although it grants the
// same category as Bomb, because the count is looked up by item type.
TEST_F(BuyWindowTest, OwnedCountsBesideTheBoosterRows) {
  owner->data.addChance = 2;
  owner->data.bombPoint = 4;
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(Type::LifeLimitPlus), 7);
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(Type::Bomb), 4);
  EXPECT_EQ(BuyDiamondButton::GetItemPossession(Type::BombOne), -1);
}

TEST_F(BuyWindowTest, ThePromptLeadsToTheShopOfItsCurrency) {
  MessageWindow* coins = Window("CoinShopWindow");
  prompt->coinShopWindow = coins;
  prompt->SetCurrencyType(1);
  prompt->ClickCheckWindow();
  Step();
  EXPECT_TRUE(Open(coins));
  prompt->SetCurrencyType(0);
  prompt->ClickCheckWindow();  // no diamond shop: nothing
}

}  // namespace
