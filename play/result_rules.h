#pragma once
// The arithmetic of a stage's result and the form pairs of its logs, apart
// from the controller so each rule is written once.
//
//   int stars = result_rules::Stars(score, star1, star2);
//   int coins = result_rules::CityCoin(2, newStars, stageNo, level, total);

#include <string>
#include <vector>

#include "net/json_manager.h"

namespace result_rules {

// 3 at or above the second line, 2 at or above the first, else 1.
int Stars(int score, int star1Line, int star2Line);

// A bonus of `exact` points (computed in single precision by the caller):
// truncated, at least 10, rounded down to a multiple of 10.
int BonusPoints(float exact);
// A score skill of `power` percent on `score`.
int SkillBonusPoints(int score, int power);
// A furniture bonus at `rate` (a fraction of the score).
int FurnitureBonusPoints(int score, float rate);

// One coin row of a clear: 0 stage, 1 level, 2 new stars, 3 total; 0 for
// any other row.
int CityCoin(int index, int newStars, int stageNo, int level, int totalCoinCity);
// The single coin row paid after a game over.
int GameOverCoin(int stageNo, int level);

// The colour goal pairs of the clear and game-over logs: per colour
// "stateNN" goal, "stateNN" released, in colour order; none unless some
// colour has a goal above 0.
std::vector<std::string> ColorPairs(const std::vector<int>& goals,
                                    const std::vector<int>& released);

// The stage action log ("/history/insertUserAction2_2") after its colour pairs.
struct ActionLog {
  std::string category;  // "4", "5", "10", "11", "12"
  int stage = 0;         // as the server counts it
  int stars = 0;
  float playTime = 0;  // sent as whole seconds
  int movesLeft = 0, movesTotal = 0;
  int score = 0;
  int continueCount = 0;
};
JsonOperation::Pairs ActionLogPairs(const std::vector<std::string>& colorPairs,
                                    const ActionLog& log);

// The item log of a continue or a booster used in play ("/history/insertUserItems").
struct ItemUseLog {
  int category = 0;  // 3 or 33 (continue), 11, 96, 12 (boosters)
  int stage = 0;     // as the server counts it
  int coinUsage = 0;
  int movesLeft = 0;
  int stockAfter = 0;  // user_state02 is one more
};
JsonOperation::Pairs ItemUseLogPairs(const ItemUseLog& log);

}  // namespace result_rules
