// The building shop: which buildings a tab lists, the seed row, the lock,
// the confirmation's volume line, buying through placement (finish, cancel,
// the limit, the continued chain, short money, a failed grant) and the
// decoration seed's cycle.

#include <algorithm>

#include "engine/ui/ui_root.h"
#include "framework/debug.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/shop_fixture.h"
#include "town/city_mission_manager.h"
#include "town/create_furniture.h"
#include "town/order_manager.h"
#include "town/shop_box_fixture.h"
#include "town/shop_window.h"
#include "town/shop_window_scene.h"
#include "town/tab_item.h"

namespace {

using Category = BuyDiamondWindow::Category;
using MC = ORMAccessMst::MstItemCategory;

// Adds to ShopBoxTest a shop built with its town builder and money prompt, and readers for what
// the shop lists and what the player owns. The usual path is Sold, then OpenOn, then Confirm, then
// Held()->FinishWork() or CancelWork(). Sold comes first because the list is built from the master
// rows.
class BuildingShopTest : public ShopBoxTest {
 protected:
  void SetUp() override {
    ShopBoxTest::SetUp();
    // Level 1 begins at 0 experience and level 2 at 10, and both allow 2 kitchens and 3 tables.
    LevelsAndFloors({{1, 0, 2, 3, 1}, {2, 10, 2, 3, 1}});
    owner->data.coinNum = 10000;
    owner->data.diamondPoint = 0;
    owner->data.isStartMission = true;  // the starter missions count
  }
  // The shop as the scene builds it, with the town builder and the prompt.
  ShopWindow* Shop() {
    engine::CreationBatch batch;
    engine::GameObject* ui = MakeBuilderAndUi();
    auto* promptWindow = engine::ui::AddChild<MessageWindow>(ui, "Prompt");
    prompt = promptWindow->gameObject()->AddComponent<BuyCheckWindow>();
    prompt->messageWindow = promptWindow;
    promptWindow->gameObject()->SetActive(false);
    return shop_window_scene::Build(ui, builder, prompt);
  }
  // The list built once, as at the shop's creation.
  ShopWindow* FirstBuild(int category) {
    ShopWindow* shop = Shop();
    // Sets the category directly and builds without opening the window, so this is the pass that
    // creates the rows. It lists an id once, while later passes over existing rows repeat an id
    // that the masters hold twice.
    shop->baseCategory = category;
    shop->CreateShopitemList(0);
    return shop;
  }
  ShopWindow* OpenOn(int category) {
    ShopWindow* shop = Shop();
    Step();
    shop->SetTabOpen(category, true);
    Step();
    return shop;
  }
  // The ids the shown rows offer, in order.
  static std::vector<int> Shown(const ShopWindow* shop) {
    std::vector<int> ids;
    // Rows are reused between tabs, so inactive leftovers must be skipped. The seed's row is
    // included under the decoration it grows into, such as 41.
    for (const auto& r : shop->shopItemList)
      if (r && r->gameObject()->activeSelf()) ids.push_back(r->cityItemId);
    return ids;
  }
  ShopItem* RowOf(ShopWindow* shop, int id) {
    // The seed's row can carry the same cityItemId as a plain decoration, so seedFlag rows are
    // passed over. Where an id is listed twice the first row wins, and null means no such row is
    // shown.
    for (const auto& r : shop->shopItemList)
      if (r && r->gameObject()->activeSelf() && r->cityItemId == id && !r->seedFlag) return r.get();
    return nullptr;
  }
  // Master must have just put its row last in buildingList, because that last entry is overwritten
  // here. A field changed later through the returned reference doesn't reach that copy and has to
  // be set there as well.
  Mst_Building& Sold(BC category, int id, int price, int moneyType = 0) {
    Mst_Building& b = Master(category, id);
    b.money = price;
    b.money_type = moneyType;
    b.release_lv = 1;
    b.name = "Name" + std::to_string(id);
    // The whole list keeps its own copy.
    owner->buildingList.back() = b;
    return b;
  }
  size_t Rows(Cat category, int id) {
    auto rows = access->GetDataItemList(category, id);
    return rows ? rows->size() : 0;
  }
  // Confirms the row: the purchase starts.
  void Confirm(ShopWindow* shop, ShopItem* row) {
    // SetPriceAndBuy takes no row, so the row has to open the confirmation first to settle what is
    // being bought.
    row->OpenConfirmationWindow();
    shop->SetPriceAndBuy();
  }
  BuyCheckWindow* prompt = nullptr;
};

TEST_F(BuildingShopTest, TabsListTheirCategoryOncePerIdAndHideWhatIsNotSold) {
  Sold(BC::kitchen, 1, 100);
  Sold(BC::kitchen, 1, 100);                  // the same id twice
  Sold(BC::kitchen, 2, 100, 4);               // not sold, not owned
  Sold(BC::kitchen, 3, 100, 4).acquired = 1;  // not sold, owned below
  owner->buildingList.back().acquired = 1;
  owner->kitchenList.back().acquired = 1;
  Sold(BC::kitchen, 4, 100);
  owner->kitchenList.back().release_lv = -1;  // not released, not owned
  Sold(BC::table, 9, 100);
  // An owned copy in the box (use_flag -1), which together with acquired keeps kitchen 3 listed
  // although its money_type 4 takes it off sale.
  Row(Cat::Kitchen, 3, 0, -1, 0, 0);

  ShopWindow* shop = FirstBuild(int(Category::Kitchen));
  // Kitchen 1 collapses to one row, 3 stays because it is owned, and 2 and 4 drop out.
  EXPECT_EQ(Shown(shop), (std::vector<int>{1, 3}));
  shop->SetTabOpen(int(Category::Table), false);
  EXPECT_EQ(Shown(shop), std::vector<int>{9});
  for (int other : {41, 46, 48}) {
    shop->SetTabOpen(other, false);
    EXPECT_TRUE(Shown(shop).empty()) << other;
  }
  shop->SetTabOpen(int(Category::Decoration), false);
  ASSERT_EQ(Shown(shop).size(), 1u);
  EXPECT_TRUE(shop->shopItemList[0]->seedFlag);

  // Both flags are needed to list everything: IsDebug alone leaves 2 and 4 hidden, and they appear
  // once isDebugBuild is set as well. The flags are static, so they are put back at the end for
  // the tests that follow.
  MainManager::IsDebug() = true;
  const bool build = Debug::isDebugBuild();
  Debug::set_isDebugBuild(false);
  shop->SetTabOpen(int(Category::Kitchen), false);
  EXPECT_EQ(Shown(shop), (std::vector<int>{1, 1, 3})) << "a release build lists what is sold";
  Debug::set_isDebugBuild(true);
  shop->SetTabOpen(int(Category::Kitchen), false);
  EXPECT_EQ(Shown(shop), (std::vector<int>{1, 1, 2, 3, 4}));  // rows exist: reused
  Debug::set_isDebugBuild(build);
  MainManager::IsDebug() = false;
}

TEST_F(BuildingShopTest, ALockedRowShowsItsLevelAndCannotBeClicked) {
  Sold(BC::table, 9, 300);
  // Release level 2 is one above the player's, who is still short of 10 experience. The price
  // stays visible under the lock.
  owner->tableList.back().release_lv = 2;
  ShopWindow* shop = OpenOn(int(Category::Table));
  ShopItem* row = RowOf(shop, 9);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->lockObject->activeSelf());
  EXPECT_EQ(row->unlockLevelLabel->text(),
            LocalizationCustom::Get("298", LocalizationCustom::LocalizeType::Normal) + "2");
  EXPECT_FALSE(row->buttonCollider->isEnabled());
  EXPECT_EQ(row->recipeMoneyLabel->text(), "300");
  // This is just enough for level 2. Listing again updates the same row object, so the pointer
  // taken earlier still holds.
  owner->data.trainingExp = 10;
  shop->CreateShopitemList();
  EXPECT_FALSE(row->lockObject->activeSelf());
  EXPECT_TRUE(row->buttonCollider->isEnabled());
}

