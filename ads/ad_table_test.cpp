// The ad spot table: the built-in rows, the cache text, the country rows,
// the network choice, the switch and the download.

#include <gtest/gtest.h>

#include <map>

#include "ads/ads_fixture.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"

namespace {

using Status = AdTable::Status;

class AdTableTest : public AdsTest {};

// Returns the column that Judge passes to its callback. The start value of -1 keeps a callback
// that did not run apart from column 0, the answer when no ad is chosen.
int Column(AdSetting placement) {
  int column = -1;
  AdManager::Judge(placement, [&](int c, const Status*) { column = c; });
  return column;
}

TEST_F(AdTableTest, AnEmptyCacheGivesTheFortyNineBuiltInRows) {
  platform::PlayerPrefs::SetString(AdManager::OldAdTableKey, "");
  std::shared_ptr<AdTable> table = AdManager::OldAdTable();
  ASSERT_TRUE(table && table->List());
  ASSERT_EQ(table->List()->size(), 49u);
  // The index is a position in the list, not an id: the row with id 15 stands at index 21, and the
  // last of the 49 rows, at index 48, has id 0.
  const Status& fifteen = *(*table->List())[21];
  EXPECT_EQ(fifteen.id, 15);
  EXPECT_EQ(fifteen.active, 1);
  EXPECT_EQ(fifteen.state01, 10);
  EXPECT_EQ(fifteen.state03, 1);
  EXPECT_EQ(fifteen.state07, 1);
  EXPECT_EQ((*table->List())[5]->string02, "おすすめ");
  EXPECT_EQ((*table->List())[48]->id, 0);
  EXPECT_FALSE(table->Find(30)) << "the TV needs a downloaded table";
}

TEST_F(AdTableTest, TheCacheKeepsTwelveUnquotedFieldsAndLosesColumnsSixToTen) {
  AdTable t;
  Status s = Row(26, 1, {{1, 10}, {6, 40}, {10, 5}});
  s.string01 = "https://example.com/a";
  s.string05 = "kept";
  // The empty entry between the two rows writes nothing, so the text below has 24 fields and reads
  // back as two rows.
  t.list = {s, std::nullopt, Row(27, 0)};
  const std::string text = AdTable::ToCacheText(&t);
  // A row is twelve fields: id, active, state01 to state05, then string01 to string05. The 40 and
  // 5 set above in state06 and state10 have no field, which is why they read back as 0.
  EXPECT_EQ(text, "26,1,10,0,0,0,0,https://example.com/a,,,,kept,27,0,0,0,0,0,0,,,,,");
  auto back = AdTable::FromCacheText(text);
  ASSERT_EQ(back->list.size(), 2u);
  EXPECT_EQ(back->list[0]->state01, 10);
  EXPECT_EQ(back->list[0]->state06, 0);
  EXPECT_EQ(back->list[0]->state10, 0);
  EXPECT_EQ(back->list[0]->string05, "kept");

  // Fields are read in groups of twelve without quoting. The comma makes this row thirteen fields
  // long: "a" lands in string02, "b" in string03, and the thirteenth, an empty text, becomes the
  // id of the second row.
  Status comma = Row(3, 1);
  comma.string02 = "a,b";
  t.list = {comma, Row(4, 1)};
  auto shifted = AdTable::FromCacheText(AdTable::ToCacheText(&t));
  ASSERT_EQ(shifted->list.size(), 2u) << "25 fields: two rows, one field left over";
  EXPECT_EQ(shifted->list[0]->string03, "b") << "a comma in a text shifts later fields";
  EXPECT_EQ(shifted->list[1]->id, 0) << "the shifted id is a text: 0";

  EXPECT_EQ(AdTable::ToCacheText(nullptr), "");
  AdTable empty;
  EXPECT_EQ(AdTable::ToCacheText(&empty), "");
}

TEST_F(AdTableTest, OutsideJapanThe1000RowAndInTaiwanThe2000Row) {
  Table({Row(15, 1, {{1, 100}}), Row(1015, 1, {{2, 100}}), Row(2, 1, {{1, 100}}),
         Row(2002, 1, {{3, 100}})});
  struct Case {
    const char* country;
    int placement, row;
  };
  // TW with placement 15 gets 1015 because the table has no 2015. The lower-case "tw" shows that
  // the country's case does not matter, and US with placement 3 finds neither 3 nor 1003.
  const Case cases[] = {{"JP", 15, 15},  {"US", 15, 1015}, {"TW", 15, 1015},
                        {"tw", 2, 2002}, {"JP", 2, 2},     {"US", 3, 0}};
  for (const Case& c : cases) {
    JavaStandIns::Device().countryCode = c.country;
    const Status* row = AdManager::Lookup(c.placement);
    // A missing row is compared as 0, an id that none of the rows above uses.
    EXPECT_EQ(row ? row->id : 0, c.row) << c.country << " " << c.placement;
  }
}

TEST_F(AdTableTest, RowFifteenServesColumnsOneThreeAndSevenByTheirPercent) {
  AdManager::AdTable() = std::make_shared<AdTableDefault>();
  std::map<int, int> hits;
  // With 40000 draws the standard deviation is about 0.0015 at 10% and 0.0005 at 1%, so the
  // tolerances below are some six deviations wide.
  const int n = 40000;
  for (int i = 0; i < n; ++i) ++hits[Column(AdSetting::ScreenSwitchingInterstitical)];
  EXPECT_NEAR(hits[1] / double(n), 0.10, 0.01);
  EXPECT_NEAR(hits[3] / double(n), 0.01, 0.003);
  EXPECT_NEAR(hits[7] / double(n), 0.01, 0.003);
  EXPECT_NEAR(hits[0] / double(n), 0.88, 0.01);
  // The lookups above insert the keys 0, 1, 3 and 7 themselves, so a size of 4 proves that no
  // other column, nor the -1 of Column, came up.
  EXPECT_EQ(hits.size(), 4u);
}

TEST_F(AdTableTest, ActiveTwoIsJudgedButNotEnabled) {
  // The weights are all 100 so that chance plays no part: row 22 gives column 0 because its active
  // is 0, not because a draw missed.
  Table({Row(24, 2, {{4, 100}}), Row(23, 1, {{4, 100}}), Row(22, 0, {{1, 100}})});
  EXPECT_EQ(Column(AdSetting::CageCatInterstitialIcon), 4);
  EXPECT_FALSE(AdManager::AdEnabled(AdSetting::CageCatInterstitialIcon));
  EXPECT_TRUE(AdManager::AdEnabled(AdSetting::TitleCatInterstitialIcon));
  EXPECT_EQ(Column(AdSetting::ReturnVisitInterstitical), 0) << "off";
  const Status* seen = nullptr;
  AdManager::Judge(AdSetting::ResultIconLeft, [&](int, const Status* r) { seen = r; });
  EXPECT_EQ(seen, nullptr);
  // Without a live table, judging still answers with column 0 and the placement counts as not
  // enabled.
  AdManager::AdTable() = nullptr;
  EXPECT_EQ(Column(AdSetting::TitleCatInterstitialIcon), 0);
  EXPECT_FALSE(AdManager::AdEnabled(AdSetting::TitleCatInterstitialIcon));
}

TEST_F(AdTableTest, TheDownloadReplacesTheTableAndACacheOfItIsKept) {
  engine::GameObject::Create("VelkorJsonManager")->AddComponent<Velkor::JsonManager>();
  std::vector<AdTable*> told;
  AdManager::AddStartExecute(nullptr, [&](AdTable* t) { told.push_back(t); });
  Step();  // the manager starts and downloads
  StepUntil([&] { return !told.empty(); });
  EXPECT_TRUE(AdManager::IsConnect());
  ASSERT_TRUE(AdManager::AdTable()->Find(30));
  EXPECT_EQ(AdManager::AdTable()->Find(30)->string01, "1,30,60,1");
  EXPECT_EQ(platform::PlayerPrefs::GetString(AdManager::OldAdTableKey).substr(0, 5), "30,1,");
  EXPECT_EQ(game.server().RequestsTo("/ad/loadAdTable")[0].form,
            (std::vector<std::pair<std::string, std::string>>{{"a", "a"}}));

  // The reply is valid JSON, but its status is a text where the table should be, so the download
  // fails at reading the table and not at the connection.
  game.server().ReplyJson("/ad/loadAdTable", R"({"status": "not a table"})");
  told.clear();
  // The callback runs after a failed load too; the wait below depends on that.
  adManager->LoadAdTable([&](AdTable* t) { told.push_back(t); });
  StepUntil([&] { return !told.empty(); });
  EXPECT_FALSE(AdManager::IsConnect());
  EXPECT_EQ(platform::PlayerPrefs::GetString(AdManager::OldAdTableKey), "")
      << "a reply that is no table empties the cache";
  EXPECT_TRUE(AdManager::IsLoaded()) << "this run goes on with the parsed cache";
}

}  // namespace
