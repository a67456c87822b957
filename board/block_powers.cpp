// What a special cell releases when it fires, and what two swapped cells do
// when their kinds combine. Both are driven by the kinds' rule records; hit
// cells go through ReleaseTweenStart, so hit specials fire in turn.

#include <algorithm>
#include <vector>

#include "board/block.h"
#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/core/random.h"

namespace {

using Type = BlockManager::Type;

// The sound's value becomes a compile-time int, which is the form both PlaySound calls for bomb
// mixes pass on.
constexpr int kSpecialMixBomb = int(MainManager::Sound("SpecialMixBomb"));

// Kinds a random release may pick.
constexpr Type kRandomReleaseKinds[] = {
    Type::Normal,       Type::SameColorRelease, Type::Bomb, Type::LineXRelease,
    Type::LineYRelease, Type::CrossRelease,     Type::Lock};

// A null cell is never held, so callers may pass swapBlock, swapBlockPrev or catchBlockPrev
// unchecked when no partner is set.
bool Holds(const std::vector<int>& kinds, const Block* b) {
  return b && std::find(kinds.begin(), kinds.end(), b->type) != kinds.end();
}

// Both levels must agree: the kind's record allows colour matching and the single cell has not
// suspended it.
bool Matchable(const Block* b) {
  return b->attribute().sameCheckFlag && !b->sameCheckFlagStop;
}

// A hit by a row, column, square or plus: an active stone takes a forced hit
// (and stops a line), a clover may take it, anything else is released.
// Answers whether the cell was a stone.
bool AreaHit(Block* target, Block* by) {
  if (Block::CheckStone(target)) {
    target->ReleaseTweenStart(true, true);
    return true;
  }
  // The clover check goes first and may take the hit itself; only when it answers false is the
  // cell released, here without the forced flag that stones get.
  if (!Block::CheckCloverAndBreak(target, by, false, true)) target->ReleaseTweenStart(true, false);
  return false;
}

// Null entries in the grid are skipped, so fn may use its cell unchecked. The firing cell is
// visited like the others.
template <class Fn>
void EachCell(BlockManager* m, Fn fn) {
  // Releases started here change kinds and flags, never the grid itself.
  for (auto& row : m->blocks)
    for (Block* b : row)
      if (b) fn(b);
}

// Raises the two board flags and marks one cell as a special change. It only sets values to true,
// so calling it again in a loop adds nothing.
void MarkChange(BlockManager* m, Block* changed) {
  m->changeFlag = m->eatBlockBreakFlag = true;
  changed->specialTypeChange = true;
}

}  // namespace