TEST_F(BuildingShopTest, TheSeedsDecorationGetsItsOwnRowOnlyOnceRowsAreReused) {
  Sold(BC::decoration, 41, 50);
  Sold(BC::decoration, 35, 50);
  // Only seed 1 (decoration 41) has copies left.
  std::vector<int>& counts = owner->GetItemCityList(MC::decorationSeed);
  // A seed whose count equals its kList count is complete and not drawn. Filling them all and then
  // emptying the first leaves one choice, so the random draw must give decoration 41.
  for (size_t k = 0; k < counts.size(); ++k) counts[k] = decoration_seed::kList[k].count;
  counts[0] = 0;
  ShopWindow* shop = FirstBuild(int(Category::Decoration));
  // This 41 is the seed's row, at 2000 rather than 50. The plain decoration 41 is left out as an
  // id already listed, and gets its row when the list is gone through again below.
  EXPECT_EQ(Shown(shop), (std::vector<int>{41, 35}));
  EXPECT_TRUE(shop->shopItemList[0]->seedFlag);
  EXPECT_EQ(shop->shopItemList[0]->price, 2000);
  shop->CreateShopitemList();
  EXPECT_EQ(Shown(shop), (std::vector<int>{41, 41, 35}));
}

TEST_F(BuildingShopTest, TheVolumeLineCountsUnplacedOfOwnedWithoutGrowingSeeds) {
  Sold(BC::decoration, 900, 50);
  // The three copies are placed (0), in the box (-1) and still growing (-6). The growing one
  // counts on neither side, so the line reads 1 unplaced of 2 owned.
  Row(Cat::Decoration, 900, 0, 0, 0, 0);
  Row(Cat::Decoration, 900, 1, -1, 0, 0);
  Row(Cat::Decoration, 900, 2, -6, 0, 0);
  ShopWindow* shop = OpenOn(int(Category::Decoration));
  RowOf(shop, 900)->OpenConfirmationWindow();
  EXPECT_EQ(shop->volumeLabel->text(), "1/2");
  EXPECT_TRUE(shop->confirmationWindow->openFlag());
  EXPECT_FALSE(ShopWindow::seedFlag());
  shop->shopItemList[0]->OpenConfirmationWindow();
  EXPECT_TRUE(ShopWindow::seedFlag());
  EXPECT_TRUE(shop->seedHelpObject->activeSelf());
}

