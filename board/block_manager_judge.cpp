// Runs of one colour: the run test of one cell, the judge of the settled
// board with the specials that long and crossing runs leave, the release
// score, and the end of a release cycle.

#include <algorithm>

#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/render/particles.h"

namespace {
using Type = BlockManager::Type;

// Points of a special made by a run of n.
int RunSpecialPoints(int n) {
  // AddReleaseScore passes the length a special requires, not the length of the run on the board.
  // A length of 0 or one outside 4 to 6 earns the 20 points of a plain cell.
  switch (n) {
    case 4:
      return 60;
    case 5:
      return 120;
    case 6:
      return 200;
    default:
      return 20;
  }
}

// A required length of this value counts as not set when AddReleaseScore looks for the length to
// score.
constexpr int kNever = 100;

// Matches colour `color` in a run: waiting, of a kind that takes part, not
// banned.
bool Matches(const Block* cell, int color) {
  // The kind's sameCheckFlag and the cell's own sameCheckFlagStop both have a say, and a cell in
  // any status but Wait breaks the run. A null cell never matches.
  return cell && cell->blockColor == color && cell->status() == Block::Status::Wait &&
         cell->attribute().sameCheckFlag && !cell->sameCheckFlagStop;
}

// Walks one row or column keeping the run colour and length; `runEnded`
// gets the place just past each run. A cell that breaks a run starts the
// next one whatever its status.
template <class CellAt, class RunEnded>
void ScanLine(int length, CellAt cellAt, RunEnded runEnded) {
  // Colours 1 1 1 2 report (3, 3) at the fourth cell and (4, 1) after the loop. Lengths of 0 are
  // reported too, so the callback must drop short runs. Every place needs a cell.
  int same = 0;
  int color = 0;
  for (int i = 0; i < length; ++i) {
    const Block* cell = cellAt(i);
    if (same == 0) color = cell->blockColor;
    if (Matches(cell, color)) {
      ++same;
      continue;
    }
    runEnded(i, same);
    // The breaking cell is the first of the next run if it can take part; otherwise 0 lets the
    // following cell set the colour.
    same = cell->attribute().sameCheckFlag && !cell->sameCheckFlagStop ? 1 : 0;
    color = cell->blockColor;
  }
  runEnded(length, same);
}

// A special goes where the player's move touched the run, else on the run's
// last cell in the walk's order.
bool SpecialPlaceFits(const BlockManager& board, const Block* cell, bool runEnd) {
  // While either cell of the last exchange is null, runs are released without leaving a special.
  if (!board.swapBlockPrev || !board.catchBlockPrev || cell->bombReleaseFlag) return false;
  return cell == board.swapBlockPrev || cell == board.catchBlockPrev || runEnd;
}
}  // namespace

// Tells whether a run of the centre's colour stands in its row or column, looking no further than
// blockReleaseCount cells each way. With a count of 3 and x = 4 the row window is cells 1 to 7,
// cut at the board's edges. It changes nothing.
bool BlockManager::SameCheck(const Block* center) const {
  if (!center) return false;
  const int R = blockReleaseCount;
  const int c = center->blockColor;
  const int x = center->indexX;
  const int y = center->indexY;
  // Counts the unbroken stretch over one line of the 2R + 1 window.
  auto stretch = [&](int from, int to, auto cellAt) {
    int count = 0;
    for (int i = from; i <= to; ++i) {
      const Block* cell = cellAt(i);
      // Cells already marked for release break the stretch here, a test that the walk in Judge
      // does not make.
      if (Matches(cell, c) && !cell->releaseFlag) {
        ++count;
      } else {
        // A long enough stretch is kept; a shorter one starts again from 0, so 1 1 0 1 does not
        // add up to three.
        if (count >= R) break;
        count = 0;
      }
    }
    return count;
  };
  const int row = stretch(std::max(0, x - R), std::min(x + R, blockTotalX - 1),
                          [&](int i) { return blocks[size_t(y)][size_t(i)]; });
  const int column = stretch(std::max(0, y - R), std::min(y + R, blockTotalY - 1),
                             [&](int i) { return blocks[size_t(i)][size_t(x)]; });
  return row >= R || column >= R;
}

