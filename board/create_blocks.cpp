// Building a stage's board: cells placed once, the record's colour count and
// goal counters, the board string's cell codes, a deal without ready-made
// runs, the pre-stage boosters.

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "board/block_manager.h"
#include "board/board_parts.h"
#include "board/cell_codes.h"
#include "board/clover.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/ui/panel.h"
#include "framework/debug.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

namespace {

using Type = BlockManager::Type;
using Offset = StageData::DataOffset;

// A decimal field; anything else reads 0 and logs one line.
int Decimal(const std::string& text, const char* field) {
  int v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it can't use, so the end pointer must reach the end of
  // the text. "12" gives 12, while "12a", " 12" and a number too large for int all give 0.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    Debug::LogError(std::string("stage record field ") + field + " is not a number: \"" + text +
                    "\"");
    return 0;
  }
  return v;
}

// The table is one flat list with kTotal fields per stage, and stages count from 1: field f of
// stage 2 sits at kTotal + f. A place past the end reads as an empty string, which Decimal turns
// into 0 with a log line. Callers must pass n of at least 1, which haveRecord ensures in
// CreateBlocks.
std::string Field(const StageData::Table& table, int n, Offset f) {
  const size_t k = size_t(n - 1) * StageData::kTotal + size_t(f);
  return k < table.size() ? table[k] : std::string();
}

}  // namespace

// Coordinates are tested before indexing, so callers may pass neighbours that lie off the board
// and get false. Both the kind's attribute and the cell's own flag must allow the swap.
bool BlockManager::CheckswapPossible(int x, int y) const {
  if (y < 0 || y >= int(blocks.size()) || x < 0 || x >= int(blocks[size_t(y)].size())) return false;
  const Block* b = blocks[size_t(y)][size_t(x)];
  return b && b->attribute().swapPossible && b->swapPossibleCustom;
}

// The colour is that of the run to be completed, not the block's present one.
void BlockManager::CheckSameCheckAndSwapPossibleBlockAdd(int color, int x, int y) {
  if (!CheckswapPossible(x, y)) return;
  Block* b = blocks[size_t(y)][size_t(x)];
  if (!b->attribute().sameCheckFlag) return;
  ListReach(b, color);
}

// The block and its colour go into two parallel lists, where entry k of one belongs to entry k of
// the other. A block is listed once; if a second run also wants it, the first colour stays.
void BlockManager::ListReach(Block* b, int color) {
  // Which places are listed, read again from the list whenever it was
  // changed elsewhere (the deal empties it, the repair takes from it).
  const size_t cells = size_t(blockTotalX) * size_t(blockTotalY);
  auto place = [&](const Block* c) {
    return size_t(c->indexY) * size_t(blockTotalX) + size_t(c->indexX);
  };
  // A differing count shows that the list was changed outside this method, and a differing size
  // that the board was; either way the marks are rebuilt from the list.
  if (reachListedCount_ != reachBlockList.size() || reachListed_.size() != cells) {
    reachListed_.assign(cells, 0);
    for (const Block* r : reachBlockList)
      if (r && place(r) < cells) reachListed_[place(r)] = 1;
    reachListedCount_ = reachBlockList.size();
  }
  if (place(b) >= cells || reachListed_[place(b)]) return;
  reachListed_[place(b)] = 1;
  reachBlockList.push_back(b);
  reachColorList.push_back(color);
  // Without this the method's own push would look like an outside change, and the next call would
  // rebuild all marks.
  reachListedCount_ = reachBlockList.size();
}