// The confirmation asks about the row's name in words that fit coins and
// diamonds alike (the friend shop asks with the same texts).
TEST_F(BuildingShopTest, TheConfirmationAsksToGetTheRowInEachLanguage) {
  struct Case {
    const char* language;
    bool recipe;
    const char* text;
  } cases[] = {
      {"Japanese", false, "「Name1」をてにいれますか？"},
      {"English", false, "Get Name1?"},
      {"Chinese", false, "要获得「Name1」吗？"},
      {"Taiwan", false, "要獲得「Name1」嗎？"},
      {"Japanese", true, "「Name1」のレシピをてにいれますか？"},
      {"English", true, "Get the Name1 recipe?"},
      {"Chinese", true, "要获得「Name1」的食谱吗？"},
      {"Taiwan", true, "要獲得「Name1」的食譜嗎？"},
  };
  Sold(BC::kitchen, 1, 300);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  ShopItem* row = RowOf(shop, 1);
  ASSERT_TRUE(row);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.recipe ? " recipe" : " building"));
    LocalizationCustom::SetLanguage(c.language, LocalizationCustom::LocalizeType::Normal);
    // The recipe wording is asked of the window directly, without a row, by the true after the
    // name. The building wording goes through the row, whose name comes from Sold.
    if (c.recipe)
      shop->OpenConfirmationWindow(nullptr, "Name1", true, false, false);
    else
      row->OpenConfirmationWindow();
    EXPECT_EQ(shop->buyItemName->text(), c.text);
  }
}

