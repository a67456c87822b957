/*
 * Fills the editor's grid from the stage text of the try-play record and answers questions about
 * the cells. StartCreate clones the template for each missing cell, places it and hands its board
 * code to the cell as a mode; the cells themselves keep the shared goal counters. Lookups by row
 * and column go through Cell, which gives null instead of reading outside the grid, so the other
 * methods can run before StartCreate has made any cells.
 */
#include "select/create_block_manager.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "framework/debug.h"
#include "play/stage_mode_manager.h"
#include "stages/stage_data.h"

void CreateBlockManager::StartCreate() {
  StageModeManager::CreateFlag = false;
  StageModeManager::TryFlag = true;
  engine::Application::set_targetFrameRate(60);
  CreateBlock::clearPanelNum() = 0;
  CreateBlock::clearBlockNum() = 0;
  CreateBlock::clearFlowerNum() = 0;
  CreateBlock* base = blockBase.get();
  if (!base) {
    Debug::LogError("CreateBlockManager: no template cell");
    return;
  }
  // Resizing keeps cells made by an earlier call, and the test for an empty slot below then reuses
  // them instead of cloning again.
  blocks.resize(static_cast<size_t>(numY));
  for (auto& row : blocks) row.resize(static_cast<size_t>(numX));

  // Decoded to code points so that one index is one cell; "種" takes several bytes and would shift
  // every cell after it in the raw text.
  const std::u32string board = engine::utf8::Decode(
      StageData::Field(StageData::TryStageData, 0, StageData::DataOffset::Blocks));
  engine::Transform& t = base->transform();
  const engine::Vector3 origin = t.localPosition();
  for (int i = kFirstRow; i <= kLastRow && i < numY; ++i) {
    for (int j = 0; j < numX; ++j) {
      auto& slot = blocks[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (!slot) {
        // Switched on explicitly, because the template is hidden at the end of this method and a
        // later clone of it would start hidden too.
        CreateBlock* cell = engine::Instantiate(base, t.parent());
        cell->gameObject()->SetActive(true);
        slot = cell;
      }
      CreateBlock* cell = slot.get();
      engine::Transform& ct = cell->transform();
      // Row 1, column 0 lies on the template itself. With the default offset of 52, row 3, column
      // 2 lies 104 to the right of it and 104 below.
      ct.set_localPosition({origin.x + bubbleOffsetX * static_cast<float>(j),
                            origin.y - bubbleOffsetY * static_cast<float>(i - 1), origin.z});
      ct.set_localScale(t.localScale());
      if (cell->sprite) cell->sprite->transform().set_localEulerAngles({0, 0, 0});
      cell->indexX = j;
      cell->indexY = i;
      cell->gameObject()->set_name("Bubble" + std::to_string(i) + "_" + std::to_string(j));
      // The board text includes the wall row above, so with 9 columns row 1 starts at index 9 and
      // the last editable cell is 9*9+8 = 89.
      const size_t at = static_cast<size_t>(numX * i + j);
      if (at >= board.size()) continue;  // only a board the check never let in
      const char32_t code = board[at];
      // The digits 0 to 8 are also the numbers of their modes; other codes are looked up in the
      // table.
      if (code >= U'0' && code <= U'8') {
        cell->ChangeBubbleColor(static_cast<int>(code - U'0'));
      } else {
        std::string text;
        engine::utf8::Append(text, code);
        SetOtherBlock(text, i, j);
      }
    }
  }
  base->gameObject()->SetActive(false);
}

void CreateBlockManager::Clear() {
  for (int i = kFirstRow; i <= kLastRow; ++i)
    for (int j = 0; j < numX; ++j)
      if (CreateBlock* cell = Cell(i, j)) cell->ChangeBubbleColor(CreateBlock::kPlainMode);
  // Zeroed after the loop, as making the cells plain moves the counters too.
  CreateBlock::clearPanelNum() = 0;
  CreateBlock::clearBlockNum() = 0;
  CreateBlock::clearFlowerNum() = 0;
}

void CreateBlockManager::SetOtherBlock(std::string_view data, int i, int j) {
  CreateBlock* cell = Cell(i, j);
  const std::optional<int> mode = CreateBlock::ModeOfCode(data);
  if (!cell || !mode) return;
  cell->ChangeBubbleColor(*mode);
}

bool CreateBlockManager::CheckClearBlock() const {
  for (int i = kFirstRow; i <= kLastRow; ++i) {
    for (int j = 0; j < numX; ++j) {
      const CreateBlock* cell = Cell(i, j);
      if (!cell || cell->blockmode != CreateBlock::kIngredientMode) continue;
      // Walks down through walls from the ingredient. With one in row 7 and walls in rows 8 and 9,
      // below reaches 10 and the answer is true; a plain cell in row 8 stops it there. In row 9
      // the loop does not run and below is already 10.
      int below = i + 1;
      for (; below <= kLastRow; ++below) {
        const CreateBlock* under = Cell(below, j);
        if (!under || under->blockmode != CreateBlock::kWallMode) break;
      }
      if (below > kLastRow) return true;
    }
  }
  return false;
}

CreateBlock* CreateBlockManager::Cell(int row, int column) const {
  if (row < kFirstRow || row > kLastRow || row >= static_cast<int>(blocks.size())) return nullptr;
  const auto& cells = blocks[static_cast<size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<size_t>(column)].get();
}

void CreateBlockManager::OnCloned(const engine::CloneMap& map) {
  blockBase = map.Map(blockBase);
  for (auto& row : blocks)
    for (auto& cell : row) cell = map.Map(cell);
}

const engine::MethodTable* CreateBlockManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("Clear", &CreateBlockManager::Clear),
                                engine::Method("StartCreate", &CreateBlockManager::StartCreate)});
  return &table;
}
