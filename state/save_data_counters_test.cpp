/*
 * Checks the "_"-joined counter text on its own and then the owner's counter methods against a
 * real record and an in-memory database. Most tests put a value into the owner's data, call a load
 * or change method, and compare the list, the record text and, where storing matters, the database
 * rows. The master lists must be sized before a collection is loaded, since their lengths set the
 * padding. Steps that belong to other screens are stood in for by lambdas put into
 * record_links::Hooks(), which the owner's methods look up at the time of the call.
 */
#include "platform/prefs.h"
#include "state/counter_text.h"
#include "state/save_data_fixture.h"

namespace {

using Category = SaveData::CollectionCategory;
using Notice = SaveData::HarvestNotificationType;

TEST(CounterText, ReadAndWrite) {
  struct Case {
    const char* text;
    std::vector<int> counters;
    // Marks the texts where the two readers part: the plain one puts 0 for a bad piece, the strict
    // one rejects the whole text.
    bool strictRefuses;
  };
  // The refused texts cover a letter, an empty piece between two separators, a fraction, a number
  // too large for an int and a leading space. An empty text is no error; it means no counters.
  const Case cases[] = {
      {"", {}, false},
      {"2_0_5", {2, 0, 5}, false},
      {"7", {7}, false},
      {"1_0_3_", {1, 0, 3}, false},  // a "_" at the end adds nothing
      {"-4_2", {-4, 2}, false},
      {"2_x_5", {2, 0, 5}, true},
      {"2__5", {2, 0, 5}, true},
      {"1.5", {0}, true},
      {"99999999999", {0}, true},
      {" 3", {0}, true},
  };
  for (const Case& c : cases) {
    // Names the text in a failure message, as the checks are the same for each case.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(counter_text::Read(c.text), c.counters);
    EXPECT_EQ(!counter_text::ReadStrict(c.text).has_value(), c.strictRefuses);
  }
  EXPECT_EQ(counter_text::Write({2, 0, 5}), "2_0_5");
  EXPECT_EQ(counter_text::Write({}), "");
  EXPECT_EQ(counter_text::Padded({2, 0, 5}, 4), (std::vector<int>{2, 0, 5, 0}));
  // Padding never shortens: three counters asked to be two stay three.
  EXPECT_EQ(counter_text::Padded({2, 0, 5}, 2), (std::vector<int>{2, 0, 5}));
}

class SaveDataCountersTest : public SaveDataTest {
 protected:
  void SetUp() override {
    // Must come first: it opens the database and creates the access object that MakeOwner hands to
    // the owner.
    SaveDataTest::SetUp();
    owner = MakeOwner();
  }
  // Master lists of the given sizes.
  void Masters(size_t foods, size_t kitchens, size_t pets) {
    // Default rows are enough, because the counters depend on how many rows there are and not on
    // what is in them.
    owner->mstFoodList.assign(foods, Mst_Item{});
    owner->kitchenList.assign(kitchens, Mst_Building{});
    owner->mst_catList.assign(pets, Mst_Cat{});
  }
  // Belongs to the game object that MakeOwner creates, so the tests do not delete it.
  SaveData* owner = nullptr;
};

TEST_F(SaveDataCountersTest, NewPlayerGetsZerosOfTheMasterLengths) {
  Masters(40, 12, 30);
  owner->LoadCollectionCityList();
  EXPECT_EQ(owner->collectionFoodList, std::vector<int>(40, 0));
  EXPECT_EQ(owner->collectionFoodRankList, std::vector<int>(40, 0));
  EXPECT_EQ(owner->collectionRestaurantRankList, std::vector<int>(12, 0));
  EXPECT_EQ(owner->collectionLoveRankList, std::vector<int>(30, 0));
  // Six comes from the fixed number of cooking levels, which Masters does not influence.
  EXPECT_EQ(owner->collectionCookingRankList, std::vector<int>(6, 0));
  // Loading fills the list but writes no text into the record of a new player.
  EXPECT_FALSE(owner->data.collectionFood.has_value());
  EXPECT_EQ(owner->GetCollectionListCount(Category::None), 0);
  // A number that is no listed category must behave like None.
  EXPECT_EQ(owner->GetCollectionListCount(static_cast<Category>(0)), 0);
  EXPECT_TRUE(owner->GetCollectionCityList(Category::None).empty());
}

TEST_F(SaveDataCountersTest, TextIsPaddedToTheMasterLengthAndBadPiecesReadAsZero) {
  Masters(4, 1, 1);
  owner->data.collectionFood = "2_0_5";
  owner->data.collectionFoodRank = "1_2_3_4_5_6";
  owner->data.collectionLoveRank = "x";
  owner->LoadCollectionCityList();
  EXPECT_EQ(owner->collectionFoodList, (std::vector<int>{2, 0, 5, 0}));
  // Six recorded counters against four foods: the surplus is kept, so a shorter master list loses
  // no progress.
  EXPECT_EQ(owner->collectionFoodRankList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // One unreadable piece gives one 0, which is already the length for one pet.
  EXPECT_EQ(owner->collectionLoveRankList, std::vector<int>{0});
  EXPECT_TRUE(Logged("not a number"));
}

TEST_F(SaveDataCountersTest, AddClampsAtZeroAndRewritesTheText) {
  Masters(4, 1, 1);
  owner->data.collectionFood = "2_0_5";
  owner->LoadCollectionCityList();
  // 5 - 10 would be -5 and is raised to 0. The text then shows four counters, since the list was
  // padded to the four foods when loaded.
  owner->AddCollectionCity(Category::food, 3, -10, false);
  EXPECT_EQ(owner->GetCollectionCityNum(Category::food, 3), 0);
  EXPECT_EQ(owner->data.collectionFood, "2_0_0_0");
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 0);  // not saved

  // With four foods, 0, 5 and -1 all lie outside 1 to 4. Save is true here on purpose: the early
  // return must also skip storing, as the row count below shows.
  for (int itemNo : {0, 5, -1}) {
    owner->AddCollectionCity(Category::food, itemNo, 3, true);
    EXPECT_EQ(owner->GetCollectionCityNum(Category::food, itemNo), 0);
  }
  EXPECT_EQ(owner->data.collectionFood, "2_0_0_0");
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 0);