TEST_F(BuildingShopTest, APurchaseIsChargedWhenThePlacementFinishes) {
  Sold(BC::kitchen, 1, 300);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  Confirm(shop, RowOf(shop, 1));
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, -2000);
  ASSERT_TRUE(builder->currentFurniture);
  EXPECT_EQ(Held()->shopItem.get(), RowOf(shop, 1));
  EXPECT_EQ(owner->data.coinNum, 10000) << "nothing charged while placing";
  EXPECT_EQ(Rows(Cat::Kitchen, 1), 0u);

  // Finishing is the moment of sale: 300 is taken, one row with use_flag 0 (placed) is added and
  // mission 2 moves by one.
  Held()->FinishWork();
  EXPECT_EQ(owner->data.coinNum, 9700);
  ASSERT_EQ(Rows(Cat::Kitchen, 1), 1u);
  EXPECT_EQ(access->GetDataItemList(Cat::Kitchen, 1)->front().use_flag, 0);
  EXPECT_TRUE(builder->currentFurniture->useItem) << "bound to its new row";
  EXPECT_EQ(CreateFurniture::KitchenNum(), 1);
  EXPECT_EQ(CityMissionManager::GetProgress(2), 1);
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, 0);
  // After a purchase the window is back in place but closed, whereas a cancelled placement opens
  // it again.
  EXPECT_FALSE(shop->messageWindow->openFlag());
}

TEST_F(BuildingShopTest, ACancelledPlacementChargesNothingAndShowsTheShopAgain) {
  Sold(BC::kitchen, 1, 300);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  Confirm(shop, RowOf(shop, 1));
  // Taken before the cancel, since this handle shows whether the held copy was destroyed: it reads
  // false once the object is gone.
  engine::Ref<FurnitureManager> copy = builder->currentFurniture;
  Held()->CancelWork();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(owner->data.coinNum, 10000);
  EXPECT_EQ(Rows(Cat::Kitchen, 1), 0u);
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, 0);
  EXPECT_TRUE(shop->messageWindow->openFlag());
}

TEST_F(BuildingShopTest, AtTheLimitTheCopyIsBoughtIntoTheBoxAndTheShopStays) {
  // The third number is the kitchen limit. At 0 even the first copy skips the placement: 300 is
  // taken at once and the row is stored with use_flag -1, in the box.
  Levels({{1, 0, 0, 3, 1}});
  Sold(BC::kitchen, 1, 300);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  RowOf(shop, 1)->OpenConfirmationWindow();
  EXPECT_TRUE(shop->limitObject->activeSelf());
  shop->SetPriceAndBuy();
  EXPECT_FALSE(builder->currentFurniture) << "no placement";
  EXPECT_EQ(owner->data.coinNum, 9700);
  ASSERT_EQ(Rows(Cat::Kitchen, 1), 1u);
  EXPECT_EQ(access->GetDataItemList(Cat::Kitchen, 1)->front().use_flag, -1);
  EXPECT_EQ(CityMissionManager::GetProgress(2), 1);
  EXPECT_FALSE(shop->confirmationWindow->openFlag());
  EXPECT_TRUE(shop->messageWindow->openFlag());
}

