// Temporary: the run test and the trial exchange until the swap work lands.

#include "board/block_manager.h"

// Looks along the row, then the column, for blockReleaseCount matching blocks in a line, going up
// to that many cells to either side of center. When center itself matches, any such line includes
// it.
bool BlockManager::SameCheck(Block* center) {
  const int R = blockReleaseCount;
  const int c = center->blockColor;
  auto matches = [&](const Block* b) {
    return b && b->blockColor == c && b->status() == Block::Status::Wait &&
           b->attribute().sameCheckFlag && !b->sameCheckFlagStop && !b->releaseFlag;
  };
  auto scan = [&](bool row) {
    const int at = row ? center->indexX : center->indexY;
    const int last = (row ? blockTotalX : blockTotalY) - 1;
    int count = 0;
    // Clamping keeps the walk on the board: with R 3, at 1 and 8 cells in the line, i runs from 0
    // to 4.
    for (int i = std::max(0, at - R); i <= std::min(at + R, last); ++i) {
      const Block* b =
          row ? center->GetBlock(i, center->indexY) : center->GetBlock(center->indexX, i);
      if (matches(b)) {
        ++count;
      } else {
        // A gap after a long enough run ends the walk with the count kept; setting it to 0 here
        // would lose the run.
        if (count >= R) break;
        count = 0;
      }
    }
    return count >= R;
  };
  return scan(true) || scan(false);
}

bool BlockManager::SwapSuccess(Block* a, Block* b) {
  const auto& ra = a->attribute();
  const auto& rb = b->attribute();
  if (!ra.swapPossible || !rb.swapPossible || !a->swapPossibleCustom || !b->swapPossibleCustom ||
      !Block::Lock2SwapSuccessCheck(a, b))
    return false;
  auto has = [](const std::vector<int>& l, int k) {
    for (int e : l)
      if (e == k) return true;
    return false;
  };
  // A type listed by either block lets the pair swap without a run, even when swapSuccess is off.
  const bool p = has(ra.swapPossibleTypeList, b->type) || has(rb.swapPossibleTypeList, a->type);
  if (!ra.swapSuccess || !rb.swapSuccess) return p;
  if (p || ra.swapPossibleAllFlag || rb.swapPossibleAllFlag) return true;
  // The trial exchanges the contents, tests both cells, then exchanges the same pair again to put
  // them back, so no return may come between the two calls.
  BlockSwap(a, b, false);
  const bool r = SameCheck(a) || SameCheck(b);
  BlockSwap(a, b, false);
  return r;
}

void BlockManager::BlockSwap(Block* a, Block* b, bool spriteChangeFlag) {
  const int ca = a->blockColor, cb = b->blockColor;
  if (spriteChangeFlag) {
    a->ChangeBlockColor(cb);
    b->ChangeBlockColor(ca);
  } else {
    a->blockColor = cb;
    b->blockColor = ca;
  }
  const auto sa = a->status(), sb = b->status();
  a->set_status(sb);
  b->set_status(sa);
  std::swap(a->releaseFlag, b->releaseFlag);
  std::swap(a->changeType, b->changeType);
  const auto pa = a->blockPos(), pb = b->blockPos();
  a->set_blockPos(pb);
  b->set_blockPos(pa);
  const auto scA = a->transform().localScale(), scB = b->transform().localScale();
  a->transform().set_localScale(scB);
  b->transform().set_localScale(scA);
  std::swap(a->lifePoint, b->lifePoint);
  std::swap(a->timeBombCount, b->timeBombCount);
  // Both types are read before the first SetType, so b gets the type a had before the exchange.
  const int ta = a->type, tb = b->type;
  a->SetType(tb, spriteChangeFlag, false);
  b->SetType(ta, spriteChangeFlag, false);
}
