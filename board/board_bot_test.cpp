// The hint bot plays whole games through injected input: stages of the
// normal table and two small boards, each to its end (moves spent or the
// stalemate). Over all of them cascades, specials, combinations, obstacle
// hits, a re-deal and the stalemate occur; no watchdog or negative count is
// logged; and a seed replays its game.

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/board_sound.h"
#include "engine/core/random.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "testing/board_bot.h"

namespace {

using Type = BlockManager::Type;

constexpr int kMaxFrames = 60 * 60 * 15;

// What happened during one game.
struct Game {
  std::vector<std::string> drags;
  std::vector<int> finalColors;
  int moves = 0;
  bool finished = false;
  bool cascade = false;
  bool special = false;
  bool combination = false;
  bool obstacleHit = false;
  bool reDeal = false;
  bool reDealTwiceWithoutAMove = false;
  bool stalemate = false;
};

class BoardBotTest : public BoardTest {
 protected:
  // Plays the board to its end, watching what the board does.
  Game Play(BlockManager* b, int budget) {
    Game g;
    testkit::BoardBot bot(b, budget);
    BoardSound::Reset();
    int obstacles = Obstacles(b);
    std::vector<int> before;
    int reDealMoves = -1;  // the move count at the last re-deal
    for (int frame = 0; frame < kMaxFrames && !bot.Finished(); ++frame) {
      const size_t drags = bot.drags().size();
      bot.Tick();
      // A pair that stands without a run: two specials combine.
      if (bot.drags().size() > drags && PairRule(b->hintBlockA, b->hintBlockB))
        g.combination = true;
      // A settled board about to search: a re-deal changes colours with
      // nothing moving.
      const bool searching = b->cantSameCheckFlag && b->CheckFree(false);
      if (searching) before = Colors(b);
      Step();
      if (searching && b->swapTotal == 0 && b->fallTotal == 0 && b->releaseTotal == 0 &&
          Colors(b) != before) {
        g.reDeal = true;
        g.reDealTwiceWithoutAMove = g.reDealTwiceWithoutAMove || reDealMoves == bot.movesMade();
        reDealMoves = bot.movesMade();
      }
      g.cascade = g.cascade || b->comboCount >= 2;
      const int now = Obstacles(b);
      g.obstacleHit = g.obstacleHit || now < obstacles;
      obstacles = now;
    }
    g.special = BoardSound::Count(BoardSound::SpecialBlockCreate) > 0 ||
                BoardSound::Count(BoardSound::RainbowBlockCreate) > 0 ||
                BoardSound::Count(BoardSound::SpecialMixLine) > 0;
    g.drags = bot.drags();
    g.finalColors = Colors(b);
    g.moves = bot.movesMade();
    g.finished = bot.Finished();
    g.stalemate = b->stalemateFlag;
    return g;
  }
  Game PlayStage(int n) {
    engine::Engine::Reset();
    engine::Random::Seed(12);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageData::stageNumber = n;
    BlockManager* b = MakeBoard();
    return Play(b, std::stoi(StageData::Get(n - 1, StageData::DataOffset::TouchTotal)));
  }
  static bool PairRule(const Block* a, const Block* c) {
    auto lists = [](const Block* x, const Block* y) {
      for (int k : x->attribute().swapPossibleTypeList)
        if (k == y->type) return true;
      return x->attribute().swapPossibleAllFlag;
    };
    return a && c && (lists(a, c) || lists(c, a));
  }
  static int Obstacles(BlockManager* b) {
    int n = b->plateTotal;
    for (auto& row : b->blocks)
      for (Block* c : row)
        n += c->type == int(Type::Hinder) || c->type == int(Type::Hinder2) ||
             c->type == int(Type::Lock) || c->type == int(Type::Stone);
    return n;
  }
  static std::vector<int> Colors(BlockManager* b) {
    std::vector<int> out;
    for (auto& row : b->blocks)
      for (Block* c : row) out.push_back(c->blockColor * 100 + c->type);
    return out;
  }
  void ExpectCleanLog() {
    for (const char* fragment :
         {"fallTotal = ", "swapTotal = ", "fallWaitTime > ", "releaseWaitTime > "})
      EXPECT_FALSE(Logged(fragment)) << fragment;
  }
};

TEST_F(BoardBotTest, PlaysStagesAndBoardsToTheirEnd) {
  std::vector<Game> games;
  // plain, obstacles, doors, holes, three colours, five colours
  for (int n : {1, 10, 250, 215, 11, 4}) {
    SCOPED_TRACE("stage " + std::to_string(n));
    games.push_back(PlayStage(n));
    EXPECT_TRUE(games.back().finished);
    EXPECT_FALSE(games.back().stalemate);
    EXPECT_FALSE(games.back().reDealTwiceWithoutAMove);
    ExpectCleanLog();
  }
  {
    // A narrow strip among obstacles: a move that leaves none is followed by
    // one re-deal and play goes on.
    SCOPED_TRACE("strip");
    engine::Engine::Reset();
    engine::Random::Seed(2);
    BlockManager::playerDataOverride = &record;
    std::string codes;
    for (int y = 0; y < 11; ++y) codes += "000333333";
    games.push_back(Play(Build(codes), 40));
    EXPECT_TRUE(games.back().finished);
    EXPECT_TRUE(games.back().reDeal);
    EXPECT_FALSE(games.back().stalemate);
    EXPECT_EQ(games.back().moves, 40);
    EXPECT_FALSE(games.back().reDealTwiceWithoutAMove);
    ExpectCleanLog();
  }
  {
    // Past repair: three plain cells among obstacles end in the stalemate.
    SCOPED_TRACE("past repair");
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    std::string codes(99, '3');
    for (int i : {0, 40, 98}) codes[size_t(i)] = '0';
    BlockManager* b = Build(codes);
    games.push_back(Play(b, 10));
    EXPECT_TRUE(games.back().finished);
    EXPECT_TRUE(games.back().stalemate);
    EXPECT_EQ(games.back().moves, 0);
    ExpectCleanLog();
  }
  Game all;
  for (const Game& g : games) {
    all.cascade = all.cascade || g.cascade;
    all.special = all.special || g.special;
    all.combination = all.combination || g.combination;
    all.obstacleHit = all.obstacleHit || g.obstacleHit;
    all.reDeal = all.reDeal || g.reDeal;
    all.stalemate = all.stalemate || g.stalemate;
  }
  EXPECT_TRUE(all.cascade);
  EXPECT_TRUE(all.special);
  EXPECT_TRUE(all.combination);
  EXPECT_TRUE(all.obstacleHit);
  EXPECT_TRUE(all.reDeal);
  EXPECT_TRUE(all.stalemate);
}

TEST_F(BoardBotTest, ASeedReplaysItsGame) {
  const Game first = PlayStage(4);
  const Game second = PlayStage(4);
  EXPECT_GT(first.moves, 0);
  EXPECT_EQ(first.drags, second.drags);
  EXPECT_EQ(first.finalColors, second.finalColors);
}

}  // namespace