  // 2 + 2147483647 does not fit an int, so the counter must stop at the largest int instead of
  // wrapping round to a negative number.
  owner->AddCollectionCity(Category::food, 1, 2147483647, true);
  EXPECT_EQ(owner->GetCollectionCityNum(Category::food, 1), 2147483647);
  // Reads the row back from the table, which shows that save reached the database and not just the
  // record.
  EXPECT_EQ(StrRow(static_cast<int>(SaveData::tbl_data_str_index::collectionFood)),
            "2147483647_0_0_0");
  // Item 6 is the last cooking level. The negative number is stored as 0, and the text is written
  // although no counter changed.
  owner->SetCollectionCity(Category::cookingRank, 6, -3, false);
  EXPECT_EQ(owner->data.collectionCookingRank, "0_0_0_0_0_0");
  // None has an empty list, so item 1 is out of range and the call does nothing.
  owner->AddCollectionCity(Category::None, 1, 1, false);
  EXPECT_TRUE(owner->CheckCollectionCityHaveOnce(Category::food));
  EXPECT_FALSE(owner->CheckCollectionCityHaveOnce(Category::cookingRank));
  EXPECT_EQ(owner->CheckCollectionCityHaveTypeNum(Category::food), 1);
}

TEST_F(SaveDataCountersTest, ServerRestore) {
  Masters(3, 2, 2);
  owner->data.collectionLoveRank = "4_4";
  owner->data.collectionFood = "1_1_1";
  owner->LoadCollectionCityList();

  // Empty text: zeros now, the old text back at the next load.
  EXPECT_TRUE(owner->RestoreCollectionCityList(Category::loveRank, ""));
  EXPECT_EQ(owner->collectionLoveRankList, (std::vector<int>{0, 0}));
  EXPECT_EQ(owner->data.collectionLoveRank, "4_4");
  // A missing text is treated like an empty one. The load after it finds "4_4" still in the
  // record, because neither restore touched the text.
  EXPECT_TRUE(owner->RestoreCollectionCityList(Category::loveRank, std::nullopt));
  owner->LoadCollectionCityList(Category::loveRank);
  EXPECT_EQ(owner->collectionLoveRankList, (std::vector<int>{4, 4}));

  // Two counters for three foods: the padding reaches the record text as well as the list.
  EXPECT_TRUE(owner->RestoreCollectionCityList(Category::food, "7_8"));
  EXPECT_EQ(owner->collectionFoodList, (std::vector<int>{7, 8, 0}));
  EXPECT_EQ(owner->data.collectionFood, "7_8_0");

  // A text that is not counters is refused whole.
  EXPECT_FALSE(owner->RestoreCollectionCityList(Category::food, "9_'; drop"));
  EXPECT_EQ(owner->collectionFoodList, (std::vector<int>{7, 8, 0}));
  EXPECT_EQ(owner->data.collectionFood, "7_8_0");
  EXPECT_TRUE(Logged("server collection refused: collectionFood"));
}

