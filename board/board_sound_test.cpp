// The board's sound requests are kept for the tests and the frame that asked
// for them, never for the whole of play: a long run leaves a bounded list
// that still ends with the latest request, and the per-type counts see all.

#include "board/board_sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_fixture.h"
#include "engine/core/random.h"
#include "stages/world_manager.h"
#include "testing/board_bot.h"

namespace {

class BoardSoundBound : public BoardTest {};

TEST_F(BoardSoundBound, ManyRequestsKeepTheLatestInOrderAndCountThemAll) {
  BoardSound::Reset();
  for (int i = 0; i < 5000; ++i) {
    if (i % 2 == 0)
      BoardSound::PlaySound(BoardSound::BlockSwap, true);
    else
      BoardSound::PlayDelaydSound(BoardSound::BlockClash, 1 + float(i) / 10000, 0.1f);
  }
  const auto& kept = BoardSound::Requests();
  EXPECT_GE(kept.size(), BoardSound::kKept);
  EXPECT_LE(kept.size(), 2 * BoardSound::kKept);
  // The last request is the last one asked: the clash of request 4999.
  EXPECT_EQ(kept.back().type, BoardSound::BlockClash);
  EXPECT_FLOAT_EQ(kept.back().pitch, 1.4999f);
  EXPECT_EQ(kept[kept.size() - 2].type, BoardSound::BlockSwap);
  // No gap: swaps and clashes alternate, and the clashes' pitches rise.
  float pitch = 0;
  for (size_t i = 1; i < kept.size(); ++i) {
    EXPECT_NE(kept[i].type, kept[i - 1].type) << "at " << i;
    if (kept[i].type != BoardSound::BlockClash) continue;
    EXPECT_GT(kept[i].pitch, pitch) << "at " << i;
    pitch = kept[i].pitch;
  }
  EXPECT_EQ(BoardSound::Count(BoardSound::BlockSwap), 2500);
  EXPECT_EQ(BoardSound::Count(BoardSound::BlockClash), 2500);
  EXPECT_EQ(BoardSound::Count(BoardSound::FallFinish), 0);
  EXPECT_EQ(BoardSound::Count(-1), 0);
  EXPECT_EQ(BoardSound::Count(100000), 0);

  BoardSound::Reset();
  EXPECT_TRUE(BoardSound::Requests().empty());
  EXPECT_EQ(BoardSound::Count(BoardSound::BlockSwap), 0);
}

TEST_F(BoardSoundBound, ALongBotRunLeavesABoundedList) {
  engine::Random::Seed(7);
  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::stageNumber = 4;
  BlockManager* b = MakeBoard();
  BoardSound::Reset();
  testkit::BoardBot bot(b, 80);
  size_t most = 0;
  for (int frame = 0; frame < 60 * 60 * 5 && !bot.Finished(); ++frame) {
    bot.Tick();
    Step();
    most = std::max(most, BoardSound::Requests().size());
  }
  ASSERT_GE(bot.movesMade(), 40);
  // Far more was asked than is kept.
  EXPECT_GT(BoardSound::Count(BoardSound::FallFinish) + BoardSound::Count(BoardSound::BlockSwap),
            long(4 * BoardSound::kKept));
  EXPECT_LE(most, 2 * BoardSound::kKept);
}

}  // namespace
