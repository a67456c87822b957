// Every stage of the normal table, dealt under a fixed seed: no run of three
// among colourable cells, and every cell and counter as its code says.

#include "board/board_fixture.h"
#include "board/cell_codes.h"
#include "board/move_reference_fixture.h"
#include "engine/core/random.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

namespace {

using Type = BlockManager::Type;

class BoardDealTest : public BoardTest {};

bool Colourable(const Block* c) {
  return c->attribute().spriteNames.size() >= 4 && c->attribute().onlyColor == -1;
}

TEST_F(BoardDealTest, EveryStageDealsAsCoded) {
  const int total = StageData::stageTotal();
  ASSERT_EQ(total, 400);
  for (int n = 1; n <= total; ++n) {
    engine::Engine::Reset();
    engine::Random::Seed(7);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageData::stageNumber = n;
    BlockManager* b = MakeBoard();
    const std::u32string codes =
        engine::utf8::Decode(StageData::Get(n - 1, StageData::DataOffset::Blocks));
    ASSERT_EQ(codes.size(), 99u) << n;
    int plates = 0, enemies = 0, ribbons = 0, need = 0, current = 0, clovers = 0;
    for (int i = 0; i < 99; ++i) {
      const Block* c = At(b, i % 9, i / 9);
      const CellCode* code = FindCellCode(codes[size_t(i)]);
      ASSERT_NE(code, nullptr) << "stage " << n << " cell " << i;
      int kind = code->kind >= 0 ? code->kind : int(Type::Normal);
      if (code->extra == CellCode::Extra::Clover) kind = int(Type::Clover), ++clovers;
      // A tutorial layout may make specials of plain cells (values 7, 8, 10, 11).
      const bool tutorialKind =
          b->tutorialIndex != -1 && kind == int(Type::Normal) &&
          StageData::tutorialStageData[size_t(b->tutorialIndex)].FirstColor[size_t(i)] >= 7 &&
          StageData::tutorialStageData[size_t(b->tutorialIndex)].FirstColor[size_t(i)] != 9;
      if (!tutorialKind) {
        EXPECT_EQ(c->type, kind) << "stage " << n << " cell " << i;
      }
      const bool loop = code->pre == CellCode::Pre::LoopPlate;
      EXPECT_EQ(c->plateLife(), loop ? 1 : code->plate) << "stage " << n << " cell " << i;
      EXPECT_EQ(c->lock2Flag(),
                code->pre == CellCode::Pre::LockBarX || code->pre == CellCode::Pre::LockBarY);
      EXPECT_EQ(c->rebornLockFlag, code->pre == CellCode::Pre::RebornLock);
      plates += code->plate > 0;
      enemies += c->attribute().enemyFlag;
      ribbons += (code->counters & CellCode::kRibbon) != 0;
      need += (code->counters & CellCode::kFlowerNeed) != 0;
      current += (code->counters & CellCode::kFlowerCurrent) != 0;
    }
    EXPECT_EQ(b->plateTotal, plates) << n;
    EXPECT_EQ(b->enemyTotal, enemies) << n;
    EXPECT_EQ(b->ribbonTotal, ribbons) << n;
    EXPECT_EQ(b->flowerNeed, need) << n;
    EXPECT_EQ(b->flowerCurrent, current) << n;
    EXPECT_EQ(b->cloverNeed, clovers) << n;
    if (b->tutorialIndex != -1 || b->blockColorTotal < 3) continue;
    // No three of a colour in a row or a column among colourable cells.
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 9; ++c) {
        const Block* a = At(b, c, r);
        if (!Colourable(a)) continue;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (c + 2 * dx >= 9 || r + 2 * dy >= 11) continue;
          const Block* m = At(b, c + dx, r + dy);
          const Block* z = At(b, c + 2 * dx, r + 2 * dy);
          const bool run = Colourable(m) && Colourable(z) && a->blockColor == m->blockColor &&
                           a->blockColor == z->blockColor;
          EXPECT_FALSE(run) << "stage " << n << " run at " << c << "," << r;
        }
      }
  }
}

}  // namespace

// ---- the deal's rules on every stage of both worlds, first deal and re-deal

namespace {

class BoardDealRule : public BoardTest {
 protected:
  // No three of a colour in a row or a column among colourable cells.
  static std::string FirstRun(BlockManager* b) {
    for (int r = 0; r < b->blockTotalY; ++r)
      for (int c = 0; c < b->blockTotalX; ++c) {
        const Block* a = At(b, c, r);
        if (!Colourable(a)) continue;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (c + 2 * dx >= b->blockTotalX || r + 2 * dy >= b->blockTotalY) continue;
          const Block* m = At(b, c + dx, r + dy);
          const Block* z = At(b, c + 2 * dx, r + 2 * dy);
          if (Colourable(m) && Colourable(z) && a->blockColor == m->blockColor &&
              a->blockColor == z->blockColor)
            return std::to_string(c) + "," + std::to_string(r);
        }
      }
    return "";
  }
  static std::vector<int> Kinds(BlockManager* b) {
    std::vector<int> kinds;
    for (auto& row : b->blocks)
      for (const Block* c : row) kinds.push_back(c->type);
    return kinds;
  }
  // A deal: no run (with three colours or more and no fixed layout), a move
  // by the reference search unless the stalemate was raised, every colour
  // in play.
  void CheckDeal(BlockManager* b, const std::string& where) {
    SCOPED_TRACE(where);
    if (b->tutorialIndex == -1 && b->blockColorTotal >= 3) {
      EXPECT_EQ(FirstRun(b), "");
    }
    if (!b->stalemateFlag) {
      EXPECT_FALSE(reference::Moves(*b).empty());
    }
    for (auto& row : b->blocks)
      for (const Block* c : row)
        if (Colourable(c) && b->tutorialIndex == -1) {
          EXPECT_GE(c->blockColor, 0);
          EXPECT_LT(c->blockColor, b->blockColorTotal);
        }
  }
};

