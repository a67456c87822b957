// The board's fast-forward against normal speed: for seeded stages the hint
// bot plays every move of the budget both ways, and the games end alike:
// the same moves, cells, score and counters. Fast-forward gets there in far
// fewer steps.

#include <sstream>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/board_sound.h"
#include "engine/core/random.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "testing/board_bot.h"

namespace {

using Speed = testkit::BoardBot::Speed;

constexpr int kMaxFrames = 60 * 60 * 10;

// Everything a game leaves that the rules decide.
struct End {
  std::vector<std::string> drags;
  std::vector<std::string> cells;  // kind, colour, life, plate, locks per cell
  int score = 0;
  int moves = 0;
  int specials = 0;  // specials made
  bool stalemate = false;
  std::vector<int> counters;
  int frames = 0;

  bool operator==(const End& o) const {
    return drags == o.drags && cells == o.cells && score == o.score && moves == o.moves &&
           specials == o.specials && stalemate == o.stalemate && counters == o.counters;
  }
};

std::ostream& operator<<(std::ostream& out, const End& e) {
  out << "moves " << e.moves << " score " << e.score << " specials " << e.specials << " stalemate "
      << e.stalemate << " frames " << e.frames << "\ncounters";
  for (int c : e.counters) out << ' ' << c;
  out << "\ndrags";
  for (const auto& d : e.drags) out << ' ' << d;
  out << "\ncells";
  for (size_t i = 0; i < e.cells.size(); ++i) out << (i % 9 ? " " : "\n") << e.cells[i];
  return out;
}

struct Case {
  int stage;
  uint32_t seed;
};

// Plain boards, three and five colours, then stages of the gimmicks the
// later worlds bring in (ingredients, obstacles, holes, doors and keys,
// combinations that change cells, ...), some under a second seed; releases
// that start while other cells still fall, ingredients reaching the bottom,
// side hits, slides into cells kept empty by fixed blocks, and the stages
// against the clock (120, 156, 180, 240, 300).
constexpr Case kCases[] = {
    {1, 12},   {1, 5},    {4, 12},   {4, 31},   {7, 12},   {10, 12},  {11, 12},  {11, 40},
    {21, 12},  {40, 12},  {50, 12},  {63, 12},  {70, 12},  {70, 9},   {100, 12}, {120, 12},
    {130, 12}, {140, 12}, {150, 12}, {156, 12}, {160, 12}, {161, 12}, {170, 12}, {180, 12},
    {190, 12}, {200, 12}, {210, 12}, {215, 12}, {230, 12}, {240, 12}, {250, 12}, {250, 3},
    {270, 12}, {285, 12}, {300, 12}, {310, 12}, {310, 13}, {314, 12}, {358, 12},
};

class FastForwardBoard : public BoardTest, public testing::WithParamInterface<Case> {
 protected:
  End Play(Speed speed) {
    const Case c = GetParam();
    engine::Engine::Reset();
    engine::Random::Seed(c.seed);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageData::stageNumber = c.stage;
    BoardSound::Reset();
    BlockManager* b = MakeBoard();
    End e;
    // The score as the stage counts it: each release cycle by its combo.
    b->blockReleaseFuncs.push_back([b, &e] { e.score += b->releaseScore * b->comboCount; });
    testkit::BoardBot bot = testkit::BoardBot::ForStage(b, c.stage, speed);
    e.frames = bot.Play(kMaxFrames);
    EXPECT_TRUE(bot.Finished());
    e.drags = bot.drags();
    e.moves = bot.movesMade();
    e.stalemate = b->stalemateFlag;
    e.specials = BoardSound::Count(BoardSound::SpecialBlockCreate) +
                 BoardSound::Count(BoardSound::RainbowBlockCreate) +
                 BoardSound::Count(BoardSound::SpecialMixLine);
    for (const auto& row : b->blocks)
      for (const Block* cell : row) {
        std::ostringstream s;
        s << cell->type << '/' << cell->blockColor << '/' << cell->lifePoint << '/'
          << cell->plateLife() << '/' << cell->lock2Flag() << cell->RebornCount()
          << cell->timeBombCount;
        e.cells.push_back(s.str());
      }
    e.counters = {b->plateTotal,       b->clearBlockAExist, b->clearBlockBExist,
                  b->clearBlockCExist, b->enemyTotal,       b->flowerCurrent,
                  b->ribbonTotal,      b->cloverCurrent,    b->keyCreateNum};
    for (int n : b->colorReleaseCounts()) e.counters.push_back(n);
    return e;
  }
};

TEST_P(FastForwardBoard, EndsAsAtNormalSpeedInFewerFrames) {
  const End normal = Play(Speed::Normal);
  const End fast = Play(Speed::FastForward);
  EXPECT_GT(normal.moves, 0);
  EXPECT_EQ(fast, normal);
  EXPECT_LT(fast.frames, normal.frames);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return "stage" + std::to_string(info.param.stage) + "seed" + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(FastForwardStages, FastForwardBoard, testing::ValuesIn(kCases), CaseName);

}  // namespace