// Serves both the first build and later redeals. With firstCreate set it reads the stage record,
// applies the cell codes and makes every cell Normal first; later calls reuse the cells with their
// kinds and deal only new colours.
void BlockManager::CreateBlocks() {
  if (!blockBase) {
    Debug::Log("blockBaseが指定されていません");
    return;
  }
  if (!blockBase->sprite) Debug::Log("spriteが指定されていません");
  if (firstCreate) BuildBlockAttributeList();

  const int n = WorldManager::GetStageNumber();
  const StageData::Table* table = WorldManager::GetStageData();
  // Stage -1 means there is no stage and passes silently; any other number without a record is
  // logged, and the board is then dealt without cell codes. The order of the tests keeps a null
  // table from being dereferenced.
  const bool haveRecord = n != -1 && table && n >= 1 && StageData::StageCount(*table) >= n;
  if (n != -1 && !haveRecord) Debug::LogError("no stage record for stage " + std::to_string(n));

  if (firstCreate && StageData::endlessEventFlag) {
    blockTotalX = EventStageWidth;
    blockTotalY = EventStageHeight;
    if (blockScale) {
      // The scale is relative to a board of 9 cells: a longer side of 12 gives k = 1.33 and
      // shrinks the cells to 0.75. It divides the present scale, so running it on each call would
      // shrink the board again and again.
      const float k = float(std::max(blockTotalX, blockTotalY)) / 9.0f;
      engine::Vector3 s = blockScale->transform().localScale();
      blockScale->transform().set_localScale({s.x / k, s.y / k, s.z / k});
    }
  }
  // Must follow the event size above, since the grid is allocated once, as blocks[row][column].
  if (blocks.empty())
    blocks.assign(size_t(blockTotalY), std::vector<Block*>(size_t(blockTotalX), nullptr));

  // Stays empty on a redeal or without a record, which is how the cell loop knows to apply no
  // codes.
  std::u32string board;
  if (firstCreate && haveRecord) {
    const int maxColors = int(spriteNamesValue.size());
    int colors = Decimal(Field(*table, n, Offset::BlockColorTotal), "BlockColorTotal");
    if (colors < 1 || colors > maxColors) {
      Debug::LogError("BlockColorTotal " + std::to_string(colors) + " clamped to 1.." +
                      std::to_string(maxColors));
      // The inner max keeps the upper bound at 1 or more when there are no sprite names, because
      // std::clamp needs low <= high.
      colors = std::clamp(colors, 1, std::max(maxColors, 1));
    }
    blockColorTotal = colors;
    plateTotal = 0;
    clearBlockAExist = clearBlockBExist = clearBlockCExist = clearBlockExist = 0;
    clearBlockATotal = Decimal(Field(*table, n, Offset::ClearBlockA), "ClearBlockA");
    clearBlockBTotal = Decimal(Field(*table, n, Offset::ClearBlockB), "ClearBlockB");
    clearBlockCTotal = Decimal(Field(*table, n, Offset::ClearBlockC), "ClearBlockC");
    clearBlockExistMax =
        Decimal(Field(*table, n, Offset::ClearBlockExistTotal), "ClearBlockExistTotal");
    // A stage with any goal total above 0 gets a limit of at least 1, even if the field is empty
    // or reads 0.
    if (clearBlockExistMax < 1 &&
        (clearBlockATotal > 0 || clearBlockBTotal > 0 || clearBlockCTotal > 0))
      clearBlockExistMax = 1;
    // Zeroed before the cell loop, which counts enemyTotal up again from the kinds it places.
    cloverCurrent = cloverNeed = enemyTotal = flowerCurrent = flowerNeed = ribbonTotal = 0;
    const bool special = (StageData::tryFlag && StageData::tryFlag()) ||
                         (StageData::createFlag && StageData::createFlag());
    if (!special) {
      tutorialIndex = StageData::InitTutorialStageData(n);
      tutorialNextColor =
          StageData::GetTutorialStageData(tutorialIndex).value_or(std::vector<int>{});
    }
    // Decoded to code points so that one character is one cell, even where it takes several bytes
    // in UTF-8.
    board = engine::utf8::Decode(Field(*table, n, Offset::Blocks));
    const size_t cells = size_t(blockTotalX) * size_t(blockTotalY);
    if (board.size() != cells)
      Debug::LogError("board string has " + std::to_string(board.size()) + " cells, not " +
                      std::to_string(cells));
    // Pads a short string with '0' and cuts a long one, so the index c + r * blockTotalX in the
    // loop is in range.
    board.resize(cells, U'0');
  }

  reachBlockList.clear();
  reachColorList.clear();
  colorList.clear();
  // Holds each colour once, at the index equal to its value. DealColor relies on this when it
  // shifts its draw past the closed colours.
  for (int k = 0; k < blockColorTotal; ++k) colorList.push_back(k);

  // The colours as dealt, row by row. DealColor looks only left and up, at entries this loop has
  // already filled in.
  dealColors_.assign(size_t(blockTotalX) * size_t(blockTotalY), kNoDealColor);
  const engine::Vector3 scale = blockBase->transform().localScale();
  for (int r = 0; r < blockTotalY; ++r) {
    for (int c = 0; c < blockTotalX; ++c) {
      Block*& slot = blocks[size_t(r)][size_t(c)];
      // A cell object is created once per slot; on a redeal the same one has its place, rotation
      // and state reset below.
      if (!slot) {
        engine::GameObject* go =
            engine::Instantiate(blockBase->gameObject(), blockBase->transform().parent());
        go->set_name("Block" + std::to_string(r) + "_" + std::to_string(c));
        slot = go->GetComponent<Block>();
        slot->blockManager = this;
      }
      Block* cell = slot;
      // Centres the board on its parent: with 9 columns, column 0 lies at -4 offsets, column 4 at
      // 0 and column 8 at +4. The y is negated so that row 0 is at the top.
      const float x = (float(c) - float(blockTotalX - 1) / 2) * blockOffsetX;
      const float y = -(float(r) - float(blockTotalY - 1) / 2) * blockOffsetY;
      engine::Transform& place = cell->transform();
      place.set_localPosition({x, y, place.localPosition().z});
      place.set_localScale(scale);
      if (cell->sprite) cell->sprite->transform().set_localEulerAngles({0, 0, 0});
      cell->releaseFlag = false;
      cell->set_status(Block::Status::Wait);
      cell->indexX = c;
      cell->indexY = r;
      cell->set_blockPos({0, 0, 0});
      if (firstCreate) cell->SetType(int(Type::Normal), true, true);
      // The colour comes before the cell code, so that a code can still change what was dealt.
      DealColor(cell, attribute(cell->type), r, c);
      if (!board.empty()) {
        ApplyCellCode(cell, board[size_t(c + r * blockTotalX)]);
        if (cell->attribute().enemyFlag) enemyTotal += 1;
      }
      // Recorded after the code was applied, with the attribute looked up again because the kind
      // may have changed. The next cells then compare with what really stands here; kinds with
      // fewer than 4 pictures count as no colour and break a run.
      dealColors_[size_t(r) * size_t(blockTotalX) + size_t(c)] =
          attribute(cell->type).spriteNames.size() >= 4 ? cell->blockColor : kNoDealColor;
      // The tiles keep their pictures from the first construction on.
      if (firstCreate && cell->background)
        if (auto* t = cell->background->transform().Find("Background"))
          if (auto* tile = t->gameObject()->GetComponent<engine::ui::SpriteWidget>())
            tile->set_spriteName((r + c) % 2 ? "bg_block_2" : "bg_block");
    }
  }
  blockBase->gameObject()->SetActive(false);
  // Needs the finished kinds, because boosters go only onto Normal cells.
  PlaceStartBoosters();
  ClipAtTopRow();
  if (firstCreate) {
    SetLineSprite();
    SetLockDoorFinish();
  }
  // Cleared only here, since the steps above still test it.
  firstCreate = false;
  // The reach candidates serve only a board without a move.
  if (!SameCheckAll()) {
    // Fills the candidate lists from the dealt colours; the repair after it draws on them, so the
    // order matters.
    ListDealReach();
    RepairReach();
  }
}

