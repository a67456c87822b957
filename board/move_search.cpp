#include "board/move_search.h"

#include <algorithm>

#include "board/block_manager.h"

void MoveSearchBoard::Copy(const BlockManager& board) {
  width_ = std::max(board.blockTotalX, 0);
  height_ = std::max(board.blockTotalY, 0);
  runLength_ = board.blockReleaseCount;
  cells_.assign(size_t(width_) * size_t(height_), Cell{});
  for (int y = 0; y < height_ && y < int(board.blocks.size()); ++y) {
    const auto& row = board.blocks[size_t(y)];
    for (int x = 0; x < width_ && x < int(row.size()); ++x) {
      const Block* b = row[size_t(x)];
      if (!b) continue;
      const Block::Attribute& a = b->attribute();
      Cell& c = cells_[size_t(y) * size_t(width_) + size_t(x)];
      c.color = b->blockColor;
      // What SetType does to a colour that its kind cannot show.
      c.movedColor = b->blockColor >= int(a.spriteNames.size()) ? 0 : b->blockColor;
      if (a.onlyColor != -1) c.movedColor = a.onlyColor;
      c.travels = b->status() == Block::Status::Wait && a.sameCheckFlag && !b->releaseFlag;
      c.banned = b->sameCheckFlagStop;
    }
  }
}

bool MoveSearchBoard::RunAt(int x, int y, int ax, int ay, int bx, int by) const {
  // The contents at (px, py) once A and B are exchanged: whether it takes
  // part, and its colour.
  auto look = [&](int px, int py, int& color) {
    const bool atA = px == ax && py == ay;
    const bool atB = px == bx && py == by;
    const Cell& from = atA ? At(bx, by) : atB ? At(ax, ay) : At(px, py);
    color = atA || atB ? from.movedColor : from.color;
    return from.travels && !At(px, py).banned;
  };
  int center = 0;
  look(x, y, center);
  const int R = runLength_;
  // The unbroken stretch of the centre's colour over one line of the window.
  auto stretch = [&](int from, int to, bool horizontal) {
    int count = 0;
    for (int i = from; i <= to; ++i) {
      int color = 0;
      const bool takesPart = horizontal ? look(i, y, color) : look(x, i, color);
      if (takesPart && color == center) {
        ++count;
      } else {
        if (count >= R) break;
        count = 0;
      }
    }
    return count;
  };
  return stretch(std::max(0, x - R), std::min(x + R, width_ - 1), true) >= R ||
         stretch(std::max(0, y - R), std::min(y + R, height_ - 1), false) >= R;
}

bool MoveSearchBoard::SwapMakesRun(int ax, int ay, int bx, int by) const {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  if (!inside(ax, ay) || !inside(bx, by)) return false;
  return RunAt(ax, ay, ax, ay, bx, by) || RunAt(bx, by, ax, ay, bx, by);
}
