// The collection book: its two tables, the entries' ranks, the claims of a
// restaurant with its dishes, a cooking category and a pet, the rewards a
// rank may lack, the badges, and dishes counted only while a book lives.

#include <gtest/gtest.h>

#include "shop/collection_list_window.h"
#include "shop/collection_reward_item.h"
#include "shop/daily_loop_fixture.h"

namespace {

using W = CollectionListWindow;
using CC = SaveData::CollectionCategory;
using Cat = BuyDiamondWindow::Category;

// Sets up a small shop on the daily loop fixture: two kitchens, no diamonds and whatever recipes a
// test adds. A test saves dishes and ranks, builds a book, makes entries against it and opens
// their details. The book reads the saved counts when it starts and an entry when it is
// initialized, so most tests save first.
class CollectionBookTest : public DailyLoopTest {
 protected:
  void SetUp() override {
    DailyLoopTest::SetUp();
    owner->mstFoodList.resize(108);
    owner->mst_catList.resize(60);
    owner->kitchenList = {Kitchen(1, 1), Kitchen(2, 2)};
    owner->LoadCollectionCityList();
    owner->data.diamondPoint = 0;
  }
  static Mst_Building Kitchen(int id, int recipeCategory) {
    Mst_Building b;
    b.id = id;
    b.recipe_category = recipeCategory;
    return b;
  }
  // A recipe the player owns.
  void Recipe(int id, int category, const std::string& needLevel) {
    Mst_Recipe r;
    r.id = id;
    r.category = category;
    r.item_id = id + 2;
    // The level decides where a recipe counts: here "1_1" and "1_2" lead to a restaurant, "2_13"
    // and "2_14" to cooking category 2.
    r.need_level = needLevel;
    owner->mstRecipeList.push_back(r);
    auto& owned = owner->GetItemCityList(ORMAccessMst::MstItemCategory::recipe);
    // Ownership is kept by recipe id at index id - 1. The list only grows, so recipes can be added
    // in any order.
    if (owned.size() < size_t(id)) owned.resize(size_t(id));
    owned[size_t(id - 1)] = 1;
  }
  void Dishes(int recipe, int n) { owner->SetCollectionCity(CC::food, recipe, n, false); }
  int Saved(CC c, int n) { return owner->GetCollectionCityNum(c, n); }
  W* Book() {
    auto* go = engine::GameObject::Create("CollectionListWindow");
    auto* book = go->AddComponent<W>();
    book->rewardWindow = WindowOn("RewardWindow");
    book->restaurantDetailWindow = WindowOn("RestaurantDetail");
    // The flags must be in place before Step, since Start sets them from the saved counts and a
    // missing flag is skipped.
    book->buttonFlag = engine::GameObject::Create("ButtonFlag", &go->transform());
    book->restaurantFoodFlag = engine::GameObject::Create("RestaurantFlag", &go->transform());
    book->loveFlag = engine::GameObject::Create("LoveFlag", &go->transform());
    book->categoryFoodFlag = engine::GameObject::Create("CookingFlag", &go->transform());
    auto* icon = engine::GameObject::Create("RewardItem", &go->transform());
    auto* reward = icon->AddComponent<CollectionRewardItem>();
    reward->_itemSprite = SpriteOn(icon, "Item");
    reward->_volumeLabel = LabelOn(icon, "Volume");
    book->collectionRewardItemBase = icon;
    Step();
    return book;
  }
  // Makes an entry outside any list, without sprite, lock or stars, which Initialize skips when
  // missing. The window is set so that Click can reach the book.
  CollectionListItem* Entry(W* book, int category, int id) {
    auto* item = engine::GameObject::Create("Entry")->AddComponent<CollectionListItem>();
    item->collectionListWindow = book;
    item->Initialize(category, id);
    return item;
  }
  std::vector<std::string> RewardTexts(W* book) {
    std::vector<std::string> texts;
    for (auto& row : book->collectionRewardItemList)
      if (row->activeSelf())
        texts.push_back(row->GetComponent<CollectionRewardItem>()->_volumeLabel->text());
    return texts;
  }
};

TEST_F(CollectionBookTest, TheRankTableStandsInItsOrderWithItsRewardRows) {
  const auto& ranks = W::CollectionRankList();
  // 108 recipes, 12 restaurants, 45 pets, 6 cooking categories and 5 more pets make 176.
  ASSERT_EQ(ranks.size(), 176u);
  EXPECT_EQ(ranks[107].itemId, 108);
  EXPECT_EQ(ranks[108].category, W::RestaurantCategory);
  EXPECT_EQ(ranks[120].category, W::LoveCategory);
  EXPECT_EQ(ranks[164].itemId, 45);
  EXPECT_EQ(ranks[165].category, W::CookingCategory);
  EXPECT_EQ(ranks[171].category, W::LoveCategory);
  EXPECT_EQ(ranks[171].itemId, 46);
  struct Case {
    int category, id, reward, r1, r2, r3;
  };
  // The cases take one recipe from each of the seven threshold groups, pets on both sides of the
  // jump in reward ids after 39, and the two cooking categories whose rewards are crossed.
  for (const Case& c :
       {Case{1, 1, 1, 50, 150, 300}, Case{1, 2, 1, 40, 125, 250}, Case{1, 23, 2, 35, 100, 210},
        Case{1, 38, 3, 30, 90, 180}, Case{1, 56, 4, 25, 75, 130}, Case{1, 101, 4, 20, 50, 100},
        Case{1, 108, 4, 25, 80, 160}, Case{2, 12, 55, 2, 4, 6}, Case{3, 39, 43, 15, 50, 100},
        Case{3, 40, 56, 15, 50, 100}, Case{3, 50, 72, 15, 50, 100}, Case{4, 2, 64, 2, 4, 6},
        Case{4, 3, 63, 2, 4, 6}}) {
    SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.id));
    const W::CollectionRank* row = W::GetCollectionRank(c.category, c.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rewardId, c.reward);
    EXPECT_EQ(row->rank1Volume, c.r1);
    EXPECT_EQ(row->rank2Volume, c.r2);
    EXPECT_EQ(row->rank3Volume, c.r3);
  }
  EXPECT_EQ(W::GetCollectionRank(W::LoveCategory, 51), nullptr);
  ASSERT_EQ(W::CollectionRewardList().size(), 72u);
  EXPECT_EQ(W::GetCollectionReward(5)->rank3Item, 157);
  EXPECT_EQ(W::GetCollectionReward(43)->rank3Category, Cat::Decoration);
  // Ids 5 to 55 take item id + 152, so 55 gives 207; ids 56 to 67 take id + 158, so 56 gives 214.
  EXPECT_EQ(W::GetCollectionReward(55)->rank3Item, 207);
  EXPECT_EQ(W::GetCollectionReward(56)->rank3Item, 214);
  EXPECT_EQ(W::GetCollectionReward(67)->rank3Category, Cat::Table);
  EXPECT_EQ(W::GetCollectionReward(67)->rank3Item, 225);
  EXPECT_EQ(W::GetCollectionReward(71)->rank3Item, 309);
}