TEST_F(BuildingShopTest, AContinuedChainPlacesTheNextCopyBelowThenEndsAtTheLimit) {
  // Tables are limited to 2 here. Two copies are placed and a third goes into the box, so 3 times
  // 100 is charged, leaving 9700.
  Levels({{1, 0, 3, 2, 1}});
  Mst_Building& table = Sold(BC::table, 9, 100);
  table.size1 = 2;
  ShopWindow* shop = OpenOn(int(Category::Table));
  ShopItem* row = RowOf(shop, 9);
  Confirm(shop, row);
  // Set before FinishWork, because the next copy is made while the current one is being finished.
  row->continueFlag = true;
  engine::Ref<FurnitureManager> first = builder->currentFurniture;
  Held()->FinishWork();
  EXPECT_EQ(Rows(Cat::Table, 9), 1u);
  ASSERT_TRUE(builder->currentFurniture);
  ASSERT_NE(builder->currentFurniture.get(), first.get());
  EXPECT_FLOAT_EQ(builder->currentFurniture->transform().localPosition().y,
                  first->transform().localPosition().y - 80);
  EXPECT_EQ(Held()->shopItem.get(), row) << "the next copy is held";
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, -2000);
  Held()->FinishWork();  // the second table reaches the limit
  EXPECT_EQ(Rows(Cat::Table, 9), 3u) << "one more straight into the box";
  EXPECT_EQ(owner->data.coinNum, 9700);
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, 0);
}

TEST_F(BuildingShopTest, ShortMoneyOpensThePromptInTheRowsCurrency) {
  struct Case {
    const char* what;
    int coins, diamonds, moneyType;
    // The prompt numbers currencies the other way round from money_type: coins are 0 on the row
    // and 1 here, diamonds 1 on the row and 0 here.
    int promptCurrency;
  };
  const Case cases[] = {
      {"coins short", 50, 100, 0, 1},
      {"a diamond row with coins only", 10000, 0, 1, 0},
  };
  // Each case needs its own id: Sold adds another master each time, and RowOf would find the
  // earlier case's kitchen first.
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    owner->data.coinNum = c.coins;
    owner->data.diamondPoint = c.diamonds;
    Sold(BC::kitchen, id, 100, c.moneyType);
    ShopWindow* shop = OpenOn(int(Category::Kitchen));
    prompt->messageWindow->gameObject()->SetActive(false);
    Confirm(shop, RowOf(shop, id));
    EXPECT_FALSE(builder->currentFurniture);
    EXPECT_EQ(owner->data.coinNum, c.coins);
    EXPECT_EQ(owner->data.diamondPoint, c.diamonds);
    EXPECT_TRUE(prompt->messageWindow->IsOpen());
    EXPECT_EQ(prompt->currencyType, c.promptCurrency);
    ++id;
  }
}

TEST_F(BuildingShopTest, AFailedGrantUndoesThePlacementAndTakesNothing) {
  Sold(BC::kitchen, 1, 300);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  Confirm(shop, RowOf(shop, 1));
  engine::Ref<FurnitureManager> copy = builder->currentFurniture;
  // Emptied only once the copy is held, so that the purchase gets as far as the grant. The grant
  // then fails, and the copy must go while the coins and the kitchen count stay as they were.
  owner->kitchenList.clear();  // the grant finds no master row
  Held()->FinishWork();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(owner->data.coinNum, 10000);
  EXPECT_EQ(Rows(Cat::Kitchen, 1), 0u);
  EXPECT_EQ(CreateFurniture::KitchenNum(), 0);
  EXPECT_FLOAT_EQ(shop->transform().localPosition().x, 0);
}

TEST_F(BuildingShopTest, ABoughtSeedGrowsAndIsCountedAndLogged) {
  Sold(BC::decoration, 41, 50);
  std::vector<int>& counts = owner->GetItemCityList(MC::decorationSeed);
  for (size_t k = 0; k < counts.size(); ++k) counts[k] = decoration_seed::kList[k].count;
  counts[0] = 3;
  ShopWindow* shop = OpenOn(int(Category::Decoration));
  ShopItem* seed = shop->shopItemList[0].get();
  ASSERT_EQ(seed->cityItemId, 41);
  Confirm(shop, seed);
  Held()->FinishWork();
  EXPECT_EQ(owner->data.coinNum, 8000);
  ASSERT_EQ(Rows(Cat::Decoration, 41), 1u);
  const Tbl_User_Item row = access->GetDataItemList(Cat::Decoration, 41)->front();
  // -6 marks the decoration as growing rather than placed, and state06 starts at 3600.
  EXPECT_EQ(row.use_flag, -6);
  EXPECT_EQ(row.state06, 3600);
  EXPECT_EQ(owner->GetItemCityNum(MC::decorationSeed, 1), 4);
  EXPECT_EQ(CityMissionManager::GetProgress(3), 1);
}

