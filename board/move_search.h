#pragma once
// A compact copy of the board for the move search: what a run test needs of
// each cell (its colour, the colour it shows when a swap moves it, whether it
// can be part of a run), so trying an exchange touches no cell, sprite or
// tween.
//
//   MoveSearchBoard copy;
//   copy.Copy(board);
//   if (copy.SwapMakesRun(a->indexX, a->indexY, b->indexX, b->indexY)) ...

#include <cstddef>
#include <cstdint>
#include <vector>

class BlockManager;

class MoveSearchBoard {
 public:
  // Takes the cells as they are now; the copy keeps its storage for the next.
  void Copy(const BlockManager& board);
  // Whether exchanging the contents of the cells at (ax, ay) and (bx, by)
  // leaves a run at either of them: the run test of the board's cells,
  // answered on the copy as if the two had been exchanged.
  bool SwapMakesRun(int ax, int ay, int bx, int by) const;

 private:
  struct Cell {
    int color = 0;         // as it is
    int movedColor = 0;    // as a swap leaves it: its kind may refuse the colour
    bool travels = false;  // waiting, of a kind that takes part, not releasing
    bool banned = true;    // the place takes no part (the ban stays with the place)
  };
  const Cell& At(int x, int y) const {
    return cells_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  }
  bool RunAt(int x, int y, int ax, int ay, int bx, int by) const;

  int width_ = 0, height_ = 0, runLength_ = 0;
  std::vector<Cell> cells_;
};