// Recipe 1 asks for 50, 150 and 300 dishes, so 300 pass all its ranks in one step. Reward row 1
// pays 1, 1 and 2 diamonds, hence the three texts and the sum of 4.
TEST_F(CollectionBookTest, ThreeHundredDishesClaimAllThreeFoodRanksAtOnce) {
  Recipe(1, 1, "1_1");
  Dishes(1, 300);
  W* book = Book();
  EXPECT_TRUE(book->restaurantFoodFlag->activeSelf());
  EXPECT_TRUE(book->buttonFlag->activeSelf());
  CollectionListItem* entry = Entry(book, W::RestaurantCategory, 1);
  EXPECT_TRUE(entry->isReward);
  book->OpenDetail(entry);
  EXPECT_EQ(RewardTexts(book), (std::vector<std::string>{"x1", "x1", "x2"}));
  EXPECT_EQ(Diamonds(), 4);
  EXPECT_EQ(Saved(CC::foodRank, 1), 3);
  EXPECT_EQ(Saved(CC::restaurantRank, 1), 0);  // one dish of six
  EXPECT_TRUE(book->rewardWindow->IsOpen());
  EXPECT_TRUE(book->restaurantDetailWindow->IsOpen());
  EXPECT_FALSE(book->restaurantFoodFlag->activeSelf());
  EXPECT_FALSE(book->buttonFlag->activeSelf());
  Restart();
  EXPECT_EQ(Diamonds(), 4);
  EXPECT_EQ(Saved(CC::foodRank, 1), 3);
}