TEST_F(BoardDealRule, EveryStageOfBothWorldsDealsWithoutARunAndWithAMove) {
  struct World {
    WorldManager::Mode mode;
    int stages;
    int* stageNumber;
    const StageData::Table* (*table)();
  };
  const World worlds[] = {
      {WorldManager::Mode::Normal, StageData::stageTotal(), &StageData::stageNumber,
       [] { return &StageData::data(); }},
      {WorldManager::Mode::Event1, Event1StageData::stageTotal(), &Event1StageData::stageNumber,
       [] { return &Event1StageData::GetEventData(); }},
  };
  for (const World& w : worlds) {
    ASSERT_GT(w.stages, 0);
    for (int n = 1; n <= w.stages; ++n) {
      const std::string where =
          "world " + std::to_string(int(w.mode)) + " stage " + std::to_string(n);
      engine::Engine::Reset();
      engine::Random::Seed(uint64_t(n) + 1000 * uint64_t(w.mode));
      BlockManager::playerDataOverride = &record;
      WorldManager::worldMode = w.mode;
      *w.stageNumber = n;
      BlockManager* b = MakeBoard();
      // Every cell kind of the record placed (a fixed layout may turn plain
      // cells into specials).
      const std::u32string codes = engine::utf8::Decode(
          (*w.table())[size_t(n - 1) * StageData::kTotal + size_t(StageData::DataOffset::Blocks)]);
      ASSERT_EQ(codes.size(), 99u) << where;
      for (int i = 0; i < 99; ++i) {
        const CellCode* code = FindCellCode(codes[size_t(i)]);
        ASSERT_NE(code, nullptr) << where << " cell " << i;
        if (code->kind < 0 || b->tutorialIndex != -1) continue;
        EXPECT_EQ(At(b, i % 9, i / 9)->type, code->kind) << where << " cell " << i;
      }
      CheckDeal(b, where + " first deal");
      // Re-deals keep every kind and keep the rules.
      const std::vector<int> kinds = Kinds(b);
      for (int again = 0; again < 2; ++again) {
        b->CreateBlocks();
        EXPECT_EQ(Kinds(b), kinds) << where;
        CheckDeal(b, where + " re-deal " + std::to_string(again + 1));
      }
      if (HasFailure()) return;
    }
  }
}

}  // namespace

// ---- the colour draw on a plain board

namespace {

TEST_F(BoardDealRule, EachColourIsDrawnFromThoseThatCompleteNoRun) {
  engine::Random::Seed(11);
  BlockManager* b = Build(std::string(99, '0'), {"5"});
  // The colour the two cells left of (dx 1) or above (dy 1) share, or -1.
  auto SharedPair = [](BlockManager* m, int x, int y, int dx, int dy) {
    if (x - 2 * dx < 0 || y - 2 * dy < 0) return -1;
    const int k = At(m, x - dx, y - dy)->blockColor;
    return At(m, x - 2 * dx, y - 2 * dy)->blockColor == k ? k : -1;
  };
  ASSERT_EQ(b->blockColorTotal, 5);
  int drawn[5] = {0, 0, 0, 0, 0};
  int cells = 0;
  for (int deal = 0; deal < 40; ++deal) {
    if (deal > 0) b->CreateBlocks();
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 9; ++x) {
        const int k = At(b, x, y)->blockColor;
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        // Five colours leave at least three open for every cell.
        EXPECT_NE(k, SharedPair(b, x, y, 1, 0)) << x << "," << y;
        EXPECT_NE(k, SharedPair(b, x, y, 0, 1)) << x << "," << y;
        ++drawn[k];
        ++cells;
      }
  }
  // The five colours play alike: each near a fifth of the cells.
  for (int k = 0; k < 5; ++k) {
    EXPECT_GT(drawn[k], cells * 15 / 100) << k;
    EXPECT_LT(drawn[k], cells * 25 / 100) << k;
  }
}

TEST_F(BoardDealRule, OneColourFillsEveryCellThoughItCompletesRuns) {
  // Every draw completes a run from the third cell on: the colour stays.
  BlockManager* b = Build(std::string(99, '0'), {"1"});
  ASSERT_EQ(b->blockColorTotal, 1);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(At(b, x, y)->blockColor, 0) << x << "," << y;
}

}  // namespace
