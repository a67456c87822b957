// The diamond shop: one load of the packs, the tiles by country, the rows
// that are refused, the server time, and the credit of a chosen pack (at
// once, or through the purchase sheet).

#include <gtest/gtest.h>

#include "framework/reply_date_time.h"
#include "shop/shop_fixture.h"
#include "shop/shop_links.h"

namespace {

// Builds the smallest shop the tests need: a message window with a hidden body, and one base tile
// with its two labels. purchaseWindow is left alone here; the test that buys through the sheet
// attaches its own.
class DiamondShopTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RegisterShopLinks();
    Global::deviceId.clear();  // a player the server has not registered yet
    auto* go = engine::GameObject::Create("DiamondShop");
    shop = go->AddComponent<DiamondShop>();
    auto* windowGo = engine::GameObject::Create("DiamondShopWindow");
    shop->messageWindow = windowGo->AddComponent<MessageWindow>();
    engine::GameObject* body = engine::GameObject::Create("Body", &windowGo->transform());
    body->SetActive(false);
    shop->messageWindow->window = body;
    engine::GameObject* base = engine::GameObject::Create("DiamondShopItem", &go->transform());
    base->transform().set_localPosition({-101, 215, 0});
    auto* item = base->AddComponent<DiamondShopItem>();
    item->addNumLabel =
        engine::GameObject::Create("AddNum", &base->transform())->AddComponent<engine::ui::Label>();
    item->velueLabel =
        engine::GameObject::Create("Price", &base->transform())->AddComponent<engine::ui::Label>();
    shop->diamondShopItemBase = base;
  }
  size_t Requests() { return game.server().RequestsTo("/Purchase/GetMstProduct").size(); }
  // Finds the nth tile by object name, counting from 1; null when there is no such tile, which the
  // tests use to check how many were made.
  DiamondShopItem* Tile(int n) {
    engine::Transform* t = shop->transform().Find("DiamondShopItem_" + std::to_string(n));
    return t ? t->gameObject()->GetComponent<DiamondShopItem>() : nullptr;
  }
  void Loaded() {
    StepUntil([&] { return shop->createComplete; });
  }
  DiamondShop* shop = nullptr;
};

// The second Open comes before the reply and must join the load already running. The empty
// deviceId in the form comes from SetUp.
TEST_F(DiamondShopTest, TwoOpensWhileLoadingSendOneRequestAndShowSixPacks) {
  shop->Open();
  shop->Open();
  Loaded();
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(game.server().RequestsTo("/Purchase/GetMstProduct")[0].form,
            (Pairs{{"deviceId", ""}, {"categoryId", "1"}}));
  EXPECT_TRUE(shop->messageWindow->IsOpen());
  ASSERT_EQ(DiamondShop::diamondInfoList().size(), 6u);
  for (int n = 1; n <= 6; ++n) ASSERT_TRUE(Tile(n)) << n;
  EXPECT_EQ(Tile(1)->addNumLabel->text(), "x10");
  EXPECT_EQ(Tile(1)->velueLabel->text(), "￥120");
  // The base tile sits at (-101, 215), so the fourth tile is 202 to the right and 205 down.
  EXPECT_EQ(Tile(4)->transform().localPosition(), (engine::Vector3{101, 10, 0}));
  EXPECT_FALSE(Tile(7));
  shop->Open();  // loaded: no new request
  Step();
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(DiamondShopTest, AbroadThePriceIsInDollars) {
  Global::country = "US";
  shop->Connect();
  Loaded();
  EXPECT_EQ(Tile(1)->velueLabel->text(), "＄0.99");
}

// Each row tries one rule: needVer 45 is still accepted, 46 is too new, and the third is refused
// for its negative volume. That third row also carries deleteFlg 2, to show that the sale mark is
// taken from accepted rows only.
TEST_F(DiamondShopTest, RowsForANewerVersionAreLeftOut) {
  game.server().ReplyJson("/Purchase/GetMstProduct", R"({"mstProduct": [
      {"id": 1, "productId": "a", "volume": 10, "priceJp": 120, "needVer": 45},
      {"id": 2, "productId": "b", "volume": 20, "priceJp": 240, "needVer": 46},
      {"id": 3, "productId": "c", "volume": -5, "priceJp": 240, "deleteFlg": 2}],
      "nowTime": "2026-12-28 09:30:15"})");
  shop->Connect();
  Loaded();
  ASSERT_EQ(DiamondShop::diamondInfoList().size(), 1u);
  EXPECT_EQ(DiamondShop::diamondInfoList()[0].productId, "a");
  EXPECT_FALSE(DiamondShop::SaleFlag()) << "a refused row marks no sale";
  EXPECT_EQ(owner->diamondServerNowTime, (engine::DateTime{2026, 12, 28, 9, 30, 15}));
  EXPECT_EQ(DiamondShop::GetPriceNum("a"), 120);
  // A left-out pack has no price to look up, so the answer is 0.
  EXPECT_EQ(DiamondShop::GetPriceNum("b"), 0);
}

