// Building a stage's board: cells placed once, the record's colour count and
// goal counters, the board string's cell codes, a deal without ready-made
// runs, the pre-stage boosters.

#include <charconv>
#include <string>

#include "board/block_manager.h"
#include "board/board_parts.h"
#include "board/cell_codes.h"
#include "board/clover.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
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
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    Debug::LogError(std::string("stage record field ") + field + " is not a number: \"" + text +
                    "\"");
    return 0;
  }
  return v;
}

std::string Field(const StageData::Table& table, int n, Offset f) {
  const size_t k = size_t(n - 1) * StageData::kTotal + size_t(f);
  return k < table.size() ? table[k] : std::string();
}

}  // namespace

bool BlockManager::CheckswapPossible(int x, int y) const {
  if (y < 0 || y >= int(blocks.size()) || x < 0 || x >= int(blocks[size_t(y)].size())) return false;
  const Block* b = blocks[size_t(y)][size_t(x)];
  return b && b->attribute().swapPossible && b->swapPossibleCustom;
}

void BlockManager::CheckSameCheckAndSwapPossibleBlockAdd(int color, int x, int y) {
  if (!CheckswapPossible(x, y)) return;
  Block* b = blocks[size_t(y)][size_t(x)];
  if (!b->attribute().sameCheckFlag) return;
  ListReach(b, color);
}

void BlockManager::ListReach(Block* b, int color) {
  // Which places are listed, read again from the list whenever it was
  // changed elsewhere (the deal empties it, the repair takes from it).
  const size_t cells = size_t(blockTotalX) * size_t(blockTotalY);
  auto place = [&](const Block* c) {
    return size_t(c->indexY) * size_t(blockTotalX) + size_t(c->indexX);
  };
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
  reachListedCount_ = reachBlockList.size();
}