// Stages against the clock have no moves to spend: 120 gives 103 seconds,
// 240 gives 55. The bot drags while time is left, at either speed, and stops
// once it is spent, the board settling after the last move.
TEST_F(BoardBotTest, PlaysAStageAgainstTheClockUntilItsTimeIsSpent) {
  struct Case {
    int stage;
    double seconds;
  };
  for (const Case c : {Case{120, 103}, Case{240, 55}})
    for (const auto speed :
         {testkit::BoardBot::Speed::Normal, testkit::BoardBot::Speed::FastForward}) {
      SCOPED_TRACE("stage " + std::to_string(c.stage) +
                   (speed == testkit::BoardBot::Speed::Normal ? " normal" : " fast"));
      engine::Engine::Reset();
      engine::Random::Seed(13);
      BlockManager::playerDataOverride = &record;
      WorldManager::worldMode = WorldManager::Mode::Normal;
      StageData::stageNumber = c.stage;
      BlockManager* b = MakeBoard();
      const double start = engine::Time::TimeExact();
      testkit::BoardBot bot = testkit::BoardBot::ForStage(b, c.stage, speed);
      EXPECT_NEAR(bot.secondsLeft(), c.seconds, 1e-9);
      // Play until the clock runs out, then to the end.
      engine::Time::fastForward = speed == testkit::BoardBot::Speed::FastForward;
      for (int f = 0; f < kMaxFrames && bot.secondsLeft() > 0; ++f) {
        bot.Tick();
        Step();
      }
      engine::Time::fastForward = false;
      const size_t dragsAtTimeUp = bot.drags().size();
      EXPECT_GE(engine::Time::TimeExact() - start, c.seconds);
      bot.Play(kMaxFrames);
      EXPECT_TRUE(bot.Finished());
      EXPECT_GT(bot.movesMade(), 5);
      EXPECT_EQ(bot.movesLeft(), 0);
      // A drag pressed before time ran out may still be let go after it.
      EXPECT_LE(bot.drags().size(), dragsAtTimeUp);
      ExpectCleanLog();
    }
}
