// Whole stages in the scene "Stage" at normal speed and under fast-forward:
// a seed and the bot's moves give the same game, to its final record, both
// ways, and the fast game's end takes a third of its frames in steps at most. The table holds
// stages whose gimmicks, goal summary or end sequence once let the two drift apart.

#include "tools/stage_bot/stage_game.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
  int stage;
  uint64_t seed;
  int maxFrames = StageGameSpec{}.maxFrames;
};

constexpr Case kCases[] = {
    {55, 1},  {56, 2},  {57, 1},  {59, 2},  {73, 2},  {92, 2},  {95, 1},  {97, 1},
    {107, 3}, {108, 2}, {115, 1}, {120, 1}, {127, 3}, {128, 3}, {130, 2}, {132, 1},
    {140, 1}, {155, 1}, {177, 3}, {193, 1}, {211, 1}, {216, 1}, {224, 1}, {225, 2},
    {229, 1}, {236, 2}, {248, 2}, {267, 3}, {295, 2}, {298, 3}, {315, 2}, {317, 1},
    {330, 1}, {335, 1}, {345, 1}, {350, 1}, {377, 3}, {378, 1}, {383, 1}, {395, 1},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << "stage " << c.stage << " seed " << c.seed;
}

class StageGameBothSpeeds : public testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { PrepareStageGames(); }
};

TEST_P(StageGameBothSpeeds, EndsWithTheSameRecord) {
  const Case c = GetParam();
  const StageGame normal =
      PlayStage({.stage = c.stage, .seed = c.seed, .fastForward = false, .maxFrames = c.maxFrames});
  const StageGame fast =
      PlayStage({.stage = c.stage, .seed = c.seed, .fastForward = true, .maxFrames = c.maxFrames});
  ASSERT_TRUE(normal.ended) << FormatGame(normal);
  EXPECT_TRUE(SameGame(normal, fast)) << FormatGame(normal) << "\n" << FormatGame(fast);
  EXPECT_EQ(fast.dragFrames, normal.dragFrames);
  EXPECT_LT(fast.steps, normal.steps);
  // The end (the pet's logo and walk, the flowers, the move bonus, the
  // banners) is quiet but for the frames in which it acts.
  EXPECT_EQ(fast.endFrames, normal.endFrames);
  if (normal.endFrames > 0) {
    EXPECT_LT(fast.endSteps * 3, normal.endFrames);
  }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return "stage" + std::to_string(info.param.stage) + "seed" + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageGameBothSpeeds, testing::ValuesIn(kCases), CaseName);

// Three colours on an open board: its chains of cascades run longest (one of
// 78 cycles in this game, against a dozen at most with four or five colours),
// and each still ends, the same at both speeds: the game is over in 7965
// frames, well inside five minutes of game time.
constexpr Case kThreeColours[] = {{.stage = 2, .seed = 3, .maxFrames = 60 * 60 * 5}};
INSTANTIATE_TEST_SUITE_P(ThreeColours, StageGameBothSpeeds, testing::ValuesIn(kThreeColours),
                         CaseName);

}  // namespace