TEST_F(CollectionBookTest, SixCompletedRecipesGiveOnlyTheRestaurantsTable) {
  for (int id = 1; id <= 6; ++id) {
    Recipe(id, 1, "1_2");
    Dishes(id, W::GetCollectionRank(W::FoodCategory, id)->rank3Volume);
    // With food rank 3 already claimed for each recipe, only the restaurant's own rank is left to
    // pay.
    owner->SetCollectionCity(CC::foodRank, id, 3, false);
  }
  W* book = Book();
  CollectionListItem* entry = Entry(book, W::RestaurantCategory, 1);
  EXPECT_EQ(entry->currentNum, 6);
  EXPECT_EQ(entry->rank, 3);
  book->OpenDetail(entry);
  // Reward row 44 is empty for ranks 1 and 2, so passing all three gives one table and no
  // diamonds.
  EXPECT_EQ(RewardTexts(book), std::vector<std::string>{"x1"});
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Saved(CC::restaurantRank, 1), 3);
  EXPECT_EQ(book->restaurantCurrentRank, 3);
  book->OpenRestaurantDetailComplete();  // no complete object in this book: nothing to show
}

// Pet 46 with love 60 is past 15 and 50 but short of 100, so it has rank 2. Its reward row 68
// holds nothing for those ranks: the claim is saved while the reward window stays shut.
TEST_F(CollectionBookTest, RanksWithoutARewardAreClaimedAndGrantNothing) {
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 46, 0, 0, 1, 0, 0, 60, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, 0, 0, 1, 0, 0, 100, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  owner->LoadUserCat();
  W* book = Book();
  EXPECT_TRUE(book->loveFlag->activeSelf());
  CollectionListItem* late = Entry(book, W::LoveCategory, 46);
  EXPECT_EQ(late->rank, 2);
  book->OpenDetail(late);
  EXPECT_EQ(Saved(CC::loveRank, 46), 2);
  EXPECT_FALSE(book->rewardWindow->IsOpen());
  EXPECT_EQ(Diamonds(), 0);
  // Pet 1 uses reward row 5: one diamond at ranks 1 and 2 and a decoration at rank 3.
  CollectionListItem* first = Entry(book, W::LoveCategory, 1);
  book->OpenDetail(first);
  EXPECT_EQ(RewardTexts(book), (std::vector<std::string>{"x1", "x1", "x1"}));
  EXPECT_EQ(Diamonds(), 2);  // and the decoration
  EXPECT_EQ(Saved(CC::loveRank, 1), 3);
  EXPECT_FALSE(book->loveFlag->activeSelf());
}

// Both recipes finish at 130 dishes, and two finished recipes just reach the category's first
// rank, which asks for 2. Their category field is 4, but that is what kitchens match on; the
// cooking category is 2.
TEST_F(CollectionBookTest, ACookingCategoryCountsItsCompletedAdvancedRecipes) {
  Recipe(60, 4, "2_13");
  Recipe(61, 4, "2_14");
  Dishes(60, 130);
  Dishes(61, 130);
  owner->SetCollectionCity(CC::foodRank, 60, 3, false);
  owner->SetCollectionCity(CC::foodRank, 61, 2, false);
  W* book = Book();
  EXPECT_TRUE(book->categoryFoodFlag->activeSelf());
  CollectionListItem* entry = Entry(book, W::CookingCategory, 2);
  EXPECT_EQ(entry->currentNum, 2);
  EXPECT_EQ(entry->rank, 1);
  book->OpenDetail(entry);
  // Cooking rank 1 (row 64) has no reward; recipe 61's third food rank gives 5 diamonds.
  EXPECT_EQ(RewardTexts(book), std::vector<std::string>{"x5"});
  EXPECT_EQ(Saved(CC::cookingRank, 2), 1);
  EXPECT_EQ(Saved(CC::foodRank, 61), 3);
  EXPECT_FALSE(book->categoryFoodFlag->activeSelf());
}