// The row walk only marks cells, because the column walk needs those marks to find crossings and
// acts on its own runs at once. The pass after both settles what the rows left marked. Swapping
// the walks or releasing rows early would lose the crossings.
void BlockManager::Judge() {
  // Changes that had to wait, and the kinds that release themselves.
  for (int y = 0; y < blockTotalY; ++y)
    for (int x = 0; x < blockTotalX; ++x) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      if (!cell) continue;
      // A temp kind of 0 means no change is waiting. These changes start before the walks, which
      // then read the cells as they now stand.
      if (cell->changeTypeTemp() != 0) cell->TypeChangeTweenStart(cell->changeTypeTemp(), true);
      if (cell->attribute().autoRelease) cell->ReleaseTweenStart(true, false);
    }
  for (int y = 0; y < blockTotalY; ++y)
    ScanLine(
        blockTotalX, [&](int x) { return blocks[size_t(y)][size_t(x)]; },
        [&](int x, int same) { BlockReleaseStartX(x, y, same); });
  for (int x = 0; x < blockTotalX; ++x)
    ScanLine(
        blockTotalY, [&](int y) { return blocks[size_t(y)][size_t(x)]; },
        [&](int y, int same) { BlockReleaseStartY(x, y, same); });
  for (int y = 0; y < blockTotalY; ++y)
    for (int x = 0; x < blockTotalX; ++x) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      if (cell->specialCreateSameXType != -1) {
        // The chosen cell turns into the special instead of being released, so its mark is dropped
        // before the test below.
        cell->TypeChangeTweenStart(cell->specialCreateSameXType, true);
        cell->xReleaseFlag = false;
      }
      if (cell->xReleaseFlag) cell->ReleaseTweenStart(true, false);
      cell->xReleaseFlag = false;
      // Back to -1 rather than 0, since 0 is a valid index in blockAttributeList.
      cell->specialCreateSameXType = -1;
    }
  for (int y = 0; y < blockTotalY; ++y)
    for (int x = 0; x < blockTotalX; ++x) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      if (cell->attribute().clearBlockFlag) cell->ClearBlockTweenStart();
    }
  // The request is used up. ReleaseFinish raises it again after the refill, which is how chains
  // get judged.
  judgeFlag = false;
}

// x is the place just past the run, so the walk goes right to left: x = 5 and same = 3 visit cells
// 4, 3 and 2. At most one cell of the run is chosen for a special.
void BlockManager::BlockReleaseStartX(int x, int y, int same) {
  if (same < blockReleaseCount) return;
  bool chosen = false;
  for (int i = 0; i < same; ++i) {
    Block* cell = blocks[size_t(y)][size_t(x - 1 - i)];
    // The first kind in list order whose length is met wins. If a kind needing 4 stood before one
    // needing 5, a run of 5 would make the former.
    for (int k = 0; !chosen && k < int(blockAttributeList.size()); ++k) {
      if (same >= blockAttributeList[size_t(k)].specialCreateSameX &&
          SpecialPlaceFits(*this, cell, i == same - 1)) {
        cell->specialCreateSameXType = k;
        chosen = true;
      }
    }
    // The chosen cell is marked as well, so the column walk can still see it as part of a row run.
    cell->xReleaseFlag = true;
  }
}

// Walks bottom to top from the place above y and, unlike the row version, changes or releases the
// cells at once.
void BlockManager::BlockReleaseStartY(int x, int y, int same) {
  if (same < blockReleaseCount) return;
  bool chosen = false;
  for (int i = 0; i < same; ++i) {
    Block* cell = blocks[size_t(y - 1 - i)][size_t(x)];
    bool changed = false;
    // For each kind the crossing is tried before the length, but list order comes first: an
    // earlier kind that fits by length beats a later crossing kind.
    for (int k = 0; !changed && k < int(blockAttributeList.size()); ++k) {
      const Block::Attribute& a = blockAttributeList[size_t(k)];
      // Every meeting cell of the column takes the crossing kind.
      if (a.specialCreateCross && cell->xReleaseFlag && !cell->bombReleaseFlag) {
        cell->TypeChangeTweenStart(k, true);
        cell->xReleaseFlag = false;
        // A crossing also uses up the run's one special by length, while further crossings can
        // still turn.
        chosen = changed = true;
      } else if (!chosen && same >= a.specialCreateSameY &&
                 SpecialPlaceFits(*this, cell, i == same - 1)) {
        cell->TypeChangeTweenStart(k, true);
        chosen = changed = true;
      }
    }
    if (!changed) {
      cell->ReleaseTweenStart(true, false);
      // Drops a special the row walk had planned here; otherwise Judge would change the kind of a
      // cell that is already being released.
      cell->specialCreateSameXType = -1;
    }
  }
}