// Blocks falling in show only once they are on the board: the clip the
// scene gives the cells ends at the top edge of the highest row that holds
// more than walls (walls never change); its bottom and sides stay.
void BlockManager::ClipAtTopRow() {
  auto* clip = blockScale ? blockScale->GetComponent<engine::ui::Panel>() : nullptr;
  // Without clipping there is no edge to move, and the panel is left as it is.
  if (!clip || !clip->hasClipping()) return;
  int top = 0;
  auto walls = [this](int r) {
    return std::ranges::all_of(blocks[size_t(r)],
                               [](const Block* b) { return b && b->type == int(Type::Wall); });
  };
  while (top < blockTotalY - 1 && walls(top)) ++top;
  // The 0.5 goes from the centre of a row to its upper edge. With 9 rows of which the top 2 are
  // walls, top is 2 and the edge lies (4 - 2 + 0.5) = 2.5 row offsets above the middle.
  const float edge = (float(blockTotalY - 1) / 2 - float(top) + 0.5f) * blockOffsetY;
  // Taken from the old centre and size before either is overwritten; centre and size are then set
  // again around this same bottom, so repeated calls don't move it.
  const float bottom = clip->clipCenter.y - clip->clipSize.y / 2;
  clip->clipCenter.y = (edge + bottom) / 2;
  clip->clipSize.y = edge - bottom;
}

