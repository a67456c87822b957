#include "board/move_search.h"

#include <algorithm>

#include "board/block_manager.h"

namespace {
// A colour as one byte; kNone stays free for "no colour".
uint8_t ColorByte(int color) {
  return uint8_t(std::clamp(color, 0, 0xFE));
}
}  // namespace

void MoveSearchBoard::Copy(const BlockManager& board) {
  width_ = std::max(board.blockTotalX, 0);
  height_ = std::max(board.blockTotalY, 0);
  runLength_ = board.blockReleaseCount;
  border_ = std::max(runLength_, 1);
  stride_ = width_ + 2 * border_;
  const size_t places = size_t(stride_) * size_t(height_ + 2 * border_);
  flags_.assign(places, 0);
  kind_.assign(places, 0);
  stay_.assign(places, kNone);
  moved_.assign(places, kNone);
  travel_.assign(places, 0);
  open_.assign(places, 0);

  // The swap rules of each kind, read once; kinds the list does not hold
  // read the default record, as the cells do.
  const auto& list = board.blockAttributeList;
  const int kinds = std::min(int(list.size()), kKinds - 1);
  const int unknown = kinds;
  rules_.assign(size_t(kinds + 1), KindRule{});
  auto rule = [](const Block::Attribute& a) {
    KindRule r;
    r.swapSuccess = a.swapSuccess;
    r.swapAll = a.swapPossibleAllFlag;
    for (int k : a.swapPossibleTypeList)
      if (k >= 0 && k < kKinds) r.partners[k / 64] |= uint64_t(1) << (k % 64);
    return r;
  };
  for (int k = 0; k < kinds; ++k) rules_[size_t(k)] = rule(list[size_t(k)]);
  rules_[size_t(unknown)] = rule(board.attribute(-1));

  for (int y = 0; y < height_ && y < int(board.blocks.size()); ++y) {
    const auto& row = board.blocks[size_t(y)];
    for (int x = 0; x < width_ && x < int(row.size()); ++x) {
      const Block* b = row[size_t(x)];
      if (!b) continue;
      const Block::Attribute& a = b->attribute();
      const size_t i = size_t(Index(x, y));
      uint8_t f = kCell;
      if (a.swapPossible && b->swapPossibleCustom) f |= kSwappable;
      if (b->lock2Flag()) f |= kBar | (b->lock2AngleType() % 2 == 1 ? kBarRow : 0);
      flags_[i] = f;
      kind_[i] = uint8_t(b->type >= 0 && b->type < kinds ? b->type : unknown);
      const bool travels = b->status() == Block::Status::Wait && a.sameCheckFlag && !b->releaseFlag;
      travel_[i] = travels;
      open_[i] = !b->sameCheckFlagStop;
      stay_[i] = travels && open_[i] ? ColorByte(b->blockColor) : kNone;
      // What SetType does to a colour that its kind cannot show.
      int moved = b->blockColor >= int(a.spriteNames.size()) ? 0 : b->blockColor;
      if (a.onlyColor != -1) moved = a.onlyColor;
      moved_[i] = ColorByte(moved);
    }
  }
}

bool MoveSearchBoard::RunThrough(int at, uint8_t color, int a, uint8_t atA, int b,
                                 uint8_t atB) const {
  const int R = runLength_;
  if (R <= 0) return true;
  // Any unbroken stretch of R of the colour in the window of R places on
  // each side, along the row, then the column.
  for (const int step : {1, stride_}) {
    int count = 0;
    for (int i = at - R * step, end = at + R * step; i <= end; i += step) {
      const uint8_t c = i == a ? atA : i == b ? atB : stay_[size_t(i)];
      if (c == color) {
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
  const uint8_t atA = travel_[size_t(b)] && open_[size_t(a)] ? moved_[size_t(b)] : kNone;
  const uint8_t atB = travel_[size_t(a)] && open_[size_t(b)] ? moved_[size_t(a)] : kNone;
  return RunThrough(a, moved_[size_t(b)], a, atA, b, atB) ||
         RunThrough(b, moved_[size_t(a)], a, atA, b, atB);
}

bool MoveSearchBoard::Stands(int a, int b) const {
  const uint8_t fa = flags_[size_t(a)], fb = flags_[size_t(b)];
  if (!(fa & kSwappable) || !(fb & kSwappable)) return false;
  // A bar lets its cell swap only along its line.
  const bool sameRow = a / stride_ == b / stride_;
  const bool sameColumn = a % stride_ == b % stride_;
  auto barAllows = [&](uint8_t f) { return !(f & kBar) || ((f & kBarRow) ? sameRow : sameColumn); };
  if (!barAllows(fa) || !barAllows(fb)) return false;
  const int ka = kind_[size_t(a)], kb = kind_[size_t(b)];
  const KindRule& ra = rules_[size_t(ka)];
  const KindRule& rb = rules_[size_t(kb)];
  const bool pair =
      ((ra.partners[kb / 64] >> (kb % 64)) & 1) || ((rb.partners[ka / 64] >> (ka % 64)) & 1);
  if (!ra.swapSuccess || !rb.swapSuccess) return pair;
  if (pair || ra.swapAll || rb.swapAll) return true;
  return RunAfterExchange(a, b);
}

bool MoveSearchBoard::SwapMakesRun(int ax, int ay, int bx, int by) const {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  if (!inside(ax, ay) || !inside(bx, by)) return false;
  return RunAfterExchange(Index(ax, ay), Index(bx, by));
}

bool MoveSearchBoard::SwapStands(int ax, int ay, int bx, int by) const {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  if (!inside(ax, ay) || !inside(bx, by)) return false;
  return Stands(Index(ax, ay), Index(bx, by));
}