// Adds the points of one cell to releaseScore. The tests run from the highest value down, so a
// kind with several flags earns only the first that fits.
void BlockManager::AddReleaseScore(Block* block) {
  if (!block) return;
  const Block::Attribute& a = block->attribute();
  int points = 20;
  if (a.sameColorReleaseFlag) {
    points = 600;
  } else if (a.lineXReleaseFlag || a.lineYReleaseFlag) {
    points = 300;
  } else if (a.nineReleaseFlag) {
    points = 150;
  } else if (block->specialCreateSameXType != -1) {
    // The row length is used if it is set, else the column length: 100 for the row and 4 for the
    // column give 60 points. With neither set n stays 0 and the cell earns 20.
    const Block::Attribute& k = attribute(block->specialCreateSameXType);
    int n = 0;
    if (k.specialCreateSameX > 0 && k.specialCreateSameX != kNever)
      n = k.specialCreateSameX;
    else if (k.specialCreateSameY > 0 && k.specialCreateSameY != kNever)
      n = k.specialCreateSameY;
    points = RunSpecialPoints(n);
  }
  releaseScore += points;
}

// Decides whether the release of sideBlock damages myBlock. A null neighbour is no hit.
bool BlockManager::CheckSideRelease(const Block* sideBlock, Block* myBlock) {
  if (!sideBlock || !myBlock) return false;
  // A colour seed takes damage only from its own colour.
  if (myBlock->colorFlower > 0 && myBlock->colorFlower != sideBlock->blockColor + 1) return false;
  if (!sideBlock->releaseFlag) return false;
  // Obstacles that take side damage do not pass it on, unless their own sideReleaseFlagStop is
  // set.
  if (sideBlock->attribute().sideReleaseFlag && !sideBlock->sideReleaseFlagStop) return false;
  // A neighbour that is changing kind, or a Lock, does no damage though its releaseFlag is up.
  if (sideBlock->specialTypeChange || sideBlock->type == int(Type::Lock)) return false;
  if (myBlock->clover && !myBlock->CloverColorCheck(sideBlock->blockColor, false, false))
    return false;
  return true;
}

