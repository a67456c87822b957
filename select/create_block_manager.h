#pragma once
// The stage editor's grid: 11 rows of 9 cells, of which rows 1 to 9 are
// editable cells cloned from a template; rows 0 and 10 are the walls above
// and below and have no cell.
//
//   manager->blockBase = templateCell;
//   manager->StartCreate();                 // from the try-play record
//   manager->blocks[9][4]->ChangeBubbleColor(CreateBlock::kIngredientMode);
//   manager->CheckClearBlock();             // true: it cannot fall out

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "select/create_block.h"

class CreateBlockManager : public engine::Behaviour {
 public:
  static constexpr int kFirstRow = 1;
  static constexpr int kLastRow = 9;

  std::vector<std::vector<engine::Ref<CreateBlock>>> blocks;  // [row][column]
  engine::Ref<CreateBlock> blockBase;
  float bubbleOffsetX = 52;
  float bubbleOffsetY = 52;
  int numX = 9;
  int numY = 11;

  // Builds the grid from the try-play record's board: the editor's trial
  // flags set, the desktop paced to 60 frames, the goal counters from zero.
  // A code the palette lacks, or a board too short to reach a cell, leaves
  // that cell as the template shows it. Nothing without a template.
  void StartCreate();
  // Every editable cell plain, the goal counters 0.
  void Clear();
  // The mode of the palette's code `data` for the cell at row i, column j;
  // nothing for another code.
  void SetOtherBlock(std::string_view data, int i, int j);
  // Whether an ingredient has no cell to fall into: only walls below it
  // down to the bottom row, or none at all.
  bool CheckClearBlock() const;
  // The cell at (row, column); nullptr outside the editable rows or where
  // none was made.
  CreateBlock* Cell(int row, int column) const;

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
