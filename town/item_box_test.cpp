// The item box: one row per owned building with its copies in the box,
// placing a copy and the next one after it, the limit, the sub-tabs, the
// tab forms and the crop and food tab.

#include "engine/ui/ui_root.h"
#include "town/box_window.h"
#include "town/box_window_scene.h"
#include "town/shop_box_fixture.h"
#include "town/type_tab_item.h"

namespace {

using MC = ORMAccessMst::MstItemCategory;

// Builds the box over stored rows. Row() takes the category, building id, copy number and use
// flag: 0 is a copy standing in town, -1 one in the box and -6 a growing seed.
class ItemBoxTest : public ShopBoxTest {
 protected:
  void SetUp() override {
    ShopBoxTest::SetUp();
    LevelsAndFloors({{1, 0, 4, 4, 1}});
  }
  BoxWindow* Box() {
    engine::CreationBatch batch;
    engine::GameObject* ui = MakeBuilderAndUi();
    return box_window_scene::Build(ui, builder);
  }
  // The tab type is set before Create(), which fills the rows for that tab. Rows must therefore be
  // stored before this call.
  BoxWindow* OpenOn(int type) {
    BoxWindow* box = Box();
    box->baseType = type;
    box->Create();
    Step();
    return box;
  }
  // The shown rows' numbers, in order.
  static std::vector<std::string> Nums(const BoxWindow* box) {
    // Unused rows stay in the lists, switched off, so only active ones count as shown. Both lists
    // are read because the crop and food tab fills the second.
    std::vector<std::string> nums;
    for (const auto& list : {&box->buildingItemList, &box->materialItemList})
      for (const auto& r : *list)
        if (r && r->gameObject()->activeSelf()) nums.push_back(r->num->text());
    return nums;
  }
  // Counts active rows only: n++ is not reached for a hidden one. Past the last shown row the
  // result is null, which a loop can use as its end.
  BoxItem* Shown(BoxWindow* box, size_t i) {
    size_t n = 0;
    for (const auto& r : box->material ? box->materialItemList : box->buildingItemList)
      if (r && r->gameObject()->activeSelf() && n++ == i) return r.get();
    return nullptr;
  }
};

// The row's text is copies in the box over copies owned. Copies 0 and 1 stand in town and copy 2
// is in the box, so it reads "1/3", then "0/3" once that copy is placed.
TEST_F(ItemBoxTest, ThePlacedCopyLeavesTheBoxAndTheBoxReopens) {
  Master(BC::kitchen, 12);
  Row(Cat::Kitchen, 12, 0, 0, 0, 0);
  Row(Cat::Kitchen, 12, 1, 0, 0, 0);
  Row(Cat::Kitchen, 12, 2, -1, 0, 0);
  // Storing rows does not place anything, so the count of standing kitchens is set by hand to
  // match the two rows in use.
  CreateFurniture::KitchenNum() = 2;
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Kitchen));
  EXPECT_EQ(Nums(box), std::vector<std::string>{"1/3"});
  Shown(box, 0)->Click();
  ASSERT_TRUE(builder->currentFurniture);
  EXPECT_EQ(Held()->boxItem.get(), Shown(box, 0));
  EXPECT_FALSE(box->messageWindow->openFlag()) << "closed while placing";
  // Finishing the work is what commits the copy: its stored flag goes from -1 to 0 and the kitchen
  // count from 2 to 3.
  Held()->FinishWork();
  EXPECT_EQ(access->GetDataItemOne(Cat::Kitchen, 12, 2)->use_flag, 0);
  EXPECT_EQ(CreateFurniture::KitchenNum(), 3);
  EXPECT_TRUE(builder->currentFurniture->useItem);
  EXPECT_EQ(Nums(box), std::vector<std::string>{"0/3"});
  EXPECT_TRUE(box->messageWindow->openFlag()) << "room left: the box again";
}

