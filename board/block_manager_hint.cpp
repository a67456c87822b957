// The move search on a settled board, the hint that shows one move after a
// pause, the re-deal when there is none, and the repair that makes every
// deal leave a move (or shows the stalemate notice and closes input).

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "board/block_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"

namespace {

// One repair pattern: where two cells are painted in B's colour and which
// two cells must be swappable, as offsets from B, (column, row).
struct ReachPattern {
  // Rows count downward, so -1 in a row field is the cell above B.
  int slantX, slantY, changeX, changeY, swapX, swapY, swapX2, swapY2;
};

// First entry: with B at (4,4), (3,3) and (5,4) take its colour. Swapping (3,4) with (3,3) then
// brings the colour down and lines up (3,4), (4,4) and (5,4). The last four entries move B itself
// between the two painted cells.
constexpr ReachPattern kSlantPatterns[] = {
    {-1, -1, +1, 0, -1, 0, -1, -1}, {-1, +1, +1, 0, -1, 0, -1, +1}, {+1, -1, -1, 0, +1, 0, +1, -1},
    {+1, +1, -1, 0, +1, 0, +1, +1}, {-1, -1, 0, +1, 0, -1, -1, -1}, {-1, +1, 0, -1, 0, +1, -1, +1},
    {+1, -1, 0, +1, 0, -1, +1, -1}, {+1, +1, 0, -1, 0, +1, +1, +1}, {+1, +1, -1, +1, 0, +1, 0, 0},
    {+1, -1, -1, -1, 0, -1, 0, 0},  {+1, +1, +1, -1, +1, 0, 0, 0},  {-1, +1, -1, -1, -1, 0, 0, 0},
};
// Here B closes the gap: with cells +2 and +3 painted, swapping B with +1 gives three in a row at
// +1 to +3.
constexpr ReachPattern kLinePatterns[] = {
    {+2, 0, +3, 0, +1, 0, 0, 0},
    {-2, 0, -3, 0, -1, 0, 0, 0},
    {0, +2, 0, +3, 0, +1, 0, 0},
    {0, -2, 0, -3, 0, -1, 0, 0},
};

// Visits 0..n-1 in random order, each once, until fn answers true; answers
// whether it did.
template <class Fn>
bool AnyInRandomOrder(int n, Fn fn) {
  std::vector<int> order;
  order.reserve(size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) order.push_back(i);
  for (int left = n; left > 0; --left) {
    const size_t k = size_t(engine::Random::Range(0, left));
    const int pick = order[k];
    // The last unvisited entry fills the gap, so the first left - 1 slots hold what remains. With
    // 0 1 2 3 and k = 1, fn gets 1 and 0 3 2 stay.
    order[k] = order[size_t(left - 1)];
    if (fn(pick)) return true;
  }
  return false;
}

void ResetScale(Block* b) {
  if (b && b->sprite) b->sprite->transform().set_localScale(b->attribute().spriteScale);
}

}  // namespace

// ---- hint

void BlockManager::InitHint() {
  // Asks UpdateHint for a new search on the next frame it finds the board at rest.
  cantSameCheckFlag = true;
  if (hintBlockA || hintBlockB) {
    // The pulse may have left both pictures scaled, so they are reset before the pointers to them
    // are dropped.
    ResetScale(hintBlockA);
    ResetScale(hintBlockB);
    hintBlockA = hintBlockB = nullptr;
  }
  if (hintMark && hintMark->gameObject()->activeSelf()) hintMark->gameObject()->SetActive(false);
  hintTimer = 0;
}

// Every legal pair, lower or right cell first, in the search order, found
// on one copy of the board taken first.
template <class Fn>
static bool EachMove(BlockManager& m, Fn fn) {
  MoveSearchBoard& copy = m.moveSearchBoard;
  copy.Copy(m);
  return copy.EachMove([&](int ax, int ay, int bx, int by) {
    return fn(m.blocks[size_t(ay)][size_t(ax)], m.blocks[size_t(by)][size_t(bx)]);
  });
}

