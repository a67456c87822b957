/*
 * Checks the friend shop by passing hand-made replies straight to FriendManager's Apply methods,
 * so no shop request is needed. The fixture builds a manager, one template cell and the labels and
 * window the replies write to; each test then fills the shop and reads the cells back from
 * friendShopItemList. Covered are the grid, the daily limits, the points shown, refused purchases,
 * the confirmation title and the goods granted. The grant tests call BuySuccess on a cell directly
 * and read the result from the save data.
 */
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "social/friend_shop_item.h"
#include "social/social_fixture.h"

namespace {

using friend_records::FriendShopDto;
using friend_records::FriendShopJson;

// The defaults make a row that is shown and can be bought: version 1, three of three left, price
// 30. Tests override only what they are about.
FriendShopDto Row(int id, int needVer = 1, int dayLimit = 3, int category = 1, int volume = 100,
                  int itemId = 0) {
  FriendShopDto r;
  r.id = id;
  r.category = category;
  r.itemId = itemId;
  r.buyPrice = 30;
  r.volume = volume;
  r.dayLimit = dayLimit;
  r.dayLimitMax = 3;
  r.needVer = needVer;
  return r;
}

class FriendShopTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
    friends = engine::ui::CreateChild(ui, "FriendManager")->AddComponent<FriendManager>();
    engine::GameObject* base = engine::ui::CreateChild(ui, "FriendShopItem");
    // The template sits away from the origin, so the grid test would notice cells placed without
    // its offset.
    base->transform().set_localPosition({-140, 180, 0});
    auto* cell = base->AddComponent<FriendShopItem>();
    // The parts are children of the template, so every clone gets its own through OnCloned.
    cell->volumeLabel = engine::ui::CreateChild(base, "Volume")->AddComponent<engine::ui::Label>();
    cell->dailyLimitLabel =
        engine::ui::CreateChild(base, "Limit")->AddComponent<engine::ui::Label>();
    cell->dailyLimitObject = engine::ui::CreateChild(base, "SoldOut");
    cell->buttonCollider = base->AddComponent<engine::ui::Button>();
    friends->friendShopItemBase = cell;
    engine::GameObject* failure = engine::ui::CreateChild(ui, "Failure");
    failure->SetActive(false);
    friends->buyFailureWindow = failure->AddComponent<MessageWindow>();
    friends->buyFailureText =
        engine::ui::CreateChild(ui, "Text")->AddComponent<engine::ui::Label>();
    friends->friendPointNumList.emplace_back(
        engine::ui::CreateChild(ui, "Points")->AddComponent<engine::ui::Label>());
  }
  // points goes into int1, which ApplyFriendShop shows as the balance only when there are rows.
  static FriendShopJson Shop(std::vector<FriendShopDto> rows, int points = 50) {
    FriendShopJson j;
    for (auto& r : rows) j.friendShop.emplace_back(r);
    j.int1 = points;
    return j;
  }
  engine::GameObject* ui = nullptr;
  FriendManager* friends = nullptr;
};

TEST_F(FriendShopTest, CellsSitThreeToARowAndTooNewRowsTakeNoPlace) {
  std::vector<FriendShopDto> rows;
  // Row 2 asks for version 46, one above the app's 45, so seven of the eight rows become cells.
  for (int i = 1; i <= 8; ++i) rows.push_back(Row(i, i == 2 ? 46 : 1));
  friends->ApplyFriendShop(Shop(rows));
  ASSERT_EQ(friends->friendShopItemList.size(), 7u);
  const engine::Vector3 base = friends->friendShopItemBase->transform().localPosition();
  const int expected[7][2] = {{0, 0},      {140, 0},    {280, 0}, {0, -140},
                              {140, -140}, {280, -140}, {0, -280}};
  for (int n = 0; n < 7; ++n) {
    const auto at = friends->friendShopItemList[n]->transform().localPosition() - base;
    EXPECT_EQ(at.x, expected[n][0]) << n;
    EXPECT_EQ(at.y, expected[n][1]) << n;
  }
  // The second place belongs to row 3, which shows that the refused row left no gap.
  EXPECT_EQ(friends->friendShopItemList[1]->GetMstShopId(), 3);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(FriendManager::NewItemVersionKey), 3);
}

TEST_F(FriendShopTest, DayLimitsShowTheirMarks) {
  // One row for each case: 0 is sold out, -1 shows no limit at all, and 2 shows what is left of
  // three.
  friends->ApplyFriendShop(Shop({Row(1, 1, 0), Row(2, 1, -1), Row(3, 1, 2)}));
  auto& cells = friends->friendShopItemList;
  EXPECT_TRUE(cells[0]->dailyLimitObject->activeSelf());
  EXPECT_FALSE(cells[0]->buttonCollider->enabled());
  EXPECT_FALSE(cells[1]->dailyLimitObject->activeSelf());
  EXPECT_FALSE(cells[1]->dailyLimitLabel->gameObject()->activeSelf());
  EXPECT_TRUE(cells[1]->buttonCollider->enabled());
  EXPECT_EQ(cells[2]->dailyLimitLabel->text(), "2/3");
}

