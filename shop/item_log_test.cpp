// The item log's wire form as the server receives it, from the purchases
// that write it.

#include <gtest/gtest.h>

#include "shop/shop_fixture.h"

namespace {

using ItemLogTest = ShopTest;

TEST_F(ItemLogTest, AHammerPackBoughtWithDiamonds) {
  owner->data.diamondPoint = 100;
  owner->data.hammerPoint = 2;
  // Payment comes before the grant, because the log takes the balance after it: 100 - 21 is 79.
  // The pack then adds 3 hammers to 2.
  ASSERT_TRUE(BuyDiamondButton::TryMinusPrice(Type::Hammer));
  BuyDiamondButton::BuySccessItem(Type::Hammer);
  EXPECT_EQ(owner->data.hammerPoint, 5);
  EXPECT_EQ(ItemLogs(1)[0].form, LogForm("11", "0", "0", "21", "100", "79", "3", "2", "5"));
}

TEST_F(ItemLogTest, ARowPricedInCoinsLogsBuyCoinAndTheCoins) {
  owner->data.coinNum = 500;
  owner->data.diamondPoint = 7;
  owner->data.chancePoint = 0;
  // The false makes this a price in coins, so the log shows 500, 30 and 470 and the 7 diamonds do
  // not appear.
  BuyDiamondButton::UpdatePrice(Type::LifeUp, 30, false);
  ASSERT_TRUE(BuyDiamondButton::TryMinusPrice(Type::LifeUp));
  BuyDiamondButton::BuySccessItem(Type::LifeUp);
  EXPECT_EQ(ItemLogs(1)[0].form, LogForm("5", "4", "0", "30", "500", "470", "5", "0", "5"));
}

TEST_F(ItemLogTest, ThePlayLockUnlockLogsItsStep) {
  struct Case {
    int lockBefore, lockAfter;
    const char* step;
  };
  const Case cases[] = {{35, 60, "25"}, {60, 75, "15"}};
  size_t n = 0;
  for (const Case& c : cases) {
    owner->data.playLockStage = c.lockBefore;
    owner->data.diamondPoint = 90;  // after paying the row's 10
    BuyDiamondButton::BuySccessItem(Type::StagePlayUnlock);
    EXPECT_EQ(owner->data.playLockStage, c.lockAfter);
    // Logs pile up over the loop, so the expected count rises by one each time and the newest is
    // read from the back.
    const auto logs = ItemLogs(++n);
    EXPECT_EQ(logs.back().form, LogForm("31", "0", "0", "10", "100", "90", c.step,
                                        std::to_string(c.lockBefore), std::to_string(c.lockAfter)));
  }
}

TEST_F(ItemLogTest, NegativeSlotsAreSentAsTheyAre) {
  // The form's order is not the call's: diamondValue -2 lands in the fourth slot and itemNum 300
  // in the seventh.
  BuyDiamondWindow::SendUserItemsData(-1, 1002, 0, 300, 0, 0, -2, 0, 0);
  EXPECT_EQ(ItemLogs(1)[0].form, LogForm("-1", "1002", "0", "-2", "0", "0", "300", "0", "0"));
}

}  // namespace