// Both copies start in the box. After the first is placed one table stands: a limit of 2 leaves
// room and the second copy is held at once, while a limit of 1 ends the placing.
TEST_F(ItemBoxTest, TheNextCopyFollowsBelowUntilTheLimit) {
  struct Case {
    const char* what;
    int tables;  // the level's table limit
    bool next;
  };
  const Case cases[] = {{"room for both", 2, true}, {"room for one", 1, false}};
  Master(BC::table, 13, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows and the table count carry over between cases, so both are reset; otherwise the second
    // case would start with the first one's tables.
    db.Execute("DELETE FROM Tbl_User_Item;");
    Row(Cat::Table, 13, 0, -1, 0, 0);
    Row(Cat::Table, 13, 1, -1, 0, 0);
    Levels({{1, 0, 4, c.tables, 1}});
    CreateFurniture::TableNum() = 0;
    BoxWindow* box = OpenOn(int(BoxWindow::Type::Table));
    Shown(box, 0)->Click();
    // Kept because finishing may replace currentFurniture; if no copy follows, it still refers to
    // this first piece.
    engine::Ref<FurnitureManager> first = builder->currentFurniture;
    Held()->FinishWork();
    const bool next = builder->currentFurniture.get() != first.get();
    EXPECT_EQ(next, c.next);
    if (next) {
      EXPECT_FLOAT_EQ(builder->currentFurniture->transform().localPosition().y,
                      first->transform().localPosition().y - 80);
    }
    // The box stays shut in both cases: either the next copy is being placed or the limit is
    // reached.
    EXPECT_FALSE(box->messageWindow->openFlag());
  }
}

// With a table limit of 0 even the first table is too many, so the click returns false.
TEST_F(ItemBoxTest, AtTheLimitAClickOpensTheLimitWindowAndPlacesNothing) {
  Master(BC::table, 13);
  Row(Cat::Table, 13, 0, -1, 0, 0);
  Levels({{1, 0, 4, 0, 1}});
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Table));
  EXPECT_FALSE(Shown(box, 0)->Click(false, {}));
  EXPECT_FALSE(builder->currentFurniture);
  EXPECT_TRUE(box->limitWindow->openFlag());
}

// Building 41 has only a growing copy and gets no row. Building 900 has one copy in the box and
// one growing, and reads "1/1" rather than "1/2", so growing copies are left out of both numbers.
TEST_F(ItemBoxTest, GrowingSeedsAreNeitherListedNorCounted) {
  Master(BC::decoration, 41);
  Master(BC::decoration, 900);
  Row(Cat::Decoration, 41, 0, -6, 0, 0);  // growing only
  Row(Cat::Decoration, 900, 0, -1, 0, 0);
  Row(Cat::Decoration, 900, 1, -6, 0, 0);  // its sibling grows
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Decoration));
  size_t shown41 = 0;
  for (const auto& r : box->buildingItemList)
    if (r->gameObject()->activeSelf() && r->mstBuilding && r->mstBuilding->id == 41) ++shown41;
  EXPECT_EQ(shown41, 0u);
  // Finds the row by building id, so the test does not depend on where it is listed.
  BoxItem* row = nullptr;
  for (size_t i = 0; Shown(box, i); ++i)
    if (Shown(box, i)->mstBuilding->id == 900) row = Shown(box, i);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->num->text(), "1/1");
}

// Building 12 has a copy in use and building 14 has both copies in the box, so sub-tab 0 keeps
// "0/1" and drops "2/2".
TEST_F(ItemBoxTest, SubTabZeroShowsOnlyBuildingsInUse) {
  Master(BC::kitchen, 12);
  Master(BC::kitchen, 14);
  Row(Cat::Kitchen, 12, 0, 0, 0, 0);
  Row(Cat::Kitchen, 14, 0, -1, 0, 0);
  Row(Cat::Kitchen, 14, 1, -1, 0, 0);
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Kitchen));
  EXPECT_EQ(Nums(box), (std::vector<std::string>{"0/1", "2/2"}));
  for (auto* sub : box->GetComponentsInChildren<TypeTabItem>(true))
    if (sub->tabId == 0) sub->OnClick();
  EXPECT_EQ(box->selectTab, 0);
  EXPECT_EQ(Nums(box), std::vector<std::string>{"0/1"});
  box->SetTypeTab(0, 7);  // a numbered sub-tab: every owned building
  EXPECT_EQ(Nums(box), (std::vector<std::string>{"0/1", "2/2"}));
}

