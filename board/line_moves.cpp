// Moving lines and rotating rings: their marks on the cells, and the one
// step they take at the end of every accepted player move. Fixed contents
// stay; the others skip over them.

#include <cstdlib>

#include "board/block_manager.h"
#include "shell/breath_move.h"

namespace {
using Type = BlockManager::Type;

// One cell of a ring walk and the way the walk goes there.
struct RingStep {
  int x, y;
  int dx, dy;
};

// The 8d cells of the ring of distance d around (cx, cy): `clockwise` walks
// the top row rightwards from the top-left corner, otherwise the left
// column downwards from there; cells off the board are kept (callers skip).
std::vector<RingStep> Ring(int cx, int cy, int d, bool clockwise) {
  std::vector<RingStep> out;
  const int n = 2 * d;
  const int L = cx - d, T = cy - d;
  // Corners in walking order and the direction of each side.
  static constexpr int kCw[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  static constexpr int kCcw[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const auto& dirs = clockwise ? kCw : kCcw;
  int x = L, y = T;
  for (const auto& dir : dirs)
    for (int i = 0; i < n; ++i) {
      out.push_back({x, y, dir[0], dir[1]});
      x += dir[0];
      y += dir[1];
    }
  return out;
}

void Mirror(engine::ui::SpriteWidget* arrow, bool alongX) {
  if (!arrow) return;
  auto& t = arrow->transform();
  engine::Vector3 p = t.localPosition(), s = t.localScale();
  (alongX ? p.x : p.y) = -(alongX ? p.x : p.y);
  s.x = -s.x;
  t.set_localPosition(p);
  t.set_localScale(s);
}
}  // namespace

bool BlockManager::CheckNotLineMoveType(const Block* block) const {
  if (!block) return true;
  if (block->RebornCount() == 3) return true;
  const int t = block->type;
  if (attribute(t).swapPossible) return false;
  return t != +Type::Hinder && t != +Type::Hinder2 && t != +Type::Lock && t != +Type::EatBlock;
}

// ---- marks

void BlockManager::SetLineSprite() {
  // Marks go on once per registration: later calls with nothing new are free.
  const size_t total = lineBlockList.size() + squareBlockList.size();
  if (lineSpriteMarked >= total) return;
  for (size_t i = lineSpriteMarked; i < total; ++i) {
    if (i < lineBlockList.size()) {
      const LineBlock& l = lineBlockList[i];
      if (!l.block) continue;
      if (l.moveX)
        SetLineSpriteX(l.block->indexY, l.move > 0);
      else
        SetLineSpriteY(l.block->indexX, l.move < 0);
    } else {
      const LineBlock& q = squareBlockList[i - lineBlockList.size()];
      if (q.block) SetSquareSprite(q.block, q.moveX, q.move);
    }
  }
  lineSpriteMarked = total;
}

void BlockManager::SetLineSpriteX(int y, bool left) {
  if (y < 0 || y >= int(blocks.size())) return;
  for (Block* cell : blocks[size_t(y)]) {
    if (!cell) continue;
    SetLineSpriteLeftRight(left, cell);
    cell->set_lineFlag(true);
  }
}

void BlockManager::SetLineSpriteY(int x, bool up) {
  for (auto& row : blocks) {
    if (x < 0 || x >= int(row.size()) || !row[size_t(x)]) continue;
    SetLineSpriteUpDown(up, row[size_t(x)]);
    row[size_t(x)]->set_lineFlag(true);
  }
}

namespace {
// Shows or hides one arrow by whether the content moves, and starts it on
// the board's one pulse (the first arrow shown gives it).
void ShowArrow(BlockManager* board, Block* cell, engine::ui::SpriteWidget* arrow) {
  const bool shown = !board->CheckNotLineMoveType(cell);
  if (arrow) arrow->gameObject()->SetActive(shown);
  cell->lineDispFlag = shown;
  if (!shown || !arrow) return;
  auto* pulse = arrow->GetComponent<BreathMoveColor>();
  if (!pulse) return;
  if (!board->lineMoveColor)
    board->lineMoveColor = pulse;
  else
    pulse->animationCurve = board->lineMoveColor->animationCurve;
}
}  // namespace

void BlockManager::SetLineSpriteLeftRight(bool left, Block* block) {
  if (!block) return;
  if (left ? block->indexX == 0 : block->indexX == blockTotalX - 1) return;
  if (left) Mirror(block->lineXSprite, true);
  ShowArrow(this, block, block->lineXSprite);
  block->lineXFlag = true;
}

void BlockManager::SetLineSpriteUpDown(bool up, Block* block) {
  if (!block) return;
  if (up ? block->indexY == blockTotalY - 1 : block->indexY == 0) return;
  if (up) Mirror(block->lineYSprite, false);
  ShowArrow(this, block, block->lineYSprite);
  block->lineYFlag = true;
}

void BlockManager::SetSquareSprite(Block* catchBlock, bool movex, int move) {
  if (!catchBlock) return;
  for (const RingStep& s : Ring(catchBlock->indexX, catchBlock->indexY, move, movex)) {
    Block* cell = catchBlock->GetBlock(s.x, s.y);
    if (!cell) continue;
    if (s.dx != 0)
      SetLineSpriteLeftRight(s.dx < 0, cell);
    else
      SetLineSpriteUpDown(s.dy > 0, cell);
    SetSquareLineSprite(cell);
  }
}

void BlockManager::SetSquareLineSprite(Block* block) {
  block->set_lineFlag(true);
  if (block->lineSprite) block->lineSprite->set_spriteName(spriteNameSquareLine);
  if (block->lineXSprite) block->lineXSprite->set_spriteName(spriteNameSquareLineArrow);
  if (block->lineYSprite) block->lineYSprite->set_spriteName(spriteNameSquareLineArrow);
}

// ---- moves

void BlockManager::LineMove() {
  if (!lineFlag || changeFlag) return;
  lineFlag = userSwapFlag = false;
  for (const LineBlock& l : lineBlockList) LineMove(l.block, l.moveX, l.move);
  for (const LineBlock& q : squareBlockList) SquareMove(q.block, q.moveX, q.move);
}

Block* BlockManager::GetAroundBlock(std::vector<Block*>& blockList, int x, int y) const {
  if (y < 0 || y >= int(blocks.size()) || x < 0 || x >= int(blocks[size_t(y)].size()))
    return nullptr;
  Block* cell = blocks[size_t(y)][size_t(x)];
  if (!cell || CheckNotLineMoveType(cell)) return nullptr;
  blockList.push_back(cell);
  return cell;
}

void BlockManager::LineMove(Block* catchBlock, bool movex, int move) {
  if (!catchBlock) return;
  std::vector<Block*> list;
  const int n = movex ? blockTotalX : blockTotalY;
  for (int i = 0; i < n; ++i) {
    // From the far end when the contents move towards it.
    const int k = move > 0 ? i : n - 1 - i;
    if (movex)
      GetAroundBlock(list, k, catchBlock->indexY);
    else
      GetAroundBlock(list, catchBlock->indexX, k);
  }
  MoveStart(list);
}

void BlockManager::SquareMove(Block* catchBlock, bool movex, int move) {
  if (!catchBlock) return;
  std::vector<Block*> list;
  for (const RingStep& s : Ring(catchBlock->indexX, catchBlock->indexY, move, !movex))
    GetAroundBlock(list, s.x, s.y);
  MoveStart(list);
}

void BlockManager::MoveStart(const std::vector<Block*>& blockList) {
  const engine::Vector3 firstPos =
      blockList.empty() ? engine::Vector3{0, 0, 0} : blockList.front()->transform().localPosition();
  const int d = blockBase && blockBase->lineSprite ? blockBase->lineSprite->depth : 0;
  for (size_t i = 0; i < blockList.size(); ++i) {
    Block* cell = blockList[i];
    // The wrapping content passes behind the others.
    const int base = i + 1 == blockList.size() ? d : d + 3;
    if (cell->sprite) cell->sprite->depth = base;
    if (cell->hideSprite) cell->hideSprite->depth = base + 1;
    if (cell->lineSprite) cell->lineSprite->depth = base + 2;
  }
  for (size_t i = 0; i + 1 < blockList.size(); ++i)
    LineSwap(blockList[i], blockList[i + 1], i + 2 == blockList.size(), firstPos);
  judgeFlag = true;
}

void BlockManager::LineSwap(Block* catchBlock, Block* swapBlock, bool lastFlag,
                            engine::Vector3 firstPos) {
  if (!catchBlock || !swapBlock || catchBlock == swapBlock) return;
  BlockSwap(catchBlock, swapBlock, true);
  constexpr auto ease = engine::tween::EaseType::EaseInOutCubic;
  catchBlock->SwapStart(swapBlock, true, ease, true, false, {}, false, {});
  swapBlock->SwapStart(catchBlock, true, ease, true, lastFlag, firstPos, false, {});
}