// The status 500 must end the load, with connect back to false, without opening the window or
// running the action passed in. The second request shows that a failure does not block later
// opens.
TEST_F(DiamondShopTest, AFailedLoadOpensNothingAndTheNextOpenTriesAgain) {
  game.server().ReplyStatus("/Purchase/GetMstProduct", 500);
  bool ran = false;
  shop->ConnectSelect(true, [&] { ran = true; });
  StepUntil([&] { return !shop->connect; });
  EXPECT_FALSE(shop->messageWindow->IsOpen());
  EXPECT_FALSE(ran);
  shop->Open();
  StepUntil([&] { return Requests() == 2u; });
}

// Without a purchase sheet the pack is credited at once: 30 held plus 55 in the second pack makes
// 85. The action set beforehand must not run.
TEST_F(DiamondShopTest, AChosenPackIsCreditedAndThePendingActionCleared) {
  owner->data.diamondPoint = 30;
  owner->data.isPurchase = 0;
  shop->Connect();
  Loaded();
  bool pending = false;
  manager->SetBuySuccessAction([&] { pending = true; });
  Tile(2)->OpenConfirmationWindow();
  EXPECT_EQ(owner->data.diamondPoint, 85);
  EXPECT_EQ(owner->data.isPurchase, 1);
  EXPECT_FALSE(pending);
}

// Walks through the sheet twice, first cancelled and then accepted. The balance stays at 30 until
// PurchaseOk, then becomes 30 + 55 = 85.
TEST_F(DiamondShopTest, ATileTappedIsBoughtThroughThePurchaseSheet) {
  Global::country = "JP";
  auto* sheetGo = engine::GameObject::Create("PurchaseWindow");
  MessageWindow* sheet = sheetGo->AddComponent<MessageWindow>();
  engine::GameObject* body = engine::GameObject::Create("Body", &sheetGo->transform());
  body->SetActive(false);
  sheet->window = body;
  sheet->textMesh =
      engine::GameObject::Create("Text", &body->transform())->AddComponent<engine::ui::Label>();
  shop->purchaseWindow = sheet;
  owner->data.diamondPoint = 30;
  owner->data.isPurchase = 0;
  shop->Connect();
  Loaded();
  // A tap on the tile (its own message, as the click sends it).
  static const engine::MessageName tap("OnClick");
  Tile(2)->gameObject()->SendMessage(tap);
  EXPECT_TRUE(sheet->openFlag());
  EXPECT_EQ(sheet->text(), "ダイヤ55個を\n￥600で購入しますか？");
  EXPECT_EQ(owner->data.diamondPoint, 30) << "nothing before the store answers";
  shop->SendMessage(engine::MessageName("PurchaseCancel"));
  EXPECT_FALSE(sheet->openFlag());
  EXPECT_EQ(owner->data.diamondPoint, 30);
  EXPECT_EQ(owner->data.isPurchase, 0);
  // The tile must be usable again after a cancel, so the same pack is tapped once more.
  Tile(2)->gameObject()->SendMessage(tap);
  shop->SendMessage(engine::MessageName("PurchaseOk"));
  EXPECT_EQ(owner->data.diamondPoint, 85);
  EXPECT_EQ(owner->data.isPurchase, 1);
  // A repeated answer finds no purchase waiting; a second credit would give 140.
  shop->SendMessage(engine::MessageName("PurchaseOk"));
  EXPECT_EQ(owner->data.diamondPoint, 85) << "one answer, one credit";
}

// 2024 is a leap year, so February 29 is read, while the same day in 2023 is refused. The other
// bad texts try month 13, a T between date and time, hour 24, a one-digit month and empty text.
TEST_F(DiamondShopTest, ReplyDateTimesAreReadInOneForm) {
  EXPECT_EQ(ParseReplyDateTime("2024-02-29 23:59:59"), (engine::DateTime{2024, 2, 29, 23, 59, 59}));
  for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01T00:00:00",
                          "2024-01-01 24:00:00", "2024-1-01 00:00:00", ""})
    EXPECT_FALSE(ParseReplyDateTime(bad).has_value()) << bad;
}

}  // namespace
