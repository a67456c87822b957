/*
 * Pins the result arithmetic and the order of the log pairs with worked numbers, calling the
 * functions directly without a stage or scene. The values sit on the borders where rounding,
 * truncation or a comparison would show a change.
 */
#include "play/result_rules.h"

#include <gtest/gtest.h>

#include "framework/global.h"

namespace {

using namespace result_rules;

TEST(ClearResultRules, StarsFromTheTwoLines) {
  struct Case {
    int score, stars;
  };
  // Each line is tried at its exact value and one point below.
  for (Case c : {Case{24000, 3}, Case{23999, 2}, Case{15000, 2}, Case{14999, 1}, Case{0, 1}}) {
    EXPECT_EQ(Stars(c.score, 15000, 24000), c.stars) << c.score;
  }
}

TEST(ClearResultRules, BonusIsAtLeastTenAndRoundedDownToTens) {
  // 123.4 is cut to 123 and then to 120, while 5 in the next check is lifted to 10.
  EXPECT_EQ(SkillBonusPoints(1234, 10), 120);
  EXPECT_EQ(SkillBonusPoints(50, 10), 10);
  EXPECT_EQ(SkillBonusPoints(0, 10), 10);
  // 24999.75 loses its fraction and then its last digit.
  EXPECT_EQ(SkillBonusPoints(99999, 25), 24990);
  // The product has to reach 150 in single precision; anything less would be cut to 149 and pay
  // 140.
  EXPECT_EQ(FurnitureBonusPoints(10000, 0.015f), 150);
  EXPECT_EQ(FurnitureBonusPoints(1000, 0.005f), 10);
}

TEST(ClearResultRules, CoinRowsOfAClear) {
  // Stage 21, level 3, 2 new stars: 259, 19, 60 and their total.
  EXPECT_EQ(CityCoin(0, 2, 21, 3, 0), 259);
  EXPECT_EQ(CityCoin(1, 2, 21, 3, 0), 19);
  EXPECT_EQ(CityCoin(2, 2, 21, 3, 0), 60);
  EXPECT_EQ(CityCoin(3, 2, 21, 3, 338), 338);
  EXPECT_EQ(CityCoin(2, -1, 21, 3, 0), 0);
  EXPECT_EQ(CityCoin(4, 2, 21, 3, 338), 0);
  // The single-precision level row stays 3 L + 10 over every level.
  for (int level = 0; level <= 5000; ++level) {
    // ASSERT stops at the first wrong level instead of reporting thousands.
    ASSERT_EQ(CityCoin(1, 0, 1, level, 0), 3 * level + 10) << level;
  }
}

TEST(ClearResultRules, GameOverPaysATenthOfTheFirstRows) {
  EXPECT_EQ(GameOverCoin(21, 1), 27);  // (50 + 13 + 209) / 10
  EXPECT_EQ(GameOverCoin(1, 1), 22);   // (2 + 13 + 209) / 10
}

TEST(ClearResultRules, ColourPairsOnlyWithAColourGoal) {
  EXPECT_TRUE(ColorPairs({0, 0, 0, 0, 0}, {4, 5, 6, 7, 8}).empty());
  // Six goals against five released counts: the sixth colour's state12 falls back to 0. One goal
  // above 0 is enough to list all colours.
  EXPECT_EQ(
      ColorPairs({0, 12, 0, 0, 0, 0}, {3, 14, 0, 1, 0}),
      (std::vector<std::string>{"state01", "0", "state02", "3", "state03", "12", "state04", "14",
                                "state05", "0", "state06", "0", "state07", "0",  "state08", "1",
                                "state09", "0", "state10", "0", "state11", "0",  "state12", "0"}));
}

TEST(ClearResultRules, ActionLogPutsTheColourPairsFirst) {
  const std::string device = "d";
  Global::deviceId = device;
  ActionLog log;
  log.category = "4";
  log.stage = 21;
  log.stars = 2;
  // Sent as 75: the fraction is cut, not rounded.
  log.playTime = 75.9f;
  log.movesLeft = 3;
  log.movesTotal = 20;
  log.score = 4567;
  log.continueCount = 1;
  const JsonOperation::Pairs pairs = ActionLogPairs({"state01", "5", "state02", "6"}, log);
  const JsonOperation::Pairs want{
      "state01",         "5",    "state02",        "6",  "device_id",      "d",
      "action_category", "4",    "action_state01", "21", "action_state02", "2",
      "action_state03",  "75",   "user_state01",   "3",  "user_state02",   "20",
      "user_state03",    "4567", "user_state04",   "1",  "app_ver",        "3"};
  EXPECT_EQ(pairs, want);
  // deviceId is global, so it is emptied again for the tests that follow.
  Global::deviceId.clear();
}

}  // namespace