TEST_F(BuildingShopTest, TheSeedDrawNeverOffersACompleteSeedAndTheSixtySeventhResets) {
  std::vector<int>& counts = owner->GetItemCityList(MC::decorationSeed);
  for (size_t k = 0; k < counts.size(); ++k) counts[k] = decoration_seed::kList[k].count;
  counts[4] = 1;  // seed 5 (decoration 268): 3 copies left
  for (int i = 0; i < 40; ++i) EXPECT_EQ(ShopItem::GetRandomDecorationSeedId(), 268);
  counts[4] = 4;
  EXPECT_EQ(ShopItem::GetRandomDecorationSeedId(), 0) << "nothing left";

  std::fill(counts.begin(), counts.end(), 0);
  int bought = 0;
  // Buys whatever is drawn until all counts are zero again. The kList counts add up to 67, so that
  // happens on the 67th purchase, and an id of 0 before then would mean the draw ran dry early.
  // ASSERT_LT ends the loop if the reset doesn't come.
  while (true) {
    const int id = ShopItem::GetRandomDecorationSeedId();
    ASSERT_NE(id, 0);
    ShopItem::AddDecorationSeedCount(id);
    ++bought;
    const auto& now = owner->GetItemCityList(MC::decorationSeed);
    if (std::all_of(now.begin(), now.end(), [](int c) { return c == 0; })) break;
    ASSERT_LT(bought, 67);
  }
  EXPECT_EQ(bought, 67);
}

TEST_F(BuildingShopTest, ClickingATabSwitchesTheListAndStoresItsMarker) {
  Sold(BC::kitchen, 1, 100);
  Sold(BC::table, 9, 100);
  ShopWindow* shop = OpenOn(int(Category::Kitchen));
  TabItem* tableTab = nullptr;
  for (const auto& t : shop->tabItemList) {
    EXPECT_FALSE(t->newFlag) << "no building tab is new";
    if (t->category == int(Category::Table)) tableTab = t.get();
  }
  ASSERT_NE(tableTab, nullptr);
  EXPECT_EQ(tableTab->gameObject()->name(), "Table");
  tableTab->OnClick();
  EXPECT_EQ(shop->baseCategory, 43);
  EXPECT_EQ(shop->selectTab, -1);
  EXPECT_EQ(Shown(shop), std::vector<int>{9});
  EXPECT_EQ(BuyDiamondWindow::GetTabKeyValue(Category::Table), 0);
  EXPECT_TRUE(platform::PlayerPrefs::HasKey("FurnitureShopTabKey43"));
  shop->messageWindow->Close();
  shop->SetTabOpenCity(int(Category::Kitchen));
  EXPECT_EQ(shop->baseCategory, 42);
  EXPECT_TRUE(shop->messageWindow->openFlag());
}

// The seed's item log as the server receives it.
using BuildingShopLogTest = ShopTest;

TEST_F(BuildingShopLogTest, ACountedSeedIsLoggedAsCategory102) {
  owner->data.coinNum = 8000;
  owner->data.diamondPoint = 12;
  owner->SetItemCity(MC::decorationSeed, 1, 3, false);
  ShopItem::AddDecorationSeedCount(41);
  EXPECT_EQ(owner->GetItemCityNum(MC::decorationSeed, 1), 4);
  ShopItem::AddDecorationSeedCount(999);  // no seed grows into it: nothing
  // There is one log, since 999 adds none. It carries the decoration id 41, not the seed's number
  // 1, then the new count 4 and the balances of 8000 coins and 12 diamonds.
  EXPECT_EQ(ItemLogs(1)[0].form, LogForm("102", "41", "4", "0", "8000", "12", "0", "0", "0"));
}

}  // namespace
