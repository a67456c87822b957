// The coin exchange: its tiles and the exchange of a pack.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "shell/touch_message.h"
#include "shop/coin_shop.h"
#include "shop/shop_fixture.h"
#include "shop/shop_scenes.h"

namespace {

// A bare exchange with only the not-enough prompt attached. The success and confirmation windows
// stay unset, so these tests also show that BuyCoin completes without them.
class CoinExchangeTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    shop = engine::GameObject::Create("CoinShop")->AddComponent<CoinShop>();
    auto* check = engine::GameObject::Create("BuyCheckWindow");
    shop->buyCheckWindow = check->AddComponent<BuyCheckWindow>();
    shop->buyCheckWindow->messageWindow = check->AddComponent<MessageWindow>();
  }
  CoinShop* shop = nullptr;
};

// The first built-in pack gives 5000 coins for 25 diamonds, so an exact balance drops to 0 and 100
// coins become 5100.
TEST_F(CoinExchangeTest, TheFirstPackForExactlyItsPrice) {
  owner->data.diamondPoint = 25;
  owner->data.coinNum = 100;
  shop->BuyCoin(CoinShop::coinInfoList()[0]);
  EXPECT_EQ(owner->data.diamondPoint, 0);
  EXPECT_EQ(owner->data.coinNum, 5100);
  // The form lists category 1 (coins), item id 0 (bought) and stage 0, then the diamonds as price,
  // before and after, then the coins as amount, before and after.
  EXPECT_EQ(ItemLogs(1)[0].form, LogForm("1", "0", "0", "25", "25", "0", "5000", "100", "5100"));
}

// With 24 diamonds against 25 the balance check has to stop the exchange before either number is
// touched.
TEST_F(CoinExchangeTest, OneDiamondShortThePromptOpensAndNothingChanges) {
  owner->data.diamondPoint = 24;
  owner->data.coinNum = 100;
  shop->BuyCoin(CoinShop::coinInfoList()[0]);
  EXPECT_EQ(owner->data.diamondPoint, 24);
  EXPECT_EQ(owner->data.coinNum, 100);
  EXPECT_TRUE(shop->buyCheckWindow->messageWindow->IsOpen());
  EXPECT_EQ(shop->buyCheckWindow->currencyType, 0);
}

// Three packs from a reply take the place of the six built-in ones. Three is the smallest number
// that shows both the step to the right and the wrap to a second row.
TEST_F(CoinExchangeTest, TilesFollowThePacksTwoToARow) {
  DiamondShop::ProductInfo info;
  for (int i = 1; i <= 3; ++i) {
    DiamondShop::ProductInfo::ProductData row;
    row.volume = 1000 * i;
    row.priceJp = 10 * i;
    row.descriptionJp = "ボーナス";
    row.description = "bonus";
    info.coinList.push_back(row);
  }
  DiamondShop::ApplyProductInfo(info);
  engine::GameObject* base = engine::GameObject::Create("CoinShopItem", &shop->transform());
  base->transform().set_localPosition({-101, 200, 0});
  auto* item = base->AddComponent<DiamondShopItem>();
  item->addNumLabel =
      engine::GameObject::Create("AddNum", &base->transform())->AddComponent<engine::ui::Label>();
  item->velueLabel =
      engine::GameObject::Create("Price", &base->transform())->AddComponent<engine::ui::Label>();
  item->descriptionLabel =
      engine::GameObject::Create("Text", &base->transform())->AddComponent<engine::ui::Label>();
  shop->CoinShopItemBase = base;
  shop->Layout();
  EXPECT_FALSE(base->activeSelf());
  // From the template at (-101, 200), the second tile lies 202 to the right, at 101; the third
  // starts a new row 205 lower, at -5. The template's own place is reused by tile 1.
  const struct {
    const char* name;
    engine::Vector3 at;
    const char* amount;
    const char* price;
  } tiles[] = {{"CoinShopItem_1", {-101, 200, 0}, "x1000", "10"},
               {"CoinShopItem_2", {101, 200, 0}, "x2000", "20"},
               {"CoinShopItem_3", {-101, -5, 0}, "x3000", "30"}};
  for (const auto& t : tiles) {
    engine::Transform* tile = shop->transform().Find(t.name);
    ASSERT_TRUE(tile) << t.name;
    EXPECT_EQ(tile->localPosition(), t.at) << t.name;
    auto* shown = tile->gameObject()->GetComponent<DiamondShopItem>();
    EXPECT_EQ(shown->addNumLabel->text(), t.amount);
    EXPECT_EQ(shown->velueLabel->text(), t.price);
    EXPECT_EQ(shown->descriptionLabel->text(), "ボーナス");
    EXPECT_EQ(shown->coinShop.get(), shop);
  }
  // A fourth tile would mean that the built-in packs had been kept beside the reply's rows.
  EXPECT_FALSE(shop->transform().Find("CoinShopItem_4"));
}

// The house's coin exchange as built: a tile asks first, the yes button
// exchanges and only then says it is done.
class CoinExchangeWindowsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    BuildShopWindows(engine::ui::UiRoot::Create()->gameObject());
    Window("CoinShopWindow")->Open();
    Step();  // the tiles are laid out
  }
  // Looks a window up by name and returns null if the object or its message window is absent, so
  // the test asserts both windows before using them.
  static MessageWindow* Window(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<MessageWindow>() : nullptr;
  }
  static std::string Text(MessageWindow* w) { return w->textMesh ? w->textMesh->text() : ""; }
  // A failed ASSERT leaves only this helper, not the test that called it. Callers wrap it in
  // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
  static void Tap(MessageWindow* w, const std::string& button) {
    engine::Transform* b = w->window->transform().Find(button);
    ASSERT_TRUE(b) << button;
    // Runs the button's touch entries directly, so the test depends on how the button is wired and
    // needs no simulated input.
    b->gameObject()->GetComponent<TouchMessage>()->OnClickExecute();
  }
};

// Follows one exchange through its real wiring: the tile opens the question, the yes button pays.
// No frame is stepped after the tap, so the payment and both window changes have to happen within
// the tap itself.
TEST_F(CoinExchangeWindowsTest, TheConfirmationAsksAndTheSuccessSaysItIsDone) {
  owner->data.diamondPoint = 30;
  owner->data.coinNum = 100;
  MessageWindow* confirm = Window("CoinShopConfirmationWindow");
  MessageWindow* done = Window("CoinShopSuccessWindow");
  ASSERT_TRUE(confirm && done);
  engine::GameObject* tile = engine::GameObject::Find("CoinShopItem_1");
  ASSERT_TRUE(tile);
  tile->GetComponent<DiamondShopItem>()->OpenConfirmationWindow();
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_EQ(Text(confirm), "購入しますか？");
  EXPECT_EQ(owner->data.coinNum, 100) << "nothing is exchanged yet";
  EXPECT_FALSE(done->IsOpen());

  ASSERT_NO_FATAL_FAILURE(Tap(confirm, "YesButton"));
  // The first pack again: 30 - 25 leaves 5 diamonds, and 100 + 5000 makes 5100 coins.
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(owner->data.coinNum, 5100);
  EXPECT_FALSE(confirm->IsOpen());
  EXPECT_TRUE(done->IsOpen());
  EXPECT_EQ(Text(done), "コインと交換しました");
}

}  // namespace
