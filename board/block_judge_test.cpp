// Runs on painted boards: what the judge releases, which special a run
// leaves and where, the release score, and the side hits at release finish.

#include "board/board_moves_fixture.h"
#include "board/board_sound.h"

namespace {

using Type = BlockManager::Type;

class BlockJudgeTest : public MovesTest {
 protected:
  static int Released(BlockManager* b) {
    int n = 0;
    for (const auto& row : b->blocks)
      for (const Block* c : row) n += c->releaseFlag;
    return n;
  }
  static bool Played(int sound) {
    for (const auto& p : BoardSound::Requests())
      if (p.type == sound) return true;
    return false;
  }
};

struct Cell {
  int x = -1, y = -1;
};

struct RunCase {
  const char* name;
  std::vector<std::string> rows;
  Cell picked, droppedOn;  // the player's last move; none before any move
  Type special;            // Normal: none
  Cell at;
  int released;
  int score;
  Type waiting = Type::Normal;  // a second change kept for the next judge
};

const std::vector<std::string> kRow3 = {"", "", "", "", "", "..000...."};
const std::vector<std::string> kRow4 = {"", "", "", "", "", "..0000..."};
const std::vector<std::string> kRow5 = {"", "", "", "", "", "..00000.."};
const std::vector<std::string> kRow6 = {"", "", "", "", "", ".000000.."};
const std::vector<std::string> kCol3 = {"", "", "", "....0", "....0", "....0"};
const std::vector<std::string> kCol4 = {"", "", "", "....0", "....0", "....0", "....0"};
const std::vector<std::string> kCol5 = {"", "", "", "....0", "....0", "....0", "....0", "....0"};
const std::vector<std::string> kCol6 = {"",      "",      "",      "....0", "....0",
                                        "....0", "....0", "....0", "....0"};
const std::vector<std::string> kL = {"", "", "", "..0", "..0", "..000...."};
const std::vector<std::string> kT = {"", "", "", "", "", "..000....", "...0", "...0"};
// A row of 4 and a column of 3 meeting at (5, 5).
const std::vector<std::string> kRow4Col3 = {"", "", "", "", "", "..0000...", ".....0", ".....0"};

// clang-format off
TEST_F(BlockJudgeTest, RunsAndTheirSpecials) {
  const Cell none;
  const Cell far1{0, 0}, far2{1, 0};
  const RunCase cases[] = {
      {"row of 3", kRow3, far1, far2, Type::Normal, none, 3, 60},
      {"row of 4 before any move", kRow4, none, none, Type::Normal, none, 4, 80},
      {"row of 4 on the cell dropped on", kRow4, {3, 4}, {3, 5}, Type::LineYRelease, {3, 5}, 4, 120},
      {"row of 4 on the picked cell", kRow4, {3, 5}, {3, 4}, Type::LineYRelease, {3, 5}, 4, 120},
      {"row of 4, both move cells in it: the right one", kRow4, {3, 5}, {4, 5}, Type::LineYRelease, {4, 5}, 4, 120},
      {"row of 4 away from the move: leftmost", kRow4, far1, far2, Type::LineYRelease, {2, 5}, 4, 120},
      {"row of 5", kRow5, {4, 4}, {4, 5}, Type::SameColorRelease, {4, 5}, 5, 200},
      {"row of 6", kRow6, far1, far2, Type::SameColorRelease, {1, 5}, 6, 220},
      {"column of 3", kCol3, far1, far2, Type::Normal, none, 3, 60},
      {"column of 4 away from the move: topmost", kCol4, far1, far2, Type::LineXRelease, {4, 3}, 4, 80},
      {"column of 4, both move cells in it: the lower one", kCol4, {4, 4}, {4, 5}, Type::LineXRelease, {4, 5}, 4, 80},
      {"column of 4 before any move", kCol4, none, none, Type::Normal, none, 4, 80},
      {"column of 5", kCol5, far1, far2, Type::SameColorRelease, {4, 3}, 5, 100},
      {"column of 6", kCol6, far1, far2, Type::SameColorRelease, {4, 3}, 6, 120},
      {"L before any move", kL, none, none, Type::Bomb, {2, 5}, 5, 100},
      {"T", kT, far1, far2, Type::Bomb, {3, 5}, 5, 100},
      // The row's special waits on the meeting cell and scores as the row's.
      {"row of 4 crossing a column of 3 at the move", kRow4Col3, {5, 4}, {5, 5}, Type::Bomb, {5, 5}, 6, 160, Type::LineYRelease},
  };
  // clang-format on
  for (const RunCase& k : cases) {
    SCOPED_TRACE(k.name);
    Restart();
    BlockManager* b = Board(k.rows);
    b->catchBlockPrev = k.picked.x < 0 ? nullptr : At(b, k.picked.x, k.picked.y);
    b->swapBlockPrev = k.droppedOn.x < 0 ? nullptr : At(b, k.droppedOn.x, k.droppedOn.y);
    b->Judge();
    EXPECT_EQ(Released(b), k.released);
    EXPECT_EQ(b->releaseScore, k.score);
    int specials = 0;
    for (const auto& row : b->blocks)
      for (const Block* c : row) specials += c->changeType != 0;
    EXPECT_EQ(specials, k.special == Type::Normal ? 0 : 1);
    if (k.special != Type::Normal) {
      const Block* s = At(b, k.at.x, k.at.y);
      EXPECT_EQ(s->changeType, int(k.special));
      EXPECT_EQ(s->changeTypeTemp(), int(k.waiting));
    }
    // The marks of one judge do not outlive it.
    for (const auto& row : b->blocks)
      for (const Block* c : row) {
        EXPECT_FALSE(c->xReleaseFlag);
        EXPECT_EQ(c->specialCreateSameXType, -1);
      }
  }
}

TEST_F(BlockJudgeTest, SameCheckSeesRunsThroughTheCell) {
  BlockManager* b = Board({"", "", "", "", "", "..000....", "......0", "......0", "....0.0"});
  EXPECT_TRUE(b->SameCheck(At(b, 2, 5)));
  EXPECT_TRUE(b->SameCheck(At(b, 6, 7)));   // the column through it
  EXPECT_FALSE(b->SameCheck(At(b, 4, 8)));  // alone in its row and column
  // A releasing or moving cell breaks the stretch.
  At(b, 3, 5)->releaseFlag = true;
  EXPECT_FALSE(b->SameCheck(At(b, 2, 5)));
  At(b, 3, 5)->releaseFlag = false;
  At(b, 6, 6)->set_status(Block::Status::Fall);
  EXPECT_FALSE(b->SameCheck(At(b, 6, 7)));
}

TEST_F(BlockJudgeTest, PendingChangesAndSelfReleasingKindsGoFirst) {
  BlockManager* b = Board({});
  Block* waiting = At(b, 1, 1);
  waiting->set_changeTypeTemp(int(Type::LineXRelease));
  Block* self = At(b, 6, 6);
  self->SetType(int(Type::AutoReleaseBomb));
  b->Judge();
  EXPECT_EQ(waiting->changeType, int(Type::LineXRelease));
  EXPECT_EQ(waiting->changeTypeTemp(), 0);
  EXPECT_TRUE(self->releaseFlag);
  EXPECT_FALSE(b->judgeFlag);
}

TEST_F(BlockJudgeTest, ObstacleTakesOneSideHitPerCycle) {
  // The two-life enemy has a released block on either side.
  BlockManager* b = Board({"", "", "", "", "...0E0...", "...0.0...", "...0.0..."});
  Block* enemy = At(b, 4, 4);
  ASSERT_EQ(enemy->lifePoint, 2);
  b->Judge();
  b->comboCount = 1;
  b->ReleaseFinish();
  EXPECT_EQ(enemy->type, int(Type::Enemy2));
  EXPECT_EQ(enemy->lifePoint, 1);
  EXPECT_FALSE(enemy->releaseFlag);
  EXPECT_EQ(b->enemyTotal, 0);  // nothing exploded
}

TEST_F(BlockJudgeTest, AnEnemyThatAppearsInPlayIsCountedInAndCountedOut) {
  // A box beside a run opens into an enemy; the enemy is then released.
  BlockManager* b = Board({"", "", "", "", "", "...000..."});
  b->blockAttributeList[size_t(Type::RandomBox)].releaseChangeType = {int(Type::Enemy1)};
  At(b, 4, 4)->SetType(int(Type::RandomBox));
  ASSERT_EQ(b->enemyTotal, 0);
  b->Judge();
  b->comboCount = 1;
  b->ReleaseFinish();
  Block* enemy = nullptr;
  for (const auto& row : b->blocks)
    for (Block* c : row)
      if (c->type == int(Type::Enemy1)) enemy = c;
  ASSERT_TRUE(enemy) << "the box opened into no enemy";
  EXPECT_EQ(b->enemyTotal, 1);
  for (const auto& row : b->blocks)
    for (Block* c : row) c->releaseFlag = false;
  enemy->releaseFlag = true;
  b->ReleaseFinish();
  EXPECT_EQ(b->enemyTotal, 0);
}

TEST_F(BlockJudgeTest, ReleasedLockDamagesNothing) {
  // A Lock in a run, a Hinder beside it, and a Hinder beside a plain block.
  BlockManager* b = Board({"", "", "", "", "", ".HL00H..."});
  BoardSound::Reset();
  b->Judge();
  ASSERT_EQ(Released(b), 3);
  b->comboCount = 1;
  b->ReleaseFinish();
  EXPECT_EQ(At(b, 1, 5)->type, int(Type::Hinder));  // only the Lock was next to it
  EXPECT_NE(At(b, 5, 5)->type, int(Type::Hinder));  // removed; the column fell in
  EXPECT_EQ(At(b, 2, 5)->type, int(Type::Normal));  // the lock opened in place
  EXPECT_EQ(At(b, 2, 5)->blockColor, 0);
  EXPECT_TRUE(Played(BoardSound::LockCrush));
  EXPECT_TRUE(Played(BoardSound::HinderCrush));
  EXPECT_EQ(b->releaseTotal, 0);
  EXPECT_TRUE(b->judgeFlag);
}

TEST_F(BlockJudgeTest, ColourWithoutACounterCountsNowhere) {
  // Tutorial layouts deal colour 9, which has no counter and no burst.
  BlockManager* b = Board({});
  Block* cell = At(b, 4, 4);
  cell->ChangeBlockColor(9);
  const std::vector<int> before = b->colorReleaseCounts();
  cell->ReleaseTweenStart();
  ASSERT_TRUE(cell->releaseFlag);
  b->comboCount = 1;
  b->ReleaseFinish();
  EXPECT_EQ(b->colorReleaseCounts(), before);
  EXPECT_FALSE(cell->releaseFlag);
}

TEST_F(BlockJudgeTest, ReleaseFinishRefillsAndRunsTheCallbacks) {
  // A run of three, and a hole that the cycle's end fills too.
  BlockManager* b = Board({"", "", "", "", "", "..000....", "", "", "......._"});
  int calls = 0;
  b->blockReleaseFuncs.push_back([&] { ++calls; });
  b->Judge();
  const int score = b->releaseScore;
  EXPECT_EQ(score, 60);
  b->comboCount = 1;
  b->ReleaseFinish();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b->colorReleaseCounts()[0], 3);
  EXPECT_EQ(b->releaseScore, 0);
  EXPECT_FALSE(b->releaseFlag);
  // Each of the three columns fell by one and took a new block, and so did
  // the hole's.
  EXPECT_EQ(b->fallTotal, 3 * 6 + 9);
  EXPECT_EQ(At(b, 7, 8)->type, int(Type::Normal));
  for (int x = 2; x <= 4; ++x) {
    EXPECT_EQ(At(b, x, 5)->blockColor, Filler(x, 4));
    EXPECT_EQ(At(b, x, 5)->status(), Block::Status::Fall);
    EXPECT_FLOAT_EQ(At(b, x, 5)->blockPos().y, b->blockOffsetY);
  }
}

}  // namespace