void BlockManager::DealColor(Block* cell, const Block::Attribute& a, int r, int c) {
  // Kinds without colour pictures, or with a fixed colour, keep theirs.
  if (a.spriteNames.size() < 4 || a.onlyColor != -1 || colorList.empty()) return;
  const int R = blockReleaseCount;
  const int width = blockTotalX;
  auto dealtAt = [&](int x, int y) { return dealColors_[size_t(y) * size_t(width) + size_t(x)]; };
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < blockTotalY; };
  // The colour that the R - 1 dealt cells left of (dx 1) or above (dy 1)
  // this one share, which would complete a run here; else kNoDealColor.
  auto closes = [&](int dx, int dy) {
    // With R = 3 the cell two places away must be on the board, otherwise no run can end here.
    if (R < 2 || !inside(c - dx * (R - 1), r - dy * (R - 1))) return kNoDealColor;
    const int k = dealtAt(c - dx, r - dy);
    // Compares the remaining cells of the would-be run with the nearest one; for R = 3 that is a
    // single comparison.
    for (int s = 2; s < R; ++s)
      if (dealtAt(c - s * dx, r - s * dy) != k) return kNoDealColor;
    return k;
  };
  if (tutorialIndex == -1) {
    // One draw among the colours that complete no run (the list holds the
    // colours 0 to its size - 1, each once); when every colour would, among
    // all of them.
    const int n = int(colorList.size());
    auto listed = [n](int k) { return k >= 0 && k < n; };
    int lo = closes(1, 0), hi = closes(0, 1);
    lo = listed(lo) ? lo : n;
    // When row and column would close with the same colour it is counted once, or open would come
    // out one too small. The value n stands for "nothing closed" and is never reached by the
    // shifts below.
    hi = listed(hi) && hi != lo ? hi : n;
    if (lo > hi) std::swap(lo, hi);
    const int open = n - (lo < n) - (hi < n);
    int k = engine::Random::Range(0, open > 0 ? open : n);
    if (open > 0) {
      // Maps the draw onto the open colours by stepping over the closed ones, lower first. With n
      // = 5, lo = 1 and hi = 3, open is 3 and the draws 0, 1, 2 become 0, 2, 4, each equally
      // likely.
      k += k >= lo;
      k += k >= hi;
    }
    cell->ChangeBlockColor(colorList[size_t(k)]);
  } else {
    const int k = colorList[size_t(engine::Random::Range(0, int(colorList.size())))];
    const auto& layout = StageData::tutorialStageData[size_t(tutorialIndex)].FirstColor;
    const size_t i = size_t(c + r * blockTotalX);
    // A cell beyond the end of the layout falls back to the random colour. Unlike the branch
    // above, nothing here avoids runs: the layout is taken as it stands.
    const int v = i < layout.size() ? layout[i] : k;
    // Tested first, so a value below the colour count is a plain colour; 7, 8, 10 and 11 select
    // special kinds only when the stage has no more colours than that.
    if (v < blockColorTotal) {
      cell->ChangeBlockColor(v);
    } else if (v == 7) {
      cell->ChangeBlockColor(0);
      cell->SetType(int(Type::LineYRelease), true, true);
    } else if (v == 8) {
      cell->ChangeBlockColor(1);
      cell->SetType(int(Type::LineXRelease), true, true);
    } else if (v == 10) {
      cell->SetType(int(Type::SameColorRelease), true, true);
    } else if (v == 11) {
      cell->ChangeBlockColor(2);
      cell->SetType(int(Type::Bomb), true, true);
    } else {
      cell->ChangeBlockColor(v);  // 9 and other values match no dealt colour
    }
  }
}

