/*
 * Answers whether exchanges are legal from a flat array of places instead of the board's cells.
 * Copy sizes the array, refreshes the rules and marks every row unread; the searches then read
 * rows as they need them and go through Stands, RunAfterExchange and RunThrough. The const
 * searches fill places_ and rowsRead_, so one copy must not be searched by two threads at once,
 * and the board must outlive its use.
 */
#include "board/move_search.h"

#include <algorithm>

#include "board/block_manager.h"

namespace {
// A colour as one byte; kNone stays free for "no colour".
uint8_t ColorByte(int color) {
  // Negative colours become 0 and those above 254 become 254.
  return uint8_t(std::clamp(color, 0, 0xFE));
}
}  // namespace

void MoveSearchBoard::ReadRules(const BlockManager& board) {
  const auto& list = board.blockAttributeList;
  if (rulesOf_ == &board && rulesData_ == list.data() && rulesSize_ == list.size()) return;
  rulesOf_ = &board;
  rulesData_ = list.data();
  rulesSize_ = list.size();
  // Kinds the list does not hold read the default record, as the cells do.
  const int kinds = std::min(int(list.size()), kKinds - 1);
  rules_.assign(size_t(kinds + 1), KindRule{});
  for (int k = 0; k <= kinds; ++k) {
    const Block::Attribute& a = board.attribute(k < kinds ? k : -1);
    KindRule& r = rules_[size_t(k)];
    r.swapPossible = a.swapPossible;
    r.swapSuccess = a.swapSuccess;
    r.swapAll = a.swapPossibleAllFlag;
    r.sameCheck = a.sameCheckFlag;
    r.pictures = int(a.spriteNames.size());
    r.onlyColor = a.onlyColor;
    // Partner 70 sets bit 6 of the second word; partners outside 0 to 127 have no bit.
    for (int p : a.swapPossibleTypeList)
      if (p >= 0 && p < kKinds) r.partners[p / 64] |= uint64_t(1) << (p % 64);
  }
}

void MoveSearchBoard::Copy(const BlockManager& board) {
  const int width = std::max(board.blockTotalX, 0);
  const int height = std::max(board.blockTotalY, 0);
  // The run test looks up to runLength_ places past a cell, so the border is that wide and needs
  // no bounds checks. A 9 by 11 board with runs of 3 has a stride of 15 and 255 places.
  const int border = std::max(board.blockReleaseCount, 1);
  runLength_ = board.blockReleaseCount;
  if (width != width_ || height != height_ || border != border_ || places_.empty()) {
    width_ = width;
    height_ = height;
    border_ = border;
    stride_ = width_ + 2 * border_;
    places_.assign(size_t(stride_) * size_t(height_ + 2 * border_), Place{});
  }
  ReadRules(board);
  board_ = &board;
  rowsRead_ = 0;
}

void MoveSearchBoard::ReadRowsFrom(int end) const {
  const BlockManager& board = *board_;
  const int unknown = int(rules_.size()) - 1;
  end = std::min(end, height_);
  for (int y = rowsRead_; y < end; ++y) {
    const std::vector<Block*>* row =
        y < int(board.blocks.size()) ? &board.blocks[size_t(y)] : nullptr;
    Place* place = &places_[size_t(Index(0, y))];
    for (int x = 0; x < width_; ++x, ++place) {
      const Block* b = row && x < int(row->size()) ? (*row)[size_t(x)] : nullptr;
      if (!b) {
        *place = Place{};
        continue;
      }
      const int kind = b->type >= 0 && b->type < unknown ? b->type : unknown;
      const KindRule& r = rules_[size_t(kind)];
      uint8_t f = kCell;
      if (r.swapPossible && b->swapPossibleCustom) f |= kSwappable;
      if (b->lock2Flag()) f |= kBar | (b->lock2AngleType() % 2 == 1 ? kBarRow : 0);
      if (b->status() == Block::Status::Wait && r.sameCheck && !b->releaseFlag) f |= kTravels;
      if (!b->sameCheckFlagStop) f |= kOpen;
      place->flags = f;
      place->kind = uint8_t(kind);
      place->stay = (f & kTravels) && (f & kOpen) ? ColorByte(b->blockColor) : kNone;
      // What SetType does to a colour that its kind cannot show.
      int moved = b->blockColor >= r.pictures ? 0 : b->blockColor;
      // With 4 pictures, colour 5 has become 0 above; a fixed colour replaces either, and -1 means
      // the kind has none.
      if (r.onlyColor != -1) moved = r.onlyColor;
      place->moved = ColorByte(moved);
    }
  }
  rowsRead_ = std::max(rowsRead_, end);
}

