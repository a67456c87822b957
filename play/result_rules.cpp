/*
 * Works out stars, bonus points and coins of a finished stage from plain numbers and lays out the
 * log forms as flat lists of alternating keys and values. The results depend on the arguments
 * alone, except that both log forms also read Global::deviceId. ColorPairs makes the list that
 * ActionLogPairs puts in front of its own pairs.
 */
#include "play/result_rules.h"

#include <algorithm>

#include "framework/global.h"

namespace result_rules {

namespace {
std::string Text(int v) {
  return std::to_string(v);
}
}  // namespace

int Stars(int score, int star1Line, int star2Line) {
  // The higher line is tested first; with both lines at 0, a score of 0 already earns 3.
  if (score >= star2Line) return 3;
  if (score >= star1Line) return 2;
  return 1;
}

int BonusPoints(float exact) {
  // Raising to 10 comes before rounding, so 5 gives 10 and not 0; 123.4 becomes 123, then 120.
  const int points = std::max(static_cast<int>(exact), 10);
  return points / 10 * 10;
}

int SkillBonusPoints(int score, int power) {
  // Converting before the product keeps a high score from overflowing int.
  return BonusPoints(static_cast<float>(score) * static_cast<float>(power) / 100.0f);
}

int FurnitureBonusPoints(int score, float rate) {
  return BonusPoints(rate * static_cast<float>(score));
}

int CityCoin(int index, int newStars, int stageNo, int level, int totalCoinCity) {
  switch (index) {
    case 0:
      // Multiplies before the whole-number division: stage 1 gives 50 / 21 = 2, so 211.
      return stageNo * 50 / 21 + 209;
    case 1: {
      // Single precision, as the table was first worked out; equals 3 * level + 10.
      const float l = static_cast<float>(level);
      const float coins = l * 0.4f * 10.0f + 10.0f - l;
      return static_cast<int>(coins);
    }
    case 2:
      // A negative star difference pays nothing instead of taking coins away.
      return 30 * std::max(newStars, 0);
    case 3:
      return totalCoinCity;
    default:
      return 0;
  }
}

int GameOverCoin(int stageNo, int level) {
  // The tenth is taken from the sum, not row by row: stage 1 at level 3 gives (2 + 19 + 209) / 10
  // = 23.
  return (stageNo * 50 / 21 + CityCoin(1, 0, stageNo, level, 0) + 209) / 10;
}

std::vector<std::string> ColorPairs(const std::vector<int>& goals,
                                    const std::vector<int>& released) {
  std::vector<std::string> pairs;
  if (std::none_of(goals.begin(), goals.end(), [](int g) { return g > 0; })) return pairs;
  auto key = [](size_t n) {
    std::string key = n < 10 ? "state0" : "state";
    key += std::to_string(n);
    return key;
  };
  for (size_t i = 0; i < goals.size(); ++i) {
    // Colour i owns numbers 2i + 1 and 2i + 2, so index 4 gives state09 and state10, where the
    // padding zero ends.
    pairs.push_back(key(2 * i + 1));
    pairs.push_back(Text(goals[i]));
    pairs.push_back(key(2 * i + 2));
    // A released list shorter than the goals counts as 0 for the rest.
    pairs.push_back(Text(i < released.size() ? released[i] : 0));
  }
  return pairs;
}

JsonOperation::Pairs ActionLogPairs(const std::vector<std::string>& colorPairs,
                                    const ActionLog& log) {
  JsonOperation::Pairs pairs(colorPairs.begin(), colorPairs.end());
  const JsonOperation::Pairs rest{"device_id",       Global::deviceId,
                                  "action_category", log.category,
                                  "action_state01",  Text(log.stage),
                                  "action_state02",  Text(log.stars),
                                  "action_state03",  Text(static_cast<int>(log.playTime)),
                                  "user_state01",    Text(log.movesLeft),
                                  "user_state02",    Text(log.movesTotal),
                                  "user_state03",    Text(log.score),
                                  "user_state04",    Text(log.continueCount),
                                  "app_ver",         "3"};
  pairs.insert(pairs.end(), rest.begin(), rest.end());
  return pairs;
}

// One unit is used up, so a stock of 4 afterwards is sent as 5 before and 4 after.
JsonOperation::Pairs ItemUseLogPairs(const ItemUseLog& log) {
  return {"device_id",     Global::deviceId,
          "item_category", Text(log.category),
          "item_id",       "1",
          "coin_type",     Text(log.stage),
          "coin_usage",    Text(log.coinUsage),
          "coin_before",   "0",
          "coin_after",    "0",
          "user_state01",  Text(log.movesLeft),
          "user_state02",  Text(log.stockAfter + 1),
          "user_state03",  Text(log.stockAfter),
          "app_ver",       "3"};
}

}  // namespace result_rules