void Block::SpecialRelease() {
  // The record of the kind that fires; the table is never resized in play,
  // so it stays valid while releases below change kinds.
  const Attribute& a = attribute();
  BlockManager* m = blockManager;

  // Walks outward from the neighbour until GetBlock answers null at the edge. A stone is hit
  // before the walk ends: from column 2 with a stone in column 4, columns 3 and 4 are hit and 5
  // onwards are spared.
  auto line = [&](int dx, int dy) {
    for (int x = indexX + dx, y = indexY + dy; Block *b = GetBlock(x, y); x += dx, y += dy)
      if (AreaHit(b, this)) break;
  };
  if (a.lineXReleaseFlag) {
    line(1, 0);
    line(-1, 0);
    m->LineXReleaseEffect(this);
  }
  if (a.lineYReleaseFlag) {
    line(0, 1);
    line(0, -1);
    m->LineYReleaseEffect(this);
  }
  if (a.sameColorReleaseFlag) {
    // Read once before the loop, so every cell is compared with the same colour even while
    // releases change cells.
    const int color = blockColor;
    EachCell(m, [&](Block* b) {
      if (b->blockColor == color && Matchable(b)) b->ReleaseTweenStart(true, false);
    });
  }
  if (!a.swapReleaseTypeSameColorList.empty()) {
    // A special that was never swapped becomes its own partner and so fires on its own colour. The
    // link stays set afterwards.
    if (!swapBlock) swapBlock = this;
    const int target = swapBlock->blockColor;
    EachCell(m, [&](Block* b) {
      if (b->blockColor == target && Matchable(b)) {
        // The kind must be read before the release, which may change it; only cells that were
        // plain get the effect.
        const bool plain = b->type == int(Type::Normal);
        b->ReleaseTweenStart(true, false);
        if (plain) m->RainbowBlockEffect(b);
      } else if (b->colorFlower > 0 && b->colorFlower - 1 == target && !b->sameCheckFlagStop) {
        // colorFlower holds a colour plus one, with 0 for none: a value of 5 matches target colour
        // 4.
        b->ReleaseTweenStart(true, false);
      } else {
        CheckCloverAndBreak(b, swapBlock, true, false);
      }
    });
    m->RainbowBlockEffect(this);
  }
  if (a.nineReleaseFlag) {
    // The centre is the firing cell and is hit as well. AreaHit's answer is ignored, so a stone
    // does not end the square as it ends a line.
    for (int y = indexY - 1; y <= indexY + 1; ++y)
      for (int x = indexX - 1; x <= indexX + 1; ++x)
        if (Block* b = GetBlock(x, y)) AreaHit(b, this);
    // A second pass, so none of the nine hits above meets a mark set by this same square. Stones
    // and already released cells are marked too.
    for (int y = indexY - 1; y <= indexY + 1; ++y)
      for (int x = indexX - 1; x <= indexX + 1; ++x)
        if (Block* b = GetBlock(x, y)) b->bombReleaseFlag = true;
    m->NineReleaseEffect(this);
  }
  if (a.randomReleaseFlag) {
    std::vector<Block*> pool;
    // The pool is complete before the first release, so kinds that change during the draws neither
    // add nor remove candidates. The listed kinds differ, so a cell enters once.
    EachCell(m, [&](Block* b) {
      for (Type k : kRandomReleaseKinds)
        if (b->type == int(k)) pool.push_back(b);
    });
    for (int i = 0; i < RandomReleaseNum && !pool.empty(); ++i) {
      // The upper bound is excluded, which keeps k a valid index; the loop condition guarantees
      // that the pool is not empty.
      const size_t k = size_t(engine::Random::Range(0, int(pool.size())));
      Block* b = pool[k];
      // Drawn cells leave the pool, so no cell is picked twice.
      pool.erase(pool.begin() + std::ptrdiff_t(k));
      b->ReleaseTweenStart(true, false);
      m->TimeBombBlockEffect(b, b);
    }
    m->TimeBombBlockEffect(this, this);
  }
  if (a.plusReleaseFlag) {
    // The order decides the result: right, left, down, up. The first stone ends the whole loop, so
    // a stone on the left is hit after the right cell but spares the two below and above.
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : kSteps)
      if (Block* b = GetBlock(indexX + d[0], indexY + d[1]); b && AreaHit(b, this)) break;
  }
}

void Block::NineBomb(Block* block) {
  BlockManager* m = blockManager;
  for (int y = block->indexY - 1; y <= block->indexY + 1; ++y)
    for (int x = block->indexX - 1; x <= block->indexX + 1; ++x) {
      Block* b = GetBlock(x, y);
      // nineBombFlag lets overlapping squares convert a shared cell once. For bombs at (4, 5) and
      // (5, 5) the first call converts 7 plain cells and its centre, the second 3 and its centre:
      // 12 in all.
      if (!b || b->type != int(Type::Normal) || b->nineBombFlag) continue;
      b->TypeChangeTweenStart(int(Type::AutoReleaseBomb), false);
      b->nineBombFlag = true;
      b->specialTypeChange = true;
    }
  BoardSound::PlaySound(kSpecialMixBomb, true);
  // The centre is a special, which the loop skips, so it is converted here whatever its kind.
  block->TypeChangeTweenStart(int(Type::AutoReleaseBomb), false);
  MarkChange(m, this);
}