TEST_F(SaveDataCountersTest, ServerUploadEntries) {
  Masters(2, 1, 1);
  // The separators at the end add no counter above zero, so the first upload has nothing to send.
  owner->data.collectionFood = "0_0__";
  owner->LoadCollectionCityList();
  std::vector<std::string> entries{"before"};
  owner->SaveServerCollectionCityList(&entries);
  EXPECT_EQ(entries, std::vector<std::string>{"before"});  // every counter 0

  // One counter above zero in one collection is enough to send all five.
  owner->AddCollectionCity(Category::restaurantRank, 1, 2, false);
  // Only the text is changed while the food list still holds zeros, which shows that the entries
  // are built from the record text.
  owner->data.collectionFood = "3_0__";
  owner->SaveServerCollectionCityList(&entries);
  // The separators at the end are gone but the real zero in "3_0" stays. Collections whose text
  // was never written are sent with an empty text, so names and texts keep alternating.
  EXPECT_EQ(entries,
            (std::vector<std::string>{"before", "collectionFood", "3_0", "collectionFoodRank", "",
                                      "collectionRestaurantRank", "2", "collectionLoveRank", "",
                                      "collectionCookingRank", ""}));
  // A null list must be accepted even now that there is something to send.
  owner->SaveServerCollectionCityList(nullptr);
}

TEST_F(SaveDataCountersTest, CollectibleCounts) {
  owner->collectionNumList = {1, 0, 3};
  owner->SaveCollectionNumList();
  EXPECT_EQ(owner->data.collectionNum, "1_0_3");
  EXPECT_EQ(owner->GetHaveCollection(), 2);
  // Needed because loading appends; without it the recorded counters would come after the three
  // already there.
  owner->collectionNumList.clear();
  owner->LoadCollectionNumList();
  // Three recorded counters are filled up with zeros to the full 44 collectibles.
  ASSERT_EQ(owner->collectionNumList.size(), 44u);
  EXPECT_EQ(owner->collectionNumList[2], 3);
  EXPECT_EQ(owner->collectionNumList[43], 0);
  owner->LoadCollectionNumList();  // appends
  // 44 + 3: the recorded counters are added once more, and no zeros follow because the list is
  // already past 44.
  EXPECT_EQ(owner->collectionNumList.size(), 47u);
}