TEST_F(FriendShopTest, AnEmptyCatalogueKeepsThePointsShown) {
  // The 70 must survive a reply that carries 5 points but no rows.
  friends->SetFriendPoint(70);
  friends->ApplyFriendShop(Shop({}, 5));
  EXPECT_EQ(friends->friendPointNumList[0]->text(), "70");
}

TEST_F(FriendShopTest, RefusedAndUnreadablePurchasesGrantNothing) {
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  // Expected texts are looked up by key, so rewording them does not break the test.
  const auto text = [](const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  };
  owner->data.coinNum = 1000;
  friends->ApplyFriendShop(Shop({Row(1)}));
  friends->currentFriendShopItem = friends->friendShopItemList[0];
  struct Case {
    std::optional<int> result;
    const char* key;
  };
  // An empty result stands for an unreadable reply and must end like result 0, with text 804.
  for (const Case& c : {Case{2, "801"}, Case{0, "804"}, Case{std::nullopt, "804"}}) {
    std::optional<friend_records::FriendInfoJson> reply;
    if (c.result) {
      reply.emplace();
      reply->int2 = *c.result;
    }
    friends->ApplyBuyFriendShop(reply, Shop({Row(1)}));
    EXPECT_EQ(friends->buyFailureText->text(), text(c.key));
    EXPECT_EQ(owner->data.coinNum, 1000);
  }
}

// The confirmation asks about the cell's name with the building shop's
// texts: words that fit friend points too.
TEST_F(FriendShopTest, TheConfirmationAsksToGetTheCell) {
  using Cat = BuyDiamondWindow::Category;
  // Recipe has its own wording; Diamond stands for the categories that share the general one.
  struct Case {
    const char* language;
    Cat category;
    const char* title;
  } cases[] = {
      {"Japanese", Cat::Diamond, "「Name1」をてにいれますか？"},
      {"English", Cat::Diamond, "Get Name1?"},
      {"Japanese", Cat::Recipe, "「Name1」のレシピをてにいれますか？"},
      {"English", Cat::Recipe, "Get the Name1 recipe?"},
  };
  FriendShopItem* base = friends->friendShopItemBase.get();
  // Name and icon must be on the template before the shop is filled, so that the clone gets them.
  // Without an icon the manager's OpenConfirmation returns before setting a title.
  base->itemName =
      engine::ui::CreateChild(base->gameObject(), "Name")->AddComponent<engine::ui::Label>();
  base->itemIcon =
      engine::ui::CreateChild(base->gameObject(), "Icon")->AddComponent<engine::ui::SpriteWidget>();
  friends->itemName = engine::ui::CreateChild(ui, "Title")->AddComponent<engine::ui::Label>();
  friends->ApplyFriendShop(Shop({Row(1)}));
  FriendShopItem* cell = friends->friendShopItemList[0].get();
  // A fixed name replaces the one Init looked up, so the titles do not depend on the item
  // catalogue.
  cell->itemName->set_text("Name1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    LocalizationCustom::SetLanguage(c.language, LocalizationCustom::LocalizeType::Normal);
    // One cell serves all cases, because the title is put together anew on each call from the
    // current language and category.
    cell->category = c.category;
    cell->OpenConfirmation();
    EXPECT_EQ(friends->itemName->text(), c.title);
  }
}

TEST_F(FriendShopTest, AmountsFollowTheVolume) {
  auto* button = engine::ui::CreateChild(ui, "Buy")->AddComponent<BuyDiamondButton>();
  owner->data.coinNum = 0;
  // Volume 0 with item id 250: the label stays blank and the id is used as the number of coins.
  friends->ApplyFriendShop(Shop({Row(1, 1, 3, 1, 0, 250)}));
  FriendShopItem* cell = friends->friendShopItemList[0].get();
  EXPECT_EQ(cell->volumeLabel->text(), "");
  cell->BuySuccess(button, 20);
  EXPECT_EQ(owner->data.coinNum, 250);
  // BuySuccess sends its log as a request, so Settle comes before the server's requests are
  // counted.
  Settle();
  const auto log = game.server().RequestsTo("/history/insertUserItems");
  ASSERT_EQ(log.size(), 1u);
}

TEST_F(FriendShopTest, AFoodRowGrantsItsVolumeOfThatFood) {
  // Item 1 an expansion, item 2 a food.
  owner->mstItemList.clear();
  for (int id : {1, 2}) {
    Mst_Item item;
    item.id = id;
    item.category = id;
    owner->mstItemList.push_back(item);
  }
  // The item list and the saved strings are replaced first and loaded afterwards, so the lookups
  // work from this test's data.
  owner->LoadMstItemList();
  owner->data.cityFood = owner->data.cityExpand = "";
  owner->LoadItemCityList();
  auto* button = engine::ui::CreateChild(ui, "Buy")->AddComponent<BuyDiamondButton>();
  // Category 48 is food here: volume 5 and item id 2 must give five of item 2, not five of some
  // amount called 2.
  friends->ApplyFriendShop(Shop({Row(1, 1, 3, 48, 5, 2)}));
  friends->friendShopItemList[0]->BuySuccess(button, 20);
  EXPECT_EQ(owner->GetItemCityNumFromItemId(2), 5);
}

}  // namespace