// SetTab() takes a category number and SetTabString() a tab index as text: category 43 is tab 1,
// and the text "2" is tab 2, category 45.
TEST_F(ItemBoxTest, TheTabFormsSelectTabsAndSubTabs) {
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Kitchen));
  for (int i = 0; i < 4; ++i) {
    auto* sprite = engine::GameObject::Create("Tab")->AddComponent<engine::ui::SpriteWidget>();
    sprite->set_spriteName("bt_box_tab_" + std::to_string(i));
    box->tabBackSpriteList.emplace_back(sprite);
  }
  // A value that differs from the requested sub-tab 3, so the check shows that the whole call was
  // ignored.
  box->selectTab = 5;
  box->SetTab(44, 3);  // obstacles have no tab
  EXPECT_EQ(box->baseType, 0);
  EXPECT_EQ(box->selectTab, 5);
  box->SetTab(43, 2);
  EXPECT_EQ(box->baseType, 1);
  EXPECT_EQ(box->selectTab, 2);
  box->SetTab(43, 4);  // already the table tab: the sub-tab still changes
  EXPECT_EQ(box->selectTab, 4);
  EXPECT_EQ(box->baseCategory, 43);
  // Choosing a tab by text also resets the sub-tab to -1.
  box->SetTabString("2");
  EXPECT_EQ(box->baseType, 2);
  EXPECT_EQ(box->selectTab, -1);
  EXPECT_EQ(box->baseCategory, 45);
  box->SetTabString("x");
  EXPECT_EQ(box->baseType, 0) << "an unparsable tab text is tab 0";
  // The selected tab's sprite carries "_on"; tab 2 lost it again when tab 0 was selected.
  EXPECT_EQ(box->tabBackSpriteList[0]->spriteName(), "bt_box_tab_0_on");
  EXPECT_EQ(box->tabBackSpriteList[2]->spriteName(), "bt_box_tab_2");
}

// Counts match the master items of their category by position. The crops {0, 5} hide item 1 and
// show item 2 with 5; the foods {2, 7} show item 3 with 2. The 7 has no master item and becomes
// the remove-all row.
TEST_F(ItemBoxTest, TheCropAndFoodTabListsPositiveCountsCropsFirst) {
  auto item = [](int id, int category, const char* name) {
    Mst_Item i;
    i.id = id;
    i.category = category;
    i.name = name;
    return i;
  };
  owner->mstItemList = {item(1, 1, "c1"), item(2, 1, "c2"), item(3, 2, "f1")};
  owner->GetItemCityList(MC::expand) = {0, 5};
  owner->GetItemCityList(MC::food) = {2, 7};  // the second food has no master item
  BoxWindow* box = OpenOn(int(BoxWindow::Type::Item));
  EXPECT_TRUE(box->material);
  EXPECT_EQ(Nums(box), (std::vector<std::string>{"5", "2", "7"}));
  EXPECT_EQ(Shown(box, 0)->mstItem->id, 2);
  EXPECT_EQ(Shown(box, 1)->mstItem->id, 3);
  BoxItem* removeAll = Shown(box, 2);
  EXPECT_TRUE(removeAll->isRemoveAll);
  EXPECT_EQ(removeAll->name->text(), "全撤去");
  EXPECT_TRUE(removeAll->removeIcon->gameObject()->activeSelf());
  EXPECT_FALSE(removeAll->Click(false, {}));
  EXPECT_FALSE(Shown(box, 0)->Click(false, {})) << "crops are never placed";
  EXPECT_FALSE(builder->currentFurniture);
}

}  // namespace