// Takes each coloured cell as the right or lower end of an unfinished run and lists the blocks
// that a single swap could bring into its gap, together with the run's colour. Runs are followed
// only left and up, so each is found from its last cell.
void BlockManager::ListDealReach() {
  const int R = blockReleaseCount;
  const int width = blockTotalX;
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < blockTotalY; };
  for (int r = 0; r < blockTotalY; ++r)
    for (int c = 0; c < width; ++c) {
      Block* cell = blocks[size_t(r)][size_t(c)];
      if (!cell) continue;
      const Block::Attribute& a = attribute(cell->type);
      if (a.spriteNames.size() < 4 || a.onlyColor != -1) continue;
      const int color = cell->blockColor;
      sideReachBlockLeft = nullptr;
      lengthReachBlockUp = nullptr;
      sideReachBlockRight = cell;
      lengthReachBlockDown = cell;
      if (R < 2) continue;
      auto sameColourAt = [&](int x, int y) {
        // Reads the colours recorded during the deal, before the boosters were placed.
        return inside(x, y) && dealColors_[size_t(y) * size_t(width) + size_t(x)] == color;
      };
      auto reach = [&](int x, int y) { CheckSameCheckAndSwapPossibleBlockAdd(color, x, y); };
      // The row to the left, then the column above.
      Block* closing[2] = {nullptr, nullptr};
      bool run = false;
      for (int axis = 0; axis < 2 && !run; ++axis) {
        const int dx = axis == 0 ? 1 : 0, dy = 1 - dx;
        // Counts the cells of this colour directly before this one, up to R - 1. For R = 3, 2 is a
        // finished run, 1 a pair with open ends, and 0 may still be a run with a gap.
        int m = 0;
        while (m < R - 1 && sameColourAt(c - (m + 1) * dx, r - (m + 1) * dy)) ++m;
        run = m >= R - 1;  // every colour completed a run here: no candidates
        // This cell closes a run of R - 1: its farthest cell.
        if (m > 0 && m == R - 2) closing[axis] = blocks[size_t(r - m * dy)][size_t(c - m * dx)];
        // One gap G short of a run, B beyond it: a block of this colour
        // moved into G from either side completes it.
        if (m == R - 3) {
          const int gx = c - (m + 1) * dx, gy = r - (m + 1) * dy;
          if (CheckswapPossible(gx, gy) && sameColourAt(gx - dx, gy - dy)) {
            // Swapping dx and dy steps across the run: for a row these are the cells below and
            // above the gap, for a column those right and left of it.
            reach(gx + dy, gy + dx);
            reach(gx - dy, gy - dx);
          }
        }
      }
      if (run) continue;
      sideReachBlockLeft = closing[0];
      lengthReachBlockUp = closing[1];
      const int x = c, y = r;
      if (Block* A = sideReachBlockLeft) {
        // The gap before the run. With R = 3 and a pair at columns 3 and 4 of row 5, A is column 3
        // and the gap column 2; the candidates are column 1 of row 5 and column 2 of rows 6 and 4.
        // A gap that can't be swapped offers none.
        if (CheckswapPossible(A->indexX - 1, A->indexY)) {
          reach(A->indexX - 2, A->indexY);
          reach(A->indexX - 1, A->indexY + 1);
          reach(A->indexX - 1, A->indexY - 1);
        }
        // The gap after the run, at column 5 in that example, with column 6 of row 5 and column 5
        // of rows 6 and 4 as candidates.
        if (CheckswapPossible(x + 1, y)) {
          reach(x + 2, y);
          reach(x + 1, y + 1);
          reach(x + 1, y - 1);
        }
      }
      if (Block* U = lengthReachBlockUp) {
        // The same for a column, where a smaller row index is higher up: first the gap above the
        // run, then the one below it.
        if (CheckswapPossible(U->indexX, U->indexY - 1)) {
          reach(U->indexX, U->indexY - 2);
          reach(U->indexX - 1, U->indexY - 1);
          reach(U->indexX + 1, U->indexY - 1);
        }
        if (CheckswapPossible(x, y + 1)) {
          reach(x, y + 2);
          reach(x - 1, y + 1);
          reach(x + 1, y + 1);
        }
      }
    }
}

