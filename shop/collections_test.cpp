// The collectibles' grid: cells and their pictures, the NEW marks against
// the last opening, the hint of a missing kind, and the pets given for the
// number of kinds owned.

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shop/collection_manager.h"
#include "shop/daily_loop_fixture.h"

namespace {

// Builds the grid from bare parts and drives it through the owner's counts: a test changes
// collectionNumList, opens the window and looks at the cells.
class CollectionsTest : public DailyLoopTest {
 protected:
  void SetUp() override {
    DailyLoopTest::SetUp();
    owner->LoadCollectionNumList();  // a new player's 44 zeros
  }
  // The closing Step lets the components start, and that is when the 44 cells are made from the
  // template. Cells can be read before the window is first opened.
  CollectionWindow* Window() {
    auto* go = engine::GameObject::Create("Collection");
    auto* manager = go->AddComponent<CollectionManager>();
    manager->hamsterButton = engine::GameObject::Create("HamsterButton", &go->transform());
    manager->helpButton = engine::GameObject::Create("HelpButton", &go->transform());
    manager->itemGetWindow = WindowOn("ItemGetWindow");
    manager->itemGetSprite = SpriteOn(go, "ItemGetSprite");
    auto* w = go->AddComponent<CollectionWindow>();
    w->collectionManager = manager;
    w->collectionWindow = WindowOn("CollectionWindow");
    w->scrollBgBase = engine::GameObject::Create("ScrollBg", &go->transform());
    auto* cell = engine::GameObject::Create("CollectionItem", &go->transform());
    auto* item = cell->AddComponent<CollectionItem>();
    item->sprite = SpriteOn(cell, "Sprite");
    item->numLabel = LabelOn(cell, "Num");
    item->newSprite = engine::GameObject::Create("New", &cell->transform());
    item->itemMessageWindow = WindowOn("Hint");
    w->collectionItemBase = cell;
    Step();
    return w;
  }
  // k counts from 0. at() throws for a cell that was not made, instead of reading past the list.
  static CollectionItem* Cell(CollectionWindow* w, int k) {
    return w->saveCollectionList.at(size_t(k)).get();
  }
  static bool New(CollectionWindow* w, int k) { return Cell(w, k)->newSprite->activeSelf(); }
  // A kind not owned keeps its picture but is tinted solid black, so it shows as a silhouette.
  static bool Black(CollectionWindow* w, int k) {
    return Cell(w, k)->sprite->color == engine::Color{0, 0, 0, 1};
  }
  // Owns the first `kinds` entries, one of each; more than 44 would run past the list.
  void Own(int kinds) {
    for (int k = 0; k < kinds; ++k) owner->collectionNumList[size_t(k)] = 1;
  }
};

TEST_F(CollectionsTest, CellsAreNamedByRowAndColumn) {
  EXPECT_EQ(CollectionItem::SpriteName(0), "c_1_1");
  // Four cells make a row and both numbers count from 1: 5 / 4 gives row 2, 5 % 4 gives column 2.
  EXPECT_EQ(CollectionItem::SpriteName(5), "c_2_2");
  EXPECT_EQ(CollectionItem::SpriteName(43), "c_11_4");
  CollectionWindow* w = Window();
  ASSERT_EQ(w->saveCollectionList.size(), 44u);
  EXPECT_EQ(Cell(w, 6)->sprite->spriteName(), "c_2_3");
  EXPECT_EQ(Cell(w, 6)->gameObject()->name(), "Collection 6");
  // Half the template picture's width (100) - 200 + 100 per column.
  EXPECT_FLOAT_EQ(Cell(w, 6)->transform().localPosition().x, 50 - 200 + 100 * 2);
  // Cell 6 lies in the second row, one step of 140 below the first.
  EXPECT_FLOAT_EQ(Cell(w, 6)->transform().localPosition().y, -140);
  EXPECT_FALSE(w->collectionItemBase->activeSelf());
}

TEST_F(CollectionsTest, ANewPlayerSeesFortyFourBlackCellsWithoutNewMarks) {
  ASSERT_EQ(owner->collectionNumList.size(), 44u);
  CollectionWindow* w = Window();
  w->OpenCollectionWindow();
  for (int k = 0; k < 44; ++k) {
    EXPECT_TRUE(Black(w, k)) << k;
    EXPECT_FALSE(New(w, k)) << k;
  }
  EXPECT_TRUE(w->collectionWindow->IsOpen());
}

TEST_F(CollectionsTest, AKindIsNewOnlyAtTheFirstOpeningAfterItWasGot) {
  CollectionWindow* w = Window();
  // This opening stores the counts, all 0, as the old list. The next one compares against it,
  // finds 0 before and 2 now for kind 3, and marks it NEW.
  w->OpenCollectionWindow();
  owner->collectionNumList[3] = 2;
  w->OpenCollectionWindow();
  EXPECT_TRUE(New(w, 3));
  EXPECT_FALSE(Black(w, 3));
  EXPECT_EQ(Cell(w, 3)->numLabel->text(), "2");
  EXPECT_FALSE(New(w, 2));
  // The second opening stored the 2, so this one finds nothing changed.
  w->OpenCollectionWindow();
  EXPECT_FALSE(New(w, 3));
  // The list is saved as counts, each followed by an underscore; eight characters cover the first
  // four kinds.
  EXPECT_EQ(platform::PlayerPrefs::GetString(CollectionManager::OldCollectionListKey).substr(0, 8),
            "0_0_0_2_");
}

TEST_F(CollectionsTest, AnOldListPieceThatIsNoNumberReadsAsNone) {
  platform::PlayerPrefs::SetString(CollectionManager::OldCollectionListKey, "x_3_");
  owner->collectionNumList[0] = owner->collectionNumList[1] = owner->collectionNumList[2] = 1;
  CollectionWindow* w = Window();
  w->OpenCollectionWindow();
  // The piece "x" reads as 0, so the kind counts as not owned before.
  EXPECT_TRUE(New(w, 0));
  EXPECT_FALSE(New(w, 1));  // owned at the last opening
  EXPECT_FALSE(New(w, 2));  // past the old list
}

TEST_F(CollectionsTest, OnlyAMissingKindExplainsItself) {
  owner->mst_collectionList.assign(44, Mst_Collection{});
  // The description holds a text key, not the text; the hint's title shows what key 302 stands
  // for.
  owner->mst_collectionList[1].description = "302";
  owner->collectionNumList[0] = 1;
  CollectionWindow* w = Window();
  w->OpenCollectionWindow();
  Cell(w, 0)->OpenItemMessageWindow();
  EXPECT_FALSE(Cell(w, 0)->itemMessageWindow->IsOpen());
  Cell(w, 1)->OpenItemMessageWindow();
  EXPECT_TRUE(Cell(w, 1)->itemMessageWindow->IsOpen());
  EXPECT_EQ(Cell(w, 1)->itemMessageWindow->titleLabel->text(), "うけとる");
}

TEST_F(CollectionsTest, GiftsComeInOrderAndAnOwnedPetBlocksItsOwn) {
  owner->mst_catList.resize(60);  // the pet kinds a gift may name
  // Ten kinds are enough for the first two gifts, which lets the test see that they come one at a
  // time.
  Own(10);
  CollectionWindow* w = Window();
  CollectionManager* m = w->collectionManager.get();
  EXPECT_FALSE(m->hamsterButton->activeSelf());
  w->OpenCollectionWindow();
  // giveItemId is the index of the gift that is due, counted from 0; -1 means none.
  EXPECT_EQ(m->giveItemId, 0);
  EXPECT_TRUE(m->hamsterButton->activeSelf());
  EXPECT_FALSE(m->helpButton->activeSelf());
  m->OpenHamsterGetWindow();
  ASSERT_EQ(Rows(int(ORMAccess::CategoryType::Cat)).size(), 1u);
  EXPECT_EQ(std::get<0>(Rows(int(ORMAccess::CategoryType::Cat))[0]), 25);
  EXPECT_TRUE(m->itemGetWindow->IsOpen());
  EXPECT_EQ(m->itemGetWindow->titleLabel->text(), "5種類あつめたごほうび！");
  // Taking the gift clears the index, so a second call adds no other pet row.
  EXPECT_EQ(m->giveItemId, -1);
  m->OpenHamsterGetWindow();  // nothing due any more
  EXPECT_EQ(Rows(int(ORMAccess::CategoryType::Cat)).size(), 1u);

  // The scene is loaded again: the next gift is due.
  owner->LoadUserCat();
  // LoadUserCat has read pet 25 back as owned, so the new window passes over gift 0 and offers
  // gift 1.
  CollectionWindow* again = Window();
  again->OpenCollectionWindow();
  EXPECT_EQ(again->collectionManager->giveItemId, 1);
  again->collectionManager->OpenHamsterGetWindow();
  ASSERT_EQ(Rows(int(ORMAccess::CategoryType::Cat)).size(), 2u);
  EXPECT_EQ(std::get<0>(Rows(int(ORMAccess::CategoryType::Cat))[1]), 26);
}

TEST_F(CollectionsTest, FewerKindsThanTheFirstGiftShowTheHelp) {
  // The first gift needs five kinds, so four is the highest number without one.
  Own(4);
  CollectionWindow* w = Window();
  w->OpenCollectionWindow();
  EXPECT_EQ(w->collectionManager->giveItemId, -1);
  EXPECT_FALSE(w->collectionManager->hamsterButton->activeSelf());
  EXPECT_TRUE(w->collectionManager->helpButton->activeSelf());
}

}  // namespace
