// The building shop's new releases: badges and tab notices from the raised
// shop count, the new-items notice once per device, the new-items window's
// groups and the catalogue's pages.

#include "platform/prefs.h"
#include "shell/ui_notice.h"
#include "shop/buy_check_window.h"
#include "town/shop_box_fixture.h"
#include "town/shop_new_catalog_dialog.h"
#include "town/shop_window.h"
#include "town/shop_window_scene.h"

namespace {

using Category = BuyDiamondWindow::Category;

// The player is at level 5, the highest row, so buildings released at 5 are the newest and those
// at 3 are older.
class NewReleasesTest : public ShopBoxTest {
 protected:
  void SetUp() override {
    ShopBoxTest::SetUp();
    LevelsAndFloors({{1, 0, 2, 3, 1}, {3, 10, 2, 3, 1}, {5, 20, 2, 3, 1}});
    owner->data.trainingExp = 20;  // level 5
  }
  ShopWindow* Shop() {
    engine::CreationBatch batch;
    engine::GameObject* ui = MakeBuilderAndUi();
    return shop_window_scene::Build(ui, builder, nullptr);
  }
  // The fields are set through the reference and then copied to the end of owner->buildingList, so
  // this relies on Master() having put the building last there.
  void Building(BC category, int id, int releaseLv, int newFlag = 0, int moneyType = 0) {
    Mst_Building& b = Master(category, id);
    b.release_lv = releaseLv;
    b.new_flag = newFlag;
    b.money_type = moneyType;
    owner->buildingList.back() = b;
  }
  static std::vector<int> Ids(const std::vector<Mst_Building>& list) {
    std::vector<int> ids;
    for (const Mst_Building& b : list) ids.push_back(b.id);
    return ids;
  }
  // One flag per tab in tab order; a missing notice object counts as unlit.
  static std::vector<bool> Lit(const ShopWindow* shop) {
    std::vector<bool> lit;
    for (const auto& n : shop->tabNotices) lit.push_back(n && n->activeSelf());
    return lit;
  }
};

// The raised notice makes the shop collect the buildings of level 5, ids 2 and 3, and light tabs 1
// and 3. Collecting resets the notice to 0, so the marks last for one visit.
TEST_F(NewReleasesTest, TheHighestLevelsBuildingsAreMarkedForOneVisit) {
  Building(BC::kitchen, 1, 3);
  Building(BC::table, 2, 5);
  Building(BC::decoration, 3, 5);
  // Raised before the shop opens, because opening is what uses it up.
  UINotice::SetNotice(UINoticeType::Shop, 1);
  ShopWindow* shop = Shop();
  shop->SetTabOpen(int(Category::Table), false);  // enabling the shop marks the rows
  Step();
  EXPECT_EQ(Ids(shop->newReleaseList), (std::vector<int>{2, 3}));
  EXPECT_EQ(Lit(shop), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Shop), 0);
  ShopItem* row = nullptr;
  for (const auto& r : shop->shopItemList)
    if (r->gameObject()->activeSelf() && r->cityItemId == 2) row = r.get();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->newReleaseObject->activeSelf());

  // The notice is 0 now, so this update empties the list and turns the tab notices off. The row's
  // badge is checked after the rows are rebuilt from the empty list.
  shop->UpdateNewRelease();
  EXPECT_TRUE(shop->newReleaseList.empty());
  EXPECT_EQ(Lit(shop), (std::vector<bool>{false, false, false, false}));
  shop->CreateShopitemList();
  EXPECT_FALSE(row->newReleaseObject->activeSelf());
}

// Kitchens and tables share tab 1, so two new buildings light a single notice.
TEST_F(NewReleasesTest, AKitchenAndATableLightTheSameNotice) {
  Building(BC::kitchen, 1, 5);
  Building(BC::table, 2, 5);
  UINotice::SetNotice(UINoticeType::Shop, 1);
  ShopWindow* shop = Shop();
  shop->UpdateNewRelease();
  EXPECT_EQ(Lit(shop), (std::vector<bool>{false, true, false, false}));
}

// The first update shows the notice and stores 15 in the device's preferences; the second finds it
// stored and hides the notice. A new number in the shop means a new number here.
TEST_F(NewReleasesTest, TheNewItemsNoticeShowsOncePerDevice) {
  ShopWindow* shop = Shop();
  shop->UpdateNewRelease();
  EXPECT_TRUE(shop->newItemNotice->activeSelf());
  EXPECT_EQ(platform::PlayerPrefs::GetInt("ShopWindow.NewItemVersion"), 15);
  shop->UpdateNewRelease();
  EXPECT_FALSE(shop->newItemNotice->activeSelf());
}