// Ends a cycle in a fixed order: damage to obstacles, effects and goal counts, falls and refill,
// callbacks, then the reset that asks for the next judge. The first two need the released cells
// still in place, so they must come before the falls.
void BlockManager::ReleaseFinish() {
  // Obstacles next to released cells: one hit each, whatever the number of
  // released neighbours.
  std::vector<Block*> turnLater;
  for (int x = 0; x < blockTotalX; ++x)
    for (int y = 0; y < blockTotalY; ++y) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      const Block::Attribute& a = cell->attribute();
      if (!a.sideReleaseFlag || cell->sideReleaseFlagStop) continue;
      const bool hit = CheckSideRelease(cell->GetBlock(x, y - 1), cell) ||
                       CheckSideRelease(cell->GetBlock(x, y + 1), cell) ||
                       CheckSideRelease(cell->GetBlock(x - 1, y), cell) ||
                       CheckSideRelease(cell->GetBlock(x + 1, y), cell);
      if (!hit) continue;
      if (!a.specialBlockToHinderList.empty()) {
        // Loses no life here. Its release starts after the counters are reset at the end, so it
        // belongs to the next cycle.
        turnLater.push_back(cell);
        continue;
      }
      // A life of 2 drops to 1 and shows damage only; a life of 1 drops to 0 and goes on to break.
      cell->SetLife(cell->lifePoint - 1);
      if (cell->lifePoint > 0) {
        DamageEffect(cell);
        continue;
      }
      if (a.eatFlag) {
        eatBlockBreakFlag = true;
        BoardSound::PlaySound(BoardSound::MouseBorn, true);
      }
      // A true answer ends the handling of this cell without a release.
      if (cell->CloverColorBreak()) continue;
      if (a.sideSpecialReleaseFlag) {
        cell->ReleaseTweenStart(true, false);
      } else {
        // This does not damage obstacles visited later in the walk, because CheckSideRelease turns
        // away neighbours of a side-release kind.
        cell->releaseFlag = true;
        ReleaseEffect(cell);
      }
    }
  for (int x = 0; x < blockTotalX; ++x)
    for (int y = 0; y < blockTotalY; ++y) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      if (!cell->releaseFlag) continue;
      const Block::Attribute& a = cell->attribute();
      if (cell->particleFlag()) {
        if (a.explosionMaterial && a.explosionParticlePlay && cell->plateExplosion) {
          cell->plateExplosion->particleMaterial = a.explosionMaterial;
          cell->plateExplosion->Play();
        }
        // A colour without an entry (tutorial colour 9) has no big burst.
        const int color = cell->blockColor;
        if (!a.bigParticleMaterialList.empty() && cell->bigParticle && color >= 0 &&
            color < int(a.bigParticleMaterialList.size())) {
          cell->bigParticle->particleMaterial = a.bigParticleMaterialList[size_t(color)];
          cell->bigParticle->Play();
        }
      }
      // A cleared flag silences the bursts for one release only; it is set again here.
      cell->set_particleFlag(true);
      if (a.enemyFlag) {
        enemyTotal -= 1;
        EnemyExplosionEffect(cell);
      }
      const int seedSound = cell->colorFlower > 0 ? BoardSound::Mushroom : BoardSound::Seed;
      switch (Type(cell->type)) {
        case Type::Hinder:
        case Type::Hinder2:
          BoardSound::PlaySound(BoardSound::HinderCrush, true);
          break;
        case Type::Lock:
          BoardSound::PlaySound(BoardSound::LockCrush, true);
          break;
        case Type::Seed:
          BoardSound::PlaySound(seedSound, true);
          break;
        case Type::Sprout:
          flowerCurrent += 1;
          BoardSound::PlaySound(BoardSound::Flower, true);
          break;
        case Type::Flower:
          flowerCurrent -= 1;
          BoardSound::PlaySound(seedSound, true);
          break;
        case Type::Ribbon1:
          ribbonTotal -= 1;
          BoardSound::PlaySound(BoardSound::Ribbon, true);
          break;
        default:
          break;
      }
      if (a.eatFlag) {
        eatBlockBreakFlag = true;
        BoardSound::PlaySound(BoardSound::MouseBorn, true);
      }
      cell->specialTypeChange = false;
    }
  for (const auto& row : blocks)
    for (Block* cell : row) {
      // Empty cells are marked only now, after the effects pass, so they play no sound and change
      // no goal, yet the falls below treat them as released.
      if (cell->attribute().emptyFlag) cell->releaseFlag = true;
      // A bombReleaseFlag left standing would keep SpecialPlaceFits from placing a special on this
      // cell in the next cycle.
      cell->bombReleaseFlag = cell->nineBombFlag = false;
    }
  // Bottom-up, so each column falls once per released cell.
  for (int x = 0; x < blockTotalX; ++x)
    for (int y = blockTotalY - 1; y >= 0; --y)
      while (blocks[size_t(y)][size_t(x)]->releaseFlag) BlockReleaseAndCreate(x, y);
  // A callback may register another; those added now run from the next cycle.
  for (size_t i = 0, n = blockReleaseFuncs.size(); i < n && i < blockReleaseFuncs.size(); ++i) {
    // Copied before the call, since a callback that registers another may move the list's storage
    // while it runs.
    const auto f = blockReleaseFuncs[i];
    if (f) f();
  }
  // Without player data the sound plays. The combo raises the value from 0.7 by 0.1 a step: a
  // combo of 3 gives 1.0, and from 6 on it stays at 1.3.
  const SaveData::Data* player = PlayerData();
  if (!player || !player->muteFlag)
    BoardSound::PlayDelaydSound(BoardSound::BlockClash,
                                std::min(0.7f + 0.1f * float(comboCount), 1.3f), 0.1f);
  // The score of the cycle is wiped here, so whoever needs it must read it before this point.
  releaseFinish = releaseTotal = releaseScore = 0;
  releaseFlag = false;
  judgeFlag = true;
  for (Block* cell : turnLater) cell->ReleaseTweenStart(true, false);
}