TEST_F(SaveDataCountersTest, Floors) {
  // A new record already has floor 2, which is why the next step gives "2,5" and not ",5".
  EXPECT_EQ(owner->GetExtensionFloorList(false), std::vector<int>{2});
  owner->AddExtensionFloor(5);
  EXPECT_EQ(owner->data.extensionFloor, "2,5");
  EXPECT_EQ(owner->GetExtensionFloorList(false), (std::vector<int>{2, 5}));
  EXPECT_EQ(owner->GetExtensionFloorCount(false), 2);

  owner->data.extensionFloor = "";
  // An empty text still counts as one piece, and that piece is no number.
  EXPECT_EQ(owner->GetExtensionFloorList(false), std::vector<int>{0});
  owner->AddExtensionFloor(3);
  EXPECT_EQ(owner->data.extensionFloor, ",3");
  EXPECT_EQ(owner->GetExtensionFloorList(false), (std::vector<int>{0, 3}));

  // Visiting: the friend's floors; none registered or none sent: no floors.
  EXPECT_TRUE(owner->GetExtensionFloorList(true).empty());
  // The owner has floors of its own at this point, so these two checks also show that a visit does
  // not fall back on them.
  EXPECT_EQ(owner->GetExtension(true), 0);
  record_links::Hooks().friendExtension = [] { return 4; };
  record_links::Hooks().friendExtensionFloor = [] { return std::optional<std::string>("2,x,6"); };
  EXPECT_EQ(owner->GetExtension(true), 4);
  // The unreadable middle piece stays in place as 0, so the count is three.
  EXPECT_EQ(owner->GetExtensionFloorList(true), (std::vector<int>{2, 0, 6}));
  EXPECT_EQ(owner->GetExtensionFloorCount(true), 3);
}

TEST_F(SaveDataCountersTest, FortuneAndMarket) {
  owner->data.fortuneTellingType = 3;
  // The type is still set, but with no time left it must not show.
  owner->data.fortuneTellingTime = 0;
  EXPECT_EQ(owner->GetFortuneTellingType(), FortuneTellingType::None);
  owner->data.fortuneTellingTime = 2;
  EXPECT_EQ(owner->GetFortuneTellingType(), FortuneTellingType::Love);

  owner->data.fortuneTellingCoolTime = 100;
  // 250 is more than both the cooldown of 100 and the remaining time of 2, so both stop at 0 and
  // the flag goes up.
  owner->InitFortuneTelling(250);
  EXPECT_FLOAT_EQ(owner->data.fortuneTellingCoolTime, 0);
  EXPECT_FLOAT_EQ(owner->data.fortuneTellingTime, 0);
  EXPECT_TRUE(owner->data.FortuneTellingFlag());
  owner->data.set_FortuneTellingFlag(false);
  // The cooldown is already 0 now, so nothing runs out and the lowered flag must stay down.
  owner->InitFortuneTelling(250);
  EXPECT_FALSE(owner->data.FortuneTellingFlag());

  owner->SetNewMarketFlag(true);
  EXPECT_TRUE(owner->GetNewMarketFlag());
  EXPECT_EQ(owner->data.newMarketFlag, 1);
  owner->data.newMarketFlag = 2;
  EXPECT_FALSE(owner->GetNewMarketFlag());
}

TEST_F(SaveDataCountersTest, ReviewRequestSteps) {
  std::vector<std::pair<std::string, std::string>> opened;
  // Records each request instead of showing a window. It captures the local vector by reference,
  // so it may only be called while this test runs.
  record_links::Hooks().openReviewWindow = [&](const std::string& url, const std::string& title,
                                               bool harvest) {
    EXPECT_TRUE(harvest);
    opened.emplace_back(url, title);
  };
  using platform::PlayerPrefs;
  // The count at which the first request is due.
  PlayerPrefs::SetInt("ReviewHarvestNumKey", 10);
  PlayerPrefs::SetString("ReviewHarvestTitleJPKey", "レビュー");
  PlayerPrefs::SetString("ReviewHarvestTitleENKey", "Review");
  struct Case {
    int step;
    std::vector<int> asks;  // harvests 1 to 21 that open the request
  };
  // A step of 5 asks again at 15 and 20, 0 asks once, and -1 asks at each harvest from the tenth
  // on.
  for (const Case& c : {Case{5, {10, 15, 20}}, Case{0, {10}},
                        Case{-1, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}}}) {
    SCOPED_TRACE(c.step);
    PlayerPrefs::SetInt("ReviewHarvestKey", 1);
    PlayerPrefs::SetInt("ReviewHarvestNoNextKey", c.step);  // ReviewHarvestNo is on by default
    // Starting from 0 makes the loop variable equal to the harvest count after each call.
    owner->data.harvestCount = 0;
    std::vector<int> asks;
    for (int h = 1; h <= 21; ++h) {
      // A request shows as growth of the recorded list, so its size is taken before each harvest.
      const size_t before = opened.size();
      owner->AddHarvestCount();
      if (opened.size() > before) asks.push_back(h);
    }
    EXPECT_EQ(asks, c.asks);
  }
  EXPECT_EQ(opened.back().second, "Review");
  shell.japanese = true;
  // The next harvest is the tenth, which opens a request again, this time after the shell has
  // switched to Japanese.
  owner->data.harvestCount = 9;
  owner->AddHarvestCount();
  EXPECT_EQ(opened.back().second, "レビュー");
  EXPECT_EQ(opened.back().first, "");

  // With the request off, harvests are only counted.
  PlayerPrefs::SetInt("ReviewHarvestKey", 0);
  // Again one short of the tenth harvest, so the setting alone can keep the request from opening.
  owner->data.harvestCount = 9;
  const size_t before = opened.size();
  owner->AddHarvestCount();
  EXPECT_EQ(owner->data.harvestCount, 10);
  EXPECT_EQ(opened.size(), before);
}