// Groups run from the highest new flag down, with ids ascending inside each: 5, 7, 8, 9 for flag
// 2, then 3 for flag 1, although 7 was added before 5.
TEST_F(NewReleasesTest, GroupsComeHighestFirstThreeToALine) {
  Building(BC::kitchen, 7, 1, 2);
  Building(BC::kitchen, 3, 1, 1);
  Building(BC::kitchen, 5, 1, 2);
  Building(BC::table, 8, 1, 2);
  Building(BC::table, 9, 1, 2);
  Building(BC::obstacle, 11, 1, 2, 2);  // removal items: never listed
  Building(BC::table, 12, -1, 2);       // not released: never listed
  ShopWindow* shop = Shop();
  shop->OpenNewItemWindow();
  std::vector<int> ids;
  for (const auto& r : shop->newShopItemList)
    if (r->gameObject()->activeSelf()) ids.push_back(r->cityItemId);
  EXPECT_EQ(ids, (std::vector<int>{5, 7, 8, 9, 3}));
  ASSERT_GE(shop->shopTitleItemList.size(), 2u);
  EXPECT_EQ(shop->shopTitleItemList[0]->newFlag, 2);
  EXPECT_EQ(shop->shopTitleItemList[1]->newFlag, 1);
  // These read the list by index, which matches the order of ids checked above because the shown
  // rows come first.
  const auto y = [&](size_t k) { return shop->newShopItemList[k]->transform().localPosition().y; };
  const auto x = [&](size_t k) { return shop->newShopItemList[k]->transform().localPosition().x; };
  const float title0 = shop->shopTitleItemList[0]->transform().localPosition().y;
  EXPECT_FLOAT_EQ(y(0), title0 - 120);
  EXPECT_FLOAT_EQ(x(1) - x(0), 140);
  EXPECT_FLOAT_EQ(y(3), title0 - 120 - 140) << "the fourth starts a second line";
  EXPECT_FLOAT_EQ(x(3), x(0));
  const float title1 = shop->shopTitleItemList[1]->transform().localPosition().y;
  // With the first title at t, its lines lie at t - 120 and t - 260, the second title at t - 380
  // and its line at t - 500. The next title follows the last line used, so a group's height
  // depends on its size.
  EXPECT_FLOAT_EQ(title1, y(3) - 120);
  EXPECT_FLOAT_EQ(y(4), title1 - 120);
  // The ordinary grid is hidden while the new-items window is open and comes back when it closes.
  EXPECT_FALSE(shop->itemGrid->gameObject()->activeSelf());
  EXPECT_TRUE(shop->newItemWindow->openFlag());
  shop->CloseNewItemWindow();
  EXPECT_TRUE(shop->itemGrid->gameObject()->activeSelf());
}

// The highest group is 3 and the save has seen 2, so the catalogue opens at 3 and the save moves
// to 3. The second opening finds nothing higher.
TEST_F(NewReleasesTest, ANewHighestGroupOpensTheCatalogueOnce) {
  Building(BC::kitchen, 1, 1, 3);
  Building(BC::kitchen, 2, 1, 1);
  owner->data.newestShopFlag = 2;
  ShopWindow* shop = Shop();
  MessageWindow* catalogue = shop->shopNewCatalogDialog->messageWindow.get();
  shop->OpenNewItemWindow();
  EXPECT_TRUE(catalogue->openFlag());
  EXPECT_EQ(shop->shopNewCatalogDialog->curIdx, 3);
  EXPECT_EQ(owner->data.newestShopFlag, 3);
  // Closed by hand, or it would still be open when the second opening is checked.
  catalogue->Close();
  shop->OpenNewItemWindow();
  EXPECT_FALSE(catalogue->openFlag());
  // Titles run from the highest group down, so index 1 is group 1. A click opens the catalogue
  // whatever the save has seen.
  shop->shopTitleItemList[1]->Click();  // a title opens its own group
  EXPECT_TRUE(catalogue->openFlag());
  EXPECT_EQ(shop->shopNewCatalogDialog->curIdx, 1);
}

// curIdx keeps the number asked for, and only the page shown is held between 1 and 4. From 10, six
// steps back reach 4 and still show "4/4"; the seventh reaches 3 and shows "3/4".
TEST_F(NewReleasesTest, TheCatalogueShowsItsLastPageForHigherGroups) {
  engine::CreationBatch batch;
  auto* dialog = engine::GameObject::Create("Catalogue")->AddComponent<ShopNewCatalogDialog>();
  for (int i = 0; i < 4; ++i)
    dialog->catalogObjects.emplace_back(engine::GameObject::Create("Page" + std::to_string(i)));
  dialog->pageLabel = engine::GameObject::Create("Label")->AddComponent<engine::ui::Label>();
  dialog->prevButton = engine::GameObject::Create("Prev");
  dialog->nextButton = engine::GameObject::Create("Next");
  dialog->Set(10);
  EXPECT_EQ(dialog->pageLabel->text(), "4/4");
  EXPECT_TRUE(dialog->prevButton->activeSelf());
  EXPECT_FALSE(dialog->nextButton->activeSelf());
  EXPECT_TRUE(dialog->catalogObjects[3]->activeSelf());
  EXPECT_FALSE(dialog->catalogObjects[0]->activeSelf());
  for (int asked = 9; asked >= 4; --asked) {
    dialog->ClickPrev();
    EXPECT_EQ(dialog->curIdx, asked);
    EXPECT_EQ(dialog->pageLabel->text(), "4/4");
  }
  dialog->ClickPrev();
  EXPECT_EQ(dialog->pageLabel->text(), "3/4");
  EXPECT_TRUE(dialog->nextButton->activeSelf());
  // 0 lies below the first page and is shown as page 1, which has nothing before it.
  dialog->Set(0);
  EXPECT_EQ(dialog->pageLabel->text(), "1/4");
  EXPECT_FALSE(dialog->prevButton->activeSelf());
}

}  // namespace
