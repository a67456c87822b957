// Every stage of the normal table, dealt under a fixed seed: no run of three
// among colourable cells, and every cell and counter as its code says.

#include "board/board_fixture.h"
#include "board/cell_codes.h"
#include "engine/core/random.h"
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