void BlockManager::CreateBlocks() {
  if (!blockBase) {
    Debug::Log("blockBaseが指定されていません");
    return;
  }
  if (!blockBase->sprite) Debug::Log("spriteが指定されていません");
  if (firstCreate) BuildBlockAttributeList();

  const int n = WorldManager::GetStageNumber();
  const StageData::Table* table = WorldManager::GetStageData();
  const bool haveRecord = n != -1 && table && n >= 1 && StageData::StageCount(*table) >= n;
  if (n != -1 && !haveRecord) Debug::LogError("no stage record for stage " + std::to_string(n));

  if (firstCreate && StageData::endlessEventFlag) {
    blockTotalX = EventStageWidth;
    blockTotalY = EventStageHeight;
    if (blockScale) {
      const float k = float(std::max(blockTotalX, blockTotalY)) / 9.0f;
      engine::Vector3 s = blockScale->transform().localScale();
      blockScale->transform().set_localScale({s.x / k, s.y / k, s.z / k});
    }
  }
  if (blocks.empty())
    blocks.assign(size_t(blockTotalY), std::vector<Block*>(size_t(blockTotalX), nullptr));

  std::u32string board;
  if (firstCreate && haveRecord) {
    const int maxColors = int(spriteNamesValue.size());
    int colors = Decimal(Field(*table, n, Offset::BlockColorTotal), "BlockColorTotal");
    if (colors < 1 || colors > maxColors) {
      Debug::LogError("BlockColorTotal " + std::to_string(colors) + " clamped to 1.." +
                      std::to_string(maxColors));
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
    if (clearBlockExistMax < 1 &&
        (clearBlockATotal > 0 || clearBlockBTotal > 0 || clearBlockCTotal > 0))
      clearBlockExistMax = 1;
    cloverCurrent = cloverNeed = enemyTotal = flowerCurrent = flowerNeed = ribbonTotal = 0;
    const bool special = (StageData::tryFlag && StageData::tryFlag()) ||
                         (StageData::createFlag && StageData::createFlag());
    if (!special) {
      tutorialIndex = StageData::InitTutorialStageData(n);
      tutorialNextColor =
          StageData::GetTutorialStageData(tutorialIndex).value_or(std::vector<int>{});
    }
    board = engine::utf8::Decode(Field(*table, n, Offset::Blocks));
    const size_t cells = size_t(blockTotalX) * size_t(blockTotalY);
    if (board.size() != cells)
      Debug::LogError("board string has " + std::to_string(board.size()) + " cells, not " +
                      std::to_string(cells));
    board.resize(cells, U'0');
  }

  reachBlockList.clear();
  reachColorList.clear();
  colorList.clear();
  for (int k = 0; k < blockColorTotal; ++k) colorList.push_back(k);

  dealColors_.assign(size_t(blockTotalX) * size_t(blockTotalY), kNoDealColor);
  // A re-deal without a layout changes no kind: which places swap and take
  // part in runs is read once.
  dealFlags_.clear();
  if (!firstCreate && tutorialIndex == -1) {
    dealFlags_.assign(size_t(blockTotalX) * size_t(blockTotalY), 0);
    for (int r = 0; r < blockTotalY; ++r)
      for (int c = 0; c < blockTotalX; ++c)
        if (const Block* b = blocks[size_t(r)][size_t(c)]) {
          uint8_t& f = dealFlags_[size_t(r) * size_t(blockTotalX) + size_t(c)];
          f = uint8_t((CheckswapPossible(c, r) ? kDealSwaps : 0) |
                      (b->attribute().sameCheckFlag ? kDealTakesPart : 0));
        }
  }
  for (int r = 0; r < blockTotalY; ++r) {
    for (int c = 0; c < blockTotalX; ++c) {
      Block*& slot = blocks[size_t(r)][size_t(c)];
      if (!slot) {
        engine::GameObject* go =
            engine::Instantiate(blockBase->gameObject(), blockBase->transform().parent());
        go->set_name("Block" + std::to_string(r) + "_" + std::to_string(c));
        slot = go->GetComponent<Block>();
        slot->blockManager = this;
      }
      Block* cell = slot;
      const float x = (float(c) - float(blockTotalX - 1) / 2) * blockOffsetX;
      const float y = -(float(r) - float(blockTotalY - 1) / 2) * blockOffsetY;
      cell->transform().set_localPosition({x, y, cell->transform().localPosition().z});
      cell->transform().set_localScale(blockBase->transform().localScale());
      if (cell->sprite) cell->sprite->transform().set_localEulerAngles({0, 0, 0});
      cell->releaseFlag = false;
      cell->set_status(Block::Status::Wait);
      cell->indexX = c;
      cell->indexY = r;
      cell->set_blockPos({0, 0, 0});
      if (firstCreate) cell->SetType(int(Type::Normal), true, true);
      DealColor(cell, r, c);
      if (!board.empty()) {
        ApplyCellCode(cell, board[size_t(c + r * blockTotalX)]);
        if (cell->attribute().enemyFlag) enemyTotal += 1;
      }
      dealColors_[size_t(r) * size_t(blockTotalX) + size_t(c)] =
          cell->attribute().spriteNames.size() >= 4 ? cell->blockColor : kNoDealColor;
      // The tiles keep their pictures from the first construction on.
      if (firstCreate && cell->background)
        if (auto* t = cell->background->transform().Find("Background"))
          if (auto* tile = t->gameObject()->GetComponent<engine::ui::SpriteWidget>())
            tile->set_spriteName((r + c) % 2 ? "bg_block_2" : "bg_block");
    }
  }
  blockBase->gameObject()->SetActive(false);
  PlaceStartBoosters();
  if (firstCreate) {
    SetLineSprite();
    SetLockDoorFinish();
  }
  firstCreate = false;
  SetReach();
}

void BlockManager::DealColor(Block* cell, int r, int c) {
  const int R = blockReleaseCount;
  // The pool's storage is kept from cell to cell.
  static thread_local std::vector<int> pool;
  pool.assign(colorList.begin(), colorList.end());
  const size_t draws = pool.size();
  // Cells left and above are dealt: their colours as the row and column
  // tests see them, from the deal's own record of them.
  auto sameColourAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < blockTotalX && y < blockTotalY &&
           dealColors_[size_t(y) * size_t(blockTotalX) + size_t(x)] == cell->blockColor;
  };
  auto flagsAt = [&](int x, int y) -> int {
    if (x < 0 || y < 0 || x >= blockTotalX || y >= blockTotalY) return 0;
    return dealFlags_[size_t(y) * size_t(blockTotalX) + size_t(x)];
  };
  auto swaps = [&](int x, int y) {
    return dealFlags_.empty() ? CheckswapPossible(x, y) : (flagsAt(x, y) & kDealSwaps) != 0;
  };
  auto reach = [&](int color, int x, int y) {
    if (dealFlags_.empty()) return CheckSameCheckAndSwapPossibleBlockAdd(color, x, y);
    if ((flagsAt(x, y) & (kDealSwaps | kDealTakesPart)) == (kDealSwaps | kDealTakesPart))
      ListReach(blocks[size_t(y)][size_t(x)], color);
  };
  // Without a layout the draws only set the colour value; the picture
  // follows once, for the colour that stays.
  bool drawn = false;
  struct Paint {
    Block* cell;
    const bool* drawn;
    ~Paint() {
      if (*drawn) cell->ChangeBlockColor(cell->blockColor);
    }
  } paint{cell, &drawn};
  for (size_t draw = 0; draw < draws; ++draw) {
    const size_t at = size_t(engine::Random::Range(0, int(pool.size())));
    const int k = pool[at];
    pool.erase(pool.begin() + std::ptrdiff_t(at));
    if (draw == 0 || tutorialIndex != -1) {
      const auto& a = cell->attribute();
      if (a.spriteNames.size() < 4 || a.onlyColor != -1) return;
    }
    if (tutorialIndex == -1) {
      cell->blockColor = k;
      drawn = true;
    } else {
      const auto& layout = StageData::tutorialStageData[size_t(tutorialIndex)].FirstColor;
      const size_t i = size_t(c + r * blockTotalX);
      const int v = i < layout.size() ? layout[i] : k;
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
    sideReachBlockLeft = nullptr;
    lengthReachBlockUp = nullptr;
    sideReachBlockRight = cell;
    lengthReachBlockDown = cell;
    if (R < 2) return;
    bool reject = false;
    // The row to the left, then the column above.
    for (int axis = 0; axis < 2 && !reject; ++axis) {
      int m = 0;
      Block* farthest = nullptr;
      for (int step = 1;; ++step) {
        const int bx = axis == 0 ? c - step : c, by = axis == 0 ? r : r - step;
        if (!sameColourAt(bx, by)) break;
        ++m;
        if (m >= R - 1) {
          reject = true;
          break;
        }
        if (m == R - 2) farthest = blocks[size_t(by)][size_t(bx)];
      }
      if (reject) break;
      (axis == 0 ? sideReachBlockLeft : lengthReachBlockUp) = farthest;
      if (m == R - 3) {
        const int gx = axis == 0 ? c - m - 1 : c, gy = axis == 0 ? r : r - m - 1;
        const int bx = axis == 0 ? c - m - 2 : c, by = axis == 0 ? r : r - m - 2;
        Block* G = cell->GetBlock(gx, gy);
        if (G && G->attribute().swapPossible && G->swapPossibleCustom && sameColourAt(bx, by)) {
          if (axis == 0) {
            reach(k, gx, r + 1);
            reach(k, gx, r - 1);
          } else {
            reach(k, c + 1, gy);
            reach(k, c - 1, gy);
          }
        }
      }
    }
    if (reject) continue;
    const int x = c, y = r;
    if (Block* A = sideReachBlockLeft) {
      if (swaps(A->indexX - 1, A->indexY)) {
        reach(k, A->indexX - 2, A->indexY);
        reach(k, A->indexX - 1, A->indexY + 1);
        reach(k, A->indexX - 1, A->indexY - 1);
      }
      if (swaps(x + 1, y)) {
        reach(k, x + 2, y);
        reach(k, x + 1, y + 1);
        reach(k, x + 1, y - 1);
      }
    }
    if (Block* U = lengthReachBlockUp) {
      if (swaps(U->indexX, U->indexY - 1)) {
        reach(k, U->indexX, U->indexY - 2);
        reach(k, U->indexX - 1, U->indexY - 1);
        reach(k, U->indexX + 1, U->indexY - 1);
      }
      if (swaps(x, y + 1)) {
        reach(k, x, y + 2);
        reach(k, x - 1, y + 1);
        reach(k, x + 1, y + 1);
      }
    }
    return;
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
    const bool stocked = kind == Type::AddTime || kind == Type::Slow ||
                         kind == Type::SameColorRelease || kind == Type::Bomb ||
                         kind == Type::CrossRelease;
    int* have = record ? stock(*record, kind) : nullptr;
    // A booster neither in stock nor paid never reaches the board.
    if (stocked && (!have || *have <= 0)) {
      Debug::LogError("start booster " + std::to_string(int(kind)) + " without stock dropped");
      continue;
    }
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
    for (int tries = 0; tries < 1000; ++tries) {
      const int c = engine::Random::Range(0, blockTotalX);
      const int r = engine::Random::Range(0, blockTotalY);
      Block* cell = blocks[size_t(r)][size_t(c)];
      if (!cell || cell->type != int(Type::Normal) || cell->rebornLockFlag) continue;
      cell->SetType(int(kind), true, true);
      if (have) *have -= 1;
      if (record) record->itemUseTotal += 1;
      break;
    }
  }
  startCreateBlocks.clear();
}