// Runs once for each of the two cells. Both swapBlock links and the board's catchBlockPrev and
// swapBlockPrev must be set before. The steps are independent, so a kind takes part in each one
// whose list names its partner.
void Block::SwapCombination() {
  BlockManager* m = blockManager;
  Block* partner = swapBlock;
  // The record of the kind that was swapped, whatever the steps change.
  const Attribute& a = attribute();

  if (Holds(a.swapReleaseTypeSameColorLineReleaseList, partner)) {
    BoardSound::PlaySound(BoardSound::SpecialMixLine, true);
    TypeChangeTweenStart(int(Type::Empty), false);
    // The partner takes the self-firing form of its own direction. Another listed kind, such as a
    // cross, keeps its kind.
    if (partner->type == int(Type::LineYRelease))
      partner->TypeChangeTweenStart(int(Type::AutoReleaseLineYRelease), false);
    else if (partner->type == int(Type::LineXRelease))
      partner->TypeChangeTweenStart(int(Type::AutoReleaseLineXRelease), false);
    const int color = partner->blockColor;
    EachCell(m, [&](Block* b) {
      // Only plain cells of the partner's colour turn into lines, so specials already on the board
      // survive as they are.
      if (b->type != int(Type::Normal) || b->blockColor != color) return;
      const bool column = engine::Random::Range(0, 2) == 0;
      b->TypeChangeTweenStart(
          int(column ? Type::AutoReleaseLineYRelease : Type::AutoReleaseLineXRelease), false);
      MarkChange(m, this);
    });
  }
  if (Holds(a.swapReleaseTypeDoubleSameColorReleaseList, partner)) {
    BoardSound::PlaySound(kSpecialMixBomb, true);
    TypeChangeTweenStart(int(Type::Empty), false);
    if (partner->type == int(Type::Bomb))
      partner->TypeChangeTweenStart(int(Type::AutoReleaseBomb), false);
    const int color = partner->blockColor;
    EachCell(m, [&](Block* b) {
      // Wider than the line mix above: any matchable kind of the colour becomes a bomb, not just
      // plain cells.
      if (b->blockColor != color || !Matchable(b)) return;
      b->TypeChangeTweenStart(int(Type::AutoReleaseBomb), false);
      MarkChange(m, this);
    });
  }
  // Both cells run this method, but only the one in swapBlockPrev acts, so two lines make one
  // cross. The other cell then falls back to a plain block.
  if (Holds(a.swapReleaseTypeCrossReleaseList, partner) && this == m->swapBlockPrev) {
    TypeChangeTweenStart(int(Type::AutoReleaseCrossRelease), false);
    MarkChange(m, this);
    if (m->catchBlockPrev) m->catchBlockPrev->SetType(int(Type::Normal), true, true);
  }
  if (Holds(a.swapReleaseTypeNineCrossReleaseList, partner) && m->swapBlockPrev) {
    const Block* center = m->swapBlockPrev;
    for (int y = center->indexY - 1; y <= center->indexY + 1; ++y)
      for (int x = center->indexX - 1; x <= center->indexX + 1; ++x) {
        Block* b = GetBlock(x, y);
        // A line partner inside the square is neither plain nor a bomb, so it is left out; below,
        // it only gets the cross picture.
        if (!b || (b->type != int(Type::Normal) && b->type != int(Type::Bomb))) continue;
        b->TypeChangeTweenStart(int(Type::AutoReleaseCrossRelease), false);
        MarkChange(m, b);
      }
    if (partner->hideSprite) {
      partner->hideSprite->set_spriteName(m->onSpriteNameCrossRelease);
      if (!partner->hideSprite->gameObject()->activeSelf())
        partner->hideSprite->gameObject()->SetActive(true);
    }
  }
  // One of the two previous cells is this cell and the other its partner. Testing both lets the
  // method work from either side of the swap.
  if (m->swapBlockPrev != this && Holds(a.swapReleaseTypeNineBombList, m->swapBlockPrev))
    NineBomb(this);
  if (m->catchBlockPrev != this && Holds(a.swapReleaseTypeNineBombList, m->catchBlockPrev))
    NineBomb(this);
  if (Holds(a.swapReleaseTypeAllReleaseList, partner)) {
    EachCell(m, [&](Block* b) {
      b->ReleaseTweenStart(false, false);
      if (b->type == int(Type::Normal) && !b->releasePossibleStop) {
        m->RainbowBlockEffect(b);
        m->SetChangeFlagTrue();
      }
    });
  }
  // The partner link is still set here, so a special that fires on its partner's colour finds it
  // in SpecialRelease.
  if (Holds(a.swapReleaseTypeSameColorList, partner)) ReleaseTweenStart(true, false);
  if (a.swapReleaseFlag) ReleaseTweenStart(true, false);
}