// The first 49 dishes come before there is a book and are dropped; had they been kept, the later
// total would be 99, not 50.
TEST_F(CollectionBookTest, DishesCountOnlyWhileABookLives) {
  Recipe(1, 1, "1_1");
  const Mst_Recipe* recipe = owner->GetRecipeFromId(1);
  W::AddFoodCollect(recipe, 49);
  EXPECT_EQ(Saved(CC::food, 1), 0);
  W* book = Book();
  W::AddFoodCollect(recipe, 49);
  EXPECT_FALSE(book->restaurantFoodFlag->activeSelf());
  W::AddFoodCollect(recipe, 1);
  EXPECT_EQ(Saved(CC::food, 1), 50);
  EXPECT_TRUE(book->restaurantFoodFlag->activeSelf());
  W::AddFoodCollect(nullptr, 1);
  engine::Destroy(book->gameObject());
  // Step lets the destruction take effect, so OnDestroy has cleared the live book before the next
  // dish.
  Step();
  W::AddFoodCollect(recipe, 1);
  EXPECT_EQ(Saved(CC::food, 1), 50);
}

TEST_F(CollectionBookTest, ALockedEntryCannotBeOpenedAndKindsPastTheTableShowNoStars) {
  Recipe(1, 1, "1_1");
  Dishes(1, 300);
  W* book = Book();
  CollectionListItem* entry = Entry(book, W::RestaurantCategory, 1);  // no kitchen of it built
  EXPECT_FALSE(entry->unlocked);
  entry->Click();
  EXPECT_FALSE(book->restaurantDetailWindow->IsOpen());
  EXPECT_EQ(Diamonds(), 0);
  access->InsertDataItem(ORMAccess::CategoryType::Kitchen, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  // The lock state is worked out in Initialize and kept, so the entry must be initialized again
  // before Click notices the new kitchen.
  EXPECT_TRUE(entry->Initialize(W::RestaurantCategory, 1));
  entry->Click();
  EXPECT_TRUE(book->restaurantDetailWindow->IsOpen());

  access->InsertDataItem(ORMAccess::CategoryType::Cat, 51, 0, 0, 1, 0, 0, 100, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  owner->LoadUserCat();
  CollectionListItem* pet = Entry(book, W::LoveCategory, 51);
  EXPECT_TRUE(pet->unlocked);
  // Kind 51 has no rank row, so even love 100 gives rank 0 and nothing to claim.
  EXPECT_EQ(pet->rank, 0);
  EXPECT_FALSE(pet->isReward);
}

// Row 1 asks for 50, 150 and 300. A count exactly on a threshold already has that rank, so 50
// looks on to 150 and needs 100.
TEST_F(CollectionBookTest, NextAndLastNeedsFollowTheRanks) {
  const W::CollectionRank* row = W::GetCollectionRank(W::FoodCategory, 1);
  EXPECT_EQ(W::GetNextNeed(row, 10), 40);
  EXPECT_EQ(W::GetNextNeed(row, 50), 100);
  EXPECT_EQ(W::GetNextNeed(row, 299), 1);
  EXPECT_EQ(W::GetNextNeed(row, 300), 0);
  EXPECT_EQ(W::GetNextNeed(nullptr, 10), 0);
  EXPECT_EQ(W::GetLastNeed(row, 100), 200);
  EXPECT_EQ(W::GetLastNeed(row, 400), 0);
  // Row 44 has only its rank 3 reward, so one comes back; row 1 from rank 1 to 3 gives ranks 2 and
  // 3.
  EXPECT_EQ(W::GetRewardList(44, 0, 3).size(), 1u);
  EXPECT_EQ(W::GetRewardList(1, 1, 3).size(), 2u);
}

}  // namespace
