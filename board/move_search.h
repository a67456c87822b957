#pragma once
// A compact copy of the board for the move search: per place, one byte each
// of what the swap rules and the run test read (kind, colour before and
// after a move, locks, bars, holes), in one array with a border, and the
// swap rules of every kind read once per copy. Trying an exchange touches no
// cell, sprite or tween.
//
//   MoveSearchBoard copy;
//   copy.Copy(board);
//   copy.EachMove([](int ax, int ay, int bx, int by) { ...; return false; });
//   copy.AnyMove();

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class BlockManager;

class MoveSearchBoard {
 public:
  // Takes the cells as they are now; the copy keeps its storage for the next.
  // Rows are read when a search first needs them, so the board must not
  // change until the searches on this copy are done.
  void Copy(const BlockManager& board);

  // Whether exchanging the contents of the cells at (ax, ay) and (bx, by)
  // leaves a run at either of them: the run test of the board's cells,
  // answered on the copy as if the two had been exchanged.
  bool SwapMakesRun(int ax, int ay, int bx, int by) const;
  // Whether the exchange is a legal move: the kinds' swap rules, then the
  // run test. False for a place off the board or without a cell.
  bool SwapStands(int ax, int ay, int bx, int by) const;

  // Every legal pair in the search order: each vertical pair (rows from the
  // second, columns from the left; the cell, then the one above), then each
  // horizontal pair (rows from the top, columns from the second; the cell,
  // then the one to its left). Stops when fn answers true, and answers
  // whether it did.
  template <class Fn>
  bool EachMove(Fn fn) const {
    for (int y = 1; y < height_; ++y) {
      ReadRows(y + std::max(runLength_, 1) + 1);
      for (int x = 0; x < width_; ++x)
        if (Stands(Index(x, y), Index(x, y - 1)) && fn(x, y, x, y - 1)) return true;
    }
    ReadRows(height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 1; x < width_; ++x)
        if (Stands(Index(x, y), Index(x - 1, y)) && fn(x, y, x - 1, y)) return true;
    return false;
  }
  // Whether any legal move exists; stops at the first. The answer does not
  // depend on the order, so the walk goes row by row, both pairs of each
  // cell together: a move near the top is found having read only the rows
  // it needs.
  bool AnyMove() const {
    for (int y = 0; y < height_; ++y) {
      ReadRows(y + std::max(runLength_, 1) + 1);
      for (int x = 0; x < width_; ++x) {
        if (y > 0 && Stands(Index(x, y), Index(x, y - 1))) return true;
        if (x > 0 && Stands(Index(x, y), Index(x - 1, y))) return true;
      }
    }
    return false;
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  static constexpr uint8_t kNone = 0xFF;  // no colour: takes no part in runs
  static constexpr int kKinds = 128;      // kinds the partner bits can name
  enum : uint8_t {
    kCell = 1,       // the place holds a cell
    kSwappable = 2,  // its kind swaps and the cell allows it
    kBar = 4,        // a lock bar: swaps only along one line
    kBarRow = 8,     // the bar allows swaps within the row (else the column)
    kTravels = 16,   // the content takes part in runs wherever it goes
    kOpen = 32,      // the place lets its content take part (no ban)
  };
  // One place of the board, or of the border around it.
  struct Place {
    uint8_t flags = 0;
    uint8_t kind = 0;      // the cell's kind; the unknown entry past the kinds the rules know
    uint8_t stay = kNone;  // the colour taking part as the cell is, or kNone
    uint8_t moved = 0;     // the colour a swap leaves the content with
  };
  // What a kind's rule record says of a swap and of the colour it shows.
  struct KindRule {
    bool swapPossible = true;
    bool swapSuccess = true;
    bool swapAll = false;
    bool sameCheck = true;
    int pictures = 0;
    int onlyColor = -1;
    uint64_t partners[2] = {0, 0};  // kinds (as bits) whose exchange with this one always stands
  };

  int Index(int x, int y) const { return (y + border_) * stride_ + x + border_; }
  // Reads the rows above `end` that are not read yet.
  void ReadRows(int end) const {
    if (end > rowsRead_) ReadRowsFrom(end);
  }
  void ReadRowsFrom(int end) const;
  bool Stands(int a, int b) const;
  bool RunAfterExchange(int a, int b) const;
  bool RunThrough(int at, uint8_t color, int a, uint8_t atA, int b, uint8_t atB) const;
  void ReadRules(const BlockManager& board);

  int width_ = 0, height_ = 0, runLength_ = 0;
  int border_ = 0, stride_ = 0;
  // Filled row by row as the searches need them.
  mutable std::vector<Place> places_;
  mutable int rowsRead_ = 0;
  const BlockManager* board_ = nullptr;
  // The rules are read once per board and rule table: a board builds its
  // table once, and the fields read here do not change after.
  std::vector<KindRule> rules_;
  const void* rulesOf_ = nullptr;
  const void* rulesData_ = nullptr;
  size_t rulesSize_ = 0;
};
