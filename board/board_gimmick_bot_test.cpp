// The hint bot plays stages with gimmicks to their end: flowers, clovers,
// doors, moving lines, rings, black holes and bosses, with no watchdog.

#include <string>

#include "board/board_fixture.h"
#include "engine/core/random.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "testing/board_bot.h"

namespace {

// Lets the hint bot play eight gimmick stages from a fixed random seed, each on a freshly reset
// engine. A case passes when the bot finishes or the board reports a stalemate, after at least one
// move and with none of four named counters turning up in the log.
class BoardGimmickBotTest : public BoardTest {};

TEST_F(BoardGimmickBotTest, PlaysGimmickStagesToTheirEnd) {
  struct Case {
    const char* what;
    int stage;
  };
  const Case cases[] = {{"flowers", 200}, {"clovers", 181}, {"doors", 250},  {"lines", 140},
                        {"rings", 150},   {"holes", 215},   {"bosses", 285}, {"all", 291}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", stage " + std::to_string(c.stage));
    engine::Engine::Reset();
    engine::Random::Seed(7);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageData::stageNumber = c.stage;
    BlockManager* b = MakeBoard();
    // Stage numbers count from 1 and data rows from 0, so stage 200 reads its move total from row
    // 199.
    const int moves = std::stoi(StageData::Get(c.stage - 1, StageData::DataOffset::TouchTotal));
    testkit::BoardBot bot(b, moves);
    bot.Play(60 * 60 * 5);
    EXPECT_TRUE(bot.Finished() || b->stalemateFlag);
    EXPECT_GT(bot.movesMade(), 0);
    for (const char* fragment : {"fallWaitTime", "releaseWaitTime", "fallTotal", "swapTotal"})
      EXPECT_FALSE(Logged(fragment)) << fragment;
  }
}

}  // namespace
