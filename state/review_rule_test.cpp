/*
 * Checks when a review prompt falls due and what reaches the window. The settings are written
 * straight into PlayerPrefs under the keys that DiamondShopPrefs reads, then Due, Check or Apply
 * is called with chosen counts. Both kinds go through the same interval cases, since they share
 * the rule but not their keys.
 */
#include "state/review_rule.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs.h"
#include "state/diamond_shop_prefs.h"
#include "state/record_links.h"
#include "testing/temp_data_dir.h"

namespace {

using platform::PlayerPrefs;
using review_rule::Kind;

class ReviewRuleTest : public testkit::DataDirTest {
 protected:
  // First point 10, 5 after Later, 20 after No, for the kind's key prefix.
  static void Configure(const std::string& kind) {
    PlayerPrefs::SetInt("Review" + kind + "Key", 1);
    PlayerPrefs::SetInt("Review" + kind + "NumKey", 10);
    PlayerPrefs::SetInt("Review" + kind + "NextKey", 5);
    PlayerPrefs::SetInt("Review" + kind + "NoNextKey", 20);
  }
  static std::vector<int> DueUpTo(Kind kind, int last) {
    std::vector<int> due;
    for (int n = 1; n <= last; ++n)
      if (review_rule::Check(kind, n, false)) due.push_back(n);
    return due;
  }
};

TEST_F(ReviewRuleTest, TheLastAnswerPicksTheIntervalCountedFromTheFirstPoint) {
  struct Case {
    const char* kindName;
    Kind kind;
  } kinds[] = {{"Harvest", Kind::Harvest}, {"Level", Kind::Level}};
  for (const Case& k : kinds) {
    SCOPED_TRACE(k.kindName);
    EXPECT_TRUE(DueUpTo(k.kind, 60).empty()) << "off by default";
    Configure(k.kindName);
    // No answer is stored yet and the rule treats that as No, so the interval is 20: 10, 30, 50.
    EXPECT_EQ(DueUpTo(k.kind, 55), (std::vector<int>{10, 30, 50})) << "No before any answer";
    PlayerPrefs::SetInt(std::string("Review") + k.kindName + "NoKey", 0);  // Later
    // After Later the interval is 5, still counted from the first point 10 and not from the last
    // prompt.
    EXPECT_EQ(DueUpTo(k.kind, 21), (std::vector<int>{10, 15, 20}));
  }
}

TEST_F(ReviewRuleTest, StepsOfZeroAndBelow) {
  struct Case {
    int64_t step;
    std::vector<int> due;
  } cases[] = {
      {0, {10}},
      {-1, {10, 11, 12, 13, 14}},
      {-2, {10, 12, 14}},
  };
  for (const Case& c : cases) {
    std::vector<int> due;
    for (int n = 1; n <= 14; ++n)
      if (review_rule::Due(n, 10, c.step)) due.push_back(n);
    EXPECT_EQ(due, c.due) << c.step;
  }
}

TEST_F(ReviewRuleTest, TheKindsKeepTheirAnswersApartAndApplyOpensTheWindow) {
  Configure("Harvest");
  Configure("Level");
  PlayerPrefs::SetString("ReviewLevelURLKey", "https://store.example/review");
  PlayerPrefs::SetString("ReviewLevelTitleJPKey", "レビューしてね");
  PlayerPrefs::SetString("ReviewLevelTitleENKey", "Please review");
  DiamondShopPrefs::set_ReviewLevelNo(false);
  EXPECT_TRUE(DiamondShopPrefs::ReviewHarvestNo()) << "a level answer leaves the harvest kind";
  // 15 is 10 + 5, due for the level kind after its Later answer. The harvest kind still waits 20
  // and is next due at 30.
  EXPECT_TRUE(review_rule::Check(Kind::Level, 15, false));
  EXPECT_FALSE(review_rule::Check(Kind::Harvest, 15, false));

  struct Opened {
    std::string url, message;
    bool harvest;
  };
  std::vector<Opened> opened;
  // The result tells whether a prompt was due, not whether a window opened.
  EXPECT_TRUE(review_rule::Apply(Kind::Level, 20, true)) << "due without a window";
  record_links::Hooks().openReviewWindow = [&](const std::string& u, const std::string& m, bool h) {
    opened.push_back({u, m, h});
  };
  EXPECT_TRUE(review_rule::Apply(Kind::Level, 20, true));
  EXPECT_FALSE(review_rule::Apply(Kind::Level, 21, true));
  EXPECT_TRUE(review_rule::Apply(Kind::Harvest, 10, false));
  // Three calls were made with the window registered, but 21 is not due and opened nothing.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].url, "https://store.example/review");
  EXPECT_EQ(opened[0].message, "レビューしてね");
  EXPECT_FALSE(opened[0].harvest);
  EXPECT_EQ(opened[1].message, "");
  EXPECT_TRUE(opened[1].harvest);
}

}  // namespace