bool MoveSearchBoard::RunThrough(int at, uint8_t color, int a, uint8_t atA, int b,
                                 uint8_t atB) const {
  const int R = runLength_;
  if (R <= 0) return true;
  auto colorAt = [&](int i) { return i == a ? atA : i == b ? atB : places_[size_t(i)].stay; };
  for (const int step : {1, stride_}) {
    if (colorAt(at) == color) {
      // A run through this place: the stretch of the colour on each side.
      int count = 1;
      // Both loops share count and stop at R, so neither looks past the border. With R at 3, two
      // matches before this place already make the run.
      for (int i = at - step; count < R && colorAt(i) == color; i -= step) ++count;
      for (int i = at + step; count < R && colorAt(i) == color; i += step) ++count;
      if (count >= R) return true;
      continue;
    }
    // The content here takes no part: any unbroken stretch of R of the
    // colour in the window of R places on each side.
    int count = 0;
    // The place itself differs from the colour and resets count, so a run found here lies wholly
    // on one side of it.
    for (int i = at - R * step, end = at + R * step; i <= end; i += step) {
      if (colorAt(i) == color) {
        if (++count >= R) return true;
      } else {
        count = 0;
      }
    }
  }
  return false;
}

bool MoveSearchBoard::RunAfterExchange(int a, int b) const {
  // The content of B now at A, and of A at B: it takes part when it travels
  // and the place allows it.
  const Place& pa = places_[size_t(a)];
  const Place& pb = places_[size_t(b)];
  const uint8_t atA = (pb.flags & kTravels) && (pa.flags & kOpen) ? pb.moved : kNone;
  // With the 0 at column 3 moved to column 4 and zeros at 5 and 6, atB is 0 and the walk from B
  // counts 3. If the place at 4 were not open, atB would be kNone.
  const uint8_t atB = (pa.flags & kTravels) && (pb.flags & kOpen) ? pa.moved : kNone;
  return RunThrough(a, pb.moved, a, atA, b, atB) || RunThrough(b, pa.moved, a, atA, b, atB);
}

bool MoveSearchBoard::Stands(int a, int b) const {
  const uint8_t fa = places_[size_t(a)].flags, fb = places_[size_t(b)].flags;
  if (!(fa & kSwappable) || !(fb & kSwappable)) return false;
  // A bar lets its cell swap only along its line.
  const bool sameRow = a / stride_ == b / stride_;
  const bool sameColumn = a % stride_ == b % stride_;
  auto barAllows = [&](uint8_t f) { return !(f & kBar) || ((f & kBarRow) ? sameRow : sameColumn); };
  if (!barAllows(fa) || !barAllows(fb)) return false;
  const int ka = places_[size_t(a)].kind, kb = places_[size_t(b)].kind;
  const KindRule& ra = rules_[size_t(ka)];
  const KindRule& rb = rules_[size_t(kb)];
  const bool pair =
      ((ra.partners[kb / 64] >> (kb % 64)) & 1) || ((rb.partners[ka / 64] >> (ka % 64)) & 1);
  // A kind without swapSuccess is exchanged with a listed partner or not at all, even where a run
  // would form. One side listing the other is enough.
  if (!ra.swapSuccess || !rb.swapSuccess) return pair;
  if (pair || ra.swapAll || rb.swapAll) return true;
  return RunAfterExchange(a, b);
}

bool MoveSearchBoard::SwapMakesRun(int ax, int ay, int bx, int by) const {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  if (!inside(ax, ay) || !inside(bx, by)) return false;
  ReadRows(std::max(ay, by) + std::max(runLength_, 1) + 1);
  return RunAfterExchange(Index(ax, ay), Index(bx, by));
}

bool MoveSearchBoard::SwapStands(int ax, int ay, int bx, int by) const {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  if (!inside(ax, ay) || !inside(bx, by)) return false;
  // The end is exclusive, hence the extra 1: a lower cell in row 5 with runs of 3 needs rows up to
  // 8, so 9 is asked for.
  ReadRows(std::max(ay, by) + std::max(runLength_, 1) + 1);
  return Stands(Index(ax, ay), Index(bx, by));
}