void BlockManager::PlaceStartBoosters() {
  SaveData::Data* record = PlayerData();
  // The stock a kind spends from; none for kinds without one.
  auto stock = [](SaveData::Data& d, Type kind) -> int* {
    switch (kind) {
      case Type::AddTime:
        return &d.movePlus;
      case Type::Slow:
        return &d.slowPoint;
      case Type::SameColorRelease:
        return &d.rainbowPoint;
      case Type::Bomb:
        return &d.bombPoint;
      case Type::CrossRelease:
        return &d.crossPoint;
      default:
        return nullptr;
    }
  };
  for (Type kind : startCreateBlocks) {
    // Must name the same kinds as the switch above. A kind missing here would skip the stock test
    // and be placed even at 0.
    const bool stocked = kind == Type::AddTime || kind == Type::Slow ||
                         kind == Type::SameColorRelease || kind == Type::Bomb ||
                         kind == Type::CrossRelease;
    int* have = record ? stock(*record, kind) : nullptr;
    // A booster neither in stock nor paid never reaches the board.
    if (stocked && (!have || *have <= 0)) {
      Debug::LogError("start booster " + std::to_string(int(kind)) + " without stock dropped");
      continue;
    }
    // This kind takes no cell; it raises the number of moves instead.
    if (kind == Type::AddTime) {
      if (have) *have -= 1;
      if (stageModeManager) {
        stageModeManager->set_restTouchPlus(stageModeManager->restTouchPlus() +
                                            BoardStageController::RestTouchPlus);
        if (stageModeManager->restTouchInit() && stageModeManager->restTouchTotal() >= 1)
          stageModeManager->set_restTouch(stageModeManager->restTouchValue() +
                                          stageModeManager->restTouchPlus());
      }
      if (record) record->itemUseTotal += 1;
      continue;
    }
    // Picks random cells until one fits. Stock and use count change only once a cell is found, so
    // a board with no fitting cell spends nothing, and the limit keeps the search from running
    // forever.
    for (int tries = 0; tries < 1000; ++tries) {
      const int c = engine::Random::Range(0, blockTotalX);
      const int r = engine::Random::Range(0, blockTotalY);
      Block* cell = blocks[size_t(r)][size_t(c)];
      if (!cell || cell->type != int(Type::Normal) || cell->rebornLockFlag) continue;
      // The cell is no longer Normal after this, so the next booster can't replace it.
      cell->SetType(int(kind), true, true);
      if (have) *have -= 1;
      if (record) record->itemUseTotal += 1;
      break;
    }
  }
  // Emptied so that a later CreateBlocks doesn't place and charge them again.
  startCreateBlocks.clear();
}