// Runs through three stages on a resting board: one search, the wait up to hintTime, then the mark
// with its pulse. Any fall, release or swap starts it over through InitHint.
void BlockManager::UpdateHint() {
  if (fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) {
    InitHint();
    return;
  }
  if (cantSameCheckFlag) {
    cantSameCheckFlag = false;
    EachMove(*this, [this](Block* a, Block* b) {
      hintBlockAList.push_back(a);
      hintBlockBList.push_back(b);
      return false;
    });
    // With no move the board is dealt again, and Reset raises the search flag through InitHint. If
    // Reset refuses, the flag stays down and the search is not repeated each frame.
    if (hintBlockAList.empty()) {
      Reset();
      return;
    }
    // One index serves both lists, since entry k of each belongs to the same pair.
    const size_t k = size_t(engine::Random::Range(0, int(hintBlockAList.size())));
    hintBlockA = hintBlockAList[k];
    hintBlockB = hintBlockBList[k];
    hintBlockAList.clear();
    hintBlockBList.clear();
  }
  if (!hintBlockA || !hintBlockB) return;
  if (hintTimer < hintTime) {
    hintTimer += engine::Time::deltaTime;
    // The frame that reaches hintTime goes on and shows the mark at once.
    if (hintTimer < hintTime) return;
  }
  // The mark is placed once, when it is switched on; later frames only pulse.
  if (hintMark && !hintMark->gameObject()->activeSelf()) {
    hintMark->gameObject()->SetActive(true);
    const engine::Vector3 a = hintBlockA->transform().localPosition();
    const engine::Vector3 b = hintBlockB->transform().localPosition();
    hintMark->transform().set_localPosition(
        {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f - 10});
    const bool vertical = hintBlockA->indexX == hintBlockB->indexX;
    hintMark->transform().set_localEulerAngles({0, 0, vertical ? 0.0f : 90.0f});
  }
  // The sine runs from -1 to 1, so the scale swings between 0.75 and 1.25 of spriteScale and the
  // mark's alpha between 0 and 1. Starting from spriteScale each frame keeps the scale from
  // building up.
  const float pulse = std::sin(catchCurve);
  for (Block* b : {hintBlockA, hintBlockB})
    if (b->sprite)
      b->sprite->transform().set_localScale(b->attribute().spriteScale * (1 + 0.25f * pulse));
  if (hintMark) hintMark->color = {1, 1, 1, 0.5f + 0.5f * pulse};
}

// ---- search and re-deal

bool BlockManager::SameCheckAll() {
  // The copy is taken anew on each call because the repair steps repaint cells between calls.
  moveSearchBoard.Copy(*this);
  return moveSearchBoard.AnyMove();
}

void BlockManager::Reset() {
  if (stalemateFlag || (stageModeManager && stageModeManager->resultFlag())) return;
  for (auto& row : blocks)
    for (Block* b : row)
      if (b && b->type == int(Type::Normal)) TypeChangeEffect(b);
  CreateBlocks();
  InitHint();
}

// Answers null off the board too, so repair patterns may reach past an edge without checks of
// their own.
Block* BlockManager::CheckSameCheckBlock(int x, int y) const {
  if (y < 0 || y >= int(blocks.size()) || x < 0 || x >= int(blocks[size_t(y)].size()))
    return nullptr;
  Block* b = blocks[size_t(y)][size_t(x)];
  return b && b->attribute().sameCheckFlag && !b->sameCheckFlagStop ? b : nullptr;
}

// True means the board has a move; the repair, which may repaint cells, runs only when the search
// finds none.
bool BlockManager::SetReach() {
  return SameCheckAll() || RepairReach();
}

// Tries the recorded candidates first, then the patterns around every suitable cell, and declares
// a stalemate last.
bool BlockManager::RepairReach() {
  // A candidate was recorded before cell codes, doors and bars applied, so
  // it counts only when the board then has a move.
  const size_t tries = reachBlockList.size();
  for (size_t i = 0; i < tries && !reachBlockList.empty(); ++i) {
    const size_t k = size_t(engine::Random::Range(0, int(reachBlockList.size())));
    Block* cell = reachBlockList[k];
    const int color = reachColorList[k];
    // Both lists lose the same index to stay paired, and each candidate is tried at most once.
    reachBlockList.erase(reachBlockList.begin() + std::ptrdiff_t(k));
    reachColorList.erase(reachColorList.begin() + std::ptrdiff_t(k));
    if (!cell) continue;
    const int before = cell->blockColor;
    // The trial writes just the field, so a colour that SameCheck reports is undone by writing the
    // field back. ChangeBlockColor is called once the colour has passed.
    cell->blockColor = color;
    if (!SameCheck(cell)) {
      cell->ChangeBlockColor(color);
      if (SameCheckAll()) return true;
      cell->ChangeBlockColor(before);
    } else {
      cell->blockColor = before;
    }
  }
  if (SetReachAbsolute()) return true;
  // A stalemate already declared does not open the notice again.
  if (stalemateFlag) return false;
  if (stalemateTextWindow) {
    stalemateTextWindow->text(
        LocalizationCustom::Get("288", LocalizationCustom::LocalizeType::Normal));
  }
  stalemateFlag = true;
  if (stalemateTextWindow) stalemateTextWindow->openFlag(true);
  return false;
}

// Takes each cell that can match and be swapped as B, in random order, until one pattern yields a
// move.
bool BlockManager::SetReachAbsolute() {
  std::vector<Block*> cells;
  for (auto& row : blocks)
    for (Block* b : row)
      if (b && b->attribute().sameCheckFlag && !b->sameCheckFlagStop &&
          CheckswapPossible(b->indexX, b->indexY))
        cells.push_back(b);
  const size_t tries = cells.size();
  for (size_t i = 0; i < tries && !cells.empty(); ++i) {
    const size_t k = size_t(engine::Random::Range(0, int(cells.size())));
    if (SetReachImmediate(cells[k]->indexX, cells[k]->indexY)) return true;
    cells.erase(cells.begin() + std::ptrdiff_t(k));
  }
  return false;
}