TEST_F(SaveDataCountersTest, NoticeBits) {
  // A new record starts with one bit set, and the next check shows which notice that bit turns
  // off.
  ASSERT_EQ(owner->data.harvestNotification, 256);
  EXPECT_FALSE(owner->GetHarvestNotification(Notice::StageClearAfterCage));
  for (Notice n : {Notice::Kitchen, Notice::FinishEat, Notice::NewGuest, Notice::Roulette})
    EXPECT_TRUE(owner->GetHarvestNotification(n));
  // Turning a notice on clears its bit: 256 & ~256 is 0.
  owner->SetHarvestNotification(Notice::StageClearAfterCage, true);
  EXPECT_EQ(owner->data.harvestNotification, 0);
  // The test calls no Save itself; changing a notice stores the record by itself.
  EXPECT_EQ(IntRow(static_cast<int>(SaveData::tbl_data_int_index::harvestNotification)), 0);
  // Turning a notice off sets its bit, here 1, and the other notices stay on.
  owner->SetHarvestNotification(Notice::Kitchen, false);
  EXPECT_EQ(owner->data.harvestNotification, 1);
  EXPECT_FALSE(owner->GetHarvestNotification(Notice::Kitchen));
  EXPECT_TRUE(owner->GetHarvestNotification(Notice::Roulette));
}

TEST_F(SaveDataCountersTest, EmergencyOrderResetAndNurseryCatchUp) {
  owner->data.emergencyOrderInTimer = 5;
  owner->data.emergencyOrderOutTimer = 7;
  owner->data.emergencyOrderMstItemId1 = 3;
  owner->EmergencyOrderReset();
  // The reset replaces the 5 left on the wait timer with the full wait, while the other timer goes
  // to 0.
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderInTimer, 1080);
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderOutTimer, 0);
  EXPECT_EQ(owner->data.emergencyOrderMstItemId1, 0);

  record_links::Hooks().babyCareCoolTimeSecond = [](int) { return 300; };
  owner->data.babySeedNum = 2;
  owner->data.babyCoolTime = 100;
  // 100 - 1000 is -900; two seeds of 300 each bring it to -300. The seeds run out before the time
  // does, so the rest stays below zero.
  owner->InitBabyCare(1000);
  EXPECT_EQ(owner->data.babySeedNum, 0);
  EXPECT_TRUE(owner->data.babyCareFinish);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, -300);

  // Without a care step nothing is used up.
  record_links::Hooks().babyCareCoolTimeSecond = [](int) { return std::optional<int>(); };
  owner->data.babySeedNum = 2;
  owner->data.babyCoolTime = 100;
  owner->data.babyCareFinish = false;
  owner->InitBabyCare(1000);
  EXPECT_EQ(owner->data.babySeedNum, 2);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, 100);
  EXPECT_FALSE(owner->data.babyCareFinish);
}

}  // namespace
