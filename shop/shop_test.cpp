/*
 * Exercises the shop's purchase rows and reward grants against one player record, and checks what
 * the game server is told about them. Buying a row has two steps that the caller must run in
 * order: TryMinusPrice takes the price or refuses, then BuySccessItem grants the stock and sends
 * the log row. Prices and currency come from preferences that server settings can overwrite. Tests
 * set balances on the shared owner record, run a step and read the record back, while log rows are
 * awaited by stepping the game.
 */
#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shell/game_server_fixture.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/diamond_shop_review.h"

namespace {

using Type = BuyDiamondButton::ItemType;
using Cat = BuyDiamondWindow::Category;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class ShopTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    Global::deviceId = "dev-1";
  }
  // The event flag and the world mode are statics that outlive a test. They are put back here so
  // that a test which turns the event on cannot change which row a later purchase logs.
  void TearDown() override {
    StageData::endlessEventFlag = false;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    GameServerTest::TearDown();
  }
  BuyDiamondButton* Button(Type type) {
    auto* b = engine::GameObject::Create("buy")->AddComponent<BuyDiamondButton>();
    b->itemType = type;
    return b;
  }
  // Steps the game until at least n item rows have reached the server, then returns all of those
  // received, so the result can hold more than n.
  std::vector<testkit::LoggedRequest> ItemLogs(size_t n) {
    StepUntil([&] { return game.server().RequestsTo("/history/insertUserItems").size() >= n; });
    return game.server().RequestsTo("/history/insertUserItems");
  }
  SaveData* owner = nullptr;
};

// The three balances straddle the hammer's price of 20: an exact 20 pays and leaves 0, while 19 is
// refused and stays untouched.
TEST_F(ShopTest, PriceIsTakenOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int diamonds;
    bool paid;
    int after;
  };
  for (Case c : {Case{19, false, 19}, Case{20, true, 0}, Case{21, true, 1}}) {
    owner->data.diamondPoint = c.diamonds;
    EXPECT_EQ(Button(Type::HammerOne)->TryMinusPrice(), c.paid) << c.diamonds;
    EXPECT_EQ(owner->data.diamondPoint, c.after) << c.diamonds;
  }
}

TEST_F(ShopTest, ServerSettingsSetTheStageRowsPriceAndCurrency) {
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::ContinueTicket), 25);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::HammerOne), 20);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::Shuffle), 13);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::ColorHammerOne), 50);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyTypeSpriteName(Type::HammerOne), "diamond");

  platform::PlayerPrefs::SetInt("HammerPriceKey", 300);
  platform::PlayerPrefs::SetInt("HammerPriceTypeDiamondKey", 1);  // on-is-0: coins
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::HammerOne), 300);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyTypeSpriteName(Type::HammerOne), "coin");
  // The hammer now costs 300 coins. With 299 coins it is refused although 1000 diamonds are at
  // hand, so one currency never fills in for the other.
  owner->data.coinNum = 299;
  owner->data.diamondPoint = 1000;
  EXPECT_FALSE(Button(Type::HammerOne)->TryMinusPrice());
  owner->data.coinNum = 300;
  EXPECT_TRUE(Button(Type::HammerOne)->TryMinusPrice());
  EXPECT_EQ(owner->data.coinNum, 0);
  EXPECT_EQ(owner->data.diamondPoint, 1000);
}

// The grant runs when the balance is already 80, yet the log has to carry 100 before and 80 after
// a usage of 20. The whole form is compared, so the order of the fields counts too.
TEST_F(ShopTest, BoughtRowIsGrantedAndLoggedWithBalancesAroundThePrice) {
  owner->data.diamondPoint = 100;
  owner->data.hammerPoint = 0;
  BuyDiamondButton* hammer = Button(Type::HammerOne);
  ASSERT_TRUE(hammer->TryMinusPrice());
  hammer->BuySccessItem();
  EXPECT_EQ(owner->data.hammerPoint, 1);
  auto logs = ItemLogs(1);
  EXPECT_EQ(logs[0].form, (Pairs{{"device_id", "dev-1"},
                                 {"item_category", "11"},
                                 {"item_id", "0"},
                                 {"coin_type", "0"},
                                 {"coin_usage", "20"},
                                 {"coin_before", "100"},
                                 {"coin_after", "80"},
                                 {"user_state01", "1"},
                                 {"user_state02", "0"},
                                 {"user_state03", "1"},
                                 {"app_ver", "3"}}));
}

TEST_F(ShopTest, StartBoosterRowsGrantTheirStockAtTheirPrice) {
  const struct {
    Type type;
    int price, granted;
    // A pointer to member lets each table row name the counter it fills. Slow and SlowOne share
    // slowPoint, which is why the loop zeroes the stock before each grant.
    int SaveData::Data::*stock;
  } cases[] = {
      {Type::Slow, 15, 3, &SaveData::Data::slowPoint},
      {Type::Bomb, 15, 3, &SaveData::Data::bombPoint},
      {Type::Cross, 15, 3, &SaveData::Data::crossPoint},
      {Type::RainbowOne, 13, 1, &SaveData::Data::rainbowPoint},
      {Type::SlowOne, 5, 1, &SaveData::Data::slowPoint},
      {Type::BombOne, 10, 1, &SaveData::Data::bombPoint},
      {Type::CrossOne, 10, 1, &SaveData::Data::crossPoint},
      {Type::MovePlus, 6, 1, &SaveData::Data::movePlus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    EXPECT_EQ(BuyDiamondButton::GetPrice(c.type), c.price);
    owner->data.*c.stock = 0;
    Button(c.type)->BuySccessItem();
    EXPECT_EQ(owner->data.*c.stock, c.granted);
  }
}

// An event changes the logged category to 33 but not where the ticket goes: continuePoint rises
// from 2 to 3 and the event's own ticket count stays 0.
TEST_F(ShopTest, ContinueTicketBoughtInAnEventLogsTheEventRow) {
  StageData::endlessEventFlag = true;
  owner->data.continuePoint = 2;
  BuyDiamondButton::BuySccessItem(Type::ContinueTicket);
  EXPECT_EQ(owner->data.continuePoint, 3);
  EXPECT_EQ(owner->data.eventContinueTicket, 0);
  EXPECT_EQ(ItemLogs(1)[0].form[1], (std::pair<std::string, std::string>{"item_category", "33"}));
}

TEST_F(ShopTest, RewardsAddToTheirFieldAndUnknownCategoriesChangeNothing) {
  const SaveData::Data before = owner->data;
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::Diamond, 0, 3, false), before.diamondPoint + 3);
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::Coin, 0, 40, false), before.coinNum + 40);
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::ColorHammer, 0, 1, false), 1);
  // Taken after the three grants, so the comparison below covers the Skill call alone: it returns
  // 0 and leaves the whole record equal.
  SaveData::Data now = owner->data;
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::Skill, 0, 5, false), 0);
  EXPECT_EQ(owner->data, now);
}

TEST_F(ShopTest, TownAfterAClearFollowsTheSettingsBit) {
  owner->data.harvestNotification = 256;  // a new player's choice: the stages
  EXPECT_FALSE(DiamondShop::StageClearAfterCage());
  owner->data.harvestNotification = 0;
  EXPECT_TRUE(DiamondShop::StageClearAfterCage());
}

}  // namespace