bool BlockManager::SetReachImmediate(int x, int y) {
  if (y < 0 || y >= int(blocks.size()) || x < 0 || x >= int(blocks[size_t(y)].size())) return false;
  Block* block = blocks[size_t(y)][size_t(x)];
  if (!block) return false;
  // A pattern counts only when the board then has a move; otherwise its two
  // cells get their colours back.
  auto attempt = [&](const ReachPattern& p, bool exception) {
    Block* s = CheckSameCheckBlock(x + p.slantX, y + p.slantY);
    Block* h = CheckSameCheckBlock(x + p.changeX, y + p.changeY);
    // Saved before CheckSlantingAndSide repaints the cells. The 0 for a missing cell is not used,
    // because that check fails when either is null.
    const int sColor = s ? s->blockColor : 0;
    const int hColor = h ? h->blockColor : 0;
    if (!CheckSlantingAndSide(block, x + p.slantX, y + p.slantY, x + p.changeX, y + p.changeY,
                              x + p.swapX, y + p.swapY, x + p.swapX2, y + p.swapY2, exception))
      return false;
    if (SameCheckAll()) return true;
    s->ChangeBlockColor(sColor);
    h->ChangeBlockColor(hColor);
    return false;
  };
  // The line patterns come second and pass exception as true, because their two painted cells are
  // neighbours.
  if (AnyInRandomOrder(int(std::size(kSlantPatterns)),
                       [&](int i) { return attempt(kSlantPatterns[size_t(i)], false); }))
    return true;
  return AnyInRandomOrder(int(std::size(kLinePatterns)),
                          [&](int i) { return attempt(kLinePatterns[size_t(i)], true); });
}

// Paints both cells in B's colour and answers true if neither is left in a match that could not be
// broken up. On false the two cells have their former colours.
bool BlockManager::CheckSlantingAndSide(Block* block, int slantX, int slantY, int changeX,
                                        int changeY, int swapX, int swapY, int swapX2, int swapY2,
                                        bool exception) {
  Block* s = CheckSameCheckBlock(slantX, slantY);
  Block* h = CheckSameCheckBlock(changeX, changeY);
  if (!s || !h || !CheckswapPossible(swapX, swapY) || !CheckswapPossible(swapX2, swapY2))
    return false;
  const int c = block->blockColor;
  const int sBefore = s->blockColor;
  const int hBefore = h->blockColor;
  // Both are painted before either is checked, so each check sees the other's new colour.
  s->blockColor = c;
  h->blockColor = c;
  // In a line pattern the other painted cell is a neighbour of the same colour; passing it as the
  // exception keeps it from being repainted and spoiling the pattern.
  const bool a = SameCheck(s) && CheckNotExplosionColorAll(s, block, exception ? h : nullptr);
  const bool b = SameCheck(h) && CheckNotExplosionColorAll(h, block, exception ? s : nullptr);
  if (!a && !b) {
    s->ChangeBlockColor(c);
    h->ChangeBlockColor(c);
    return true;
  }
  s->blockColor = sBefore;
  h->blockColor = hBefore;
  return false;
}

// Repaints the neighbours that share centerBlock's colour. The answer is true when at least one of
// them could not be repainted, the reverse of CheckNotExplosionColor.
bool BlockManager::CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock,
                                             Block* exceptionBlock) {
  static constexpr int kSides[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  bool failed = false;
  for (const auto& d : kSides) {
    int x = centerBlock->indexX + d[0];
    int y = centerBlock->indexY + d[1];
    // B must keep its colour, so the cell on its far side is taken instead: with the centre at
    // (5,4) and B at (4,4), that is (3,4).
    if (mainBlock && x == mainBlock->indexX && y == mainBlock->indexY) {
      x = 2 * mainBlock->indexX - centerBlock->indexX;
      y = 2 * mainBlock->indexY - centerBlock->indexY;
    }
    Block* n = centerBlock->GetBlock(x, y);
    if (!n || n == mainBlock || n == exceptionBlock || n->blockColor != centerBlock->blockColor)
      continue;
    // The loop goes on after a failure, so the other sides are still repainted.
    if (!CheckNotExplosionColor(n, mainBlock)) failed = true;
  }
  return failed;
}

// Gives the cell the first randomly picked colour that SameCheck does not report, and answers
// whether there was one.
bool BlockManager::CheckNotExplosionColor(Block* blockBuff, Block* mainBlock) {
  const int before = blockBuff->blockColor;
  const bool repainted = AnyInRandomOrder(blockColorTotal, [&](int k) {
    // B's colour is the one being removed here, so it is no candidate.
    if (mainBlock && k == mainBlock->blockColor) return false;
    blockBuff->blockColor = k;
    if (SameCheck(blockBuff)) return false;
    blockBuff->ChangeBlockColor(k);
    return true;
  });
  // Failed trials leave the last tried colour in the field, so the old one is put back.
  if (!repainted) blockBuff->blockColor = before;
  return repainted;
}
