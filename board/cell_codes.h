#pragma once
// The cell codes of a stage record's board string: one character per cell.
// Each code names what it does to the cell after its colour is dealt, in
// this order: pre-step (colour, reborn lock, loop plate, lock bar), plate,
// kind, extra (lines, rings, holes, doors, clovers, seeds), counters.

#include <optional>

#include "board/block_manager.h"

struct CellCode {
  enum class Pre { None, Colour, RebornLock, LoopPlate, LockBarX, LockBarY };
  enum class Extra {
    None,
    Line,
    Square,
    BlackHole,
    KeyDoor,
    ScoreDoor,
    Clover,
    ColorSeed,
  };
  enum Count : unsigned {
    kNoCount = 0,
    kIngredient = 1,
    kBoss = 2,
    kRibbon = 4,
    kFlowerNeed = 8,
    kFlowerCurrent = 16,
  };

  char32_t code;
  Pre pre = Pre::None;
  int preValue = 0;  // colour for Colour
  int plate = 0;     // layers; 1 or more adds one to plateTotal
  int kind = -1;     // -1: the kind stays
  Extra extra = Extra::None;
  // Line, Square: moveX and move; BlackHole: holes, kind and picture;
  // doors: shape and score; Clover: leaves.
  bool moveX = false;
  int value = 0;
  int value2 = 0;
  const char* text = "";
  unsigned counters = kNoCount;
};

// The code's row; none for a character that is not a code.
const CellCode* FindCellCode(char32_t code);
// Every row, in table order (89 codes).
const CellCode* CellCodesBegin();
const CellCode* CellCodesEnd();
