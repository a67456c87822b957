#pragma once
// Board tests that need exact kinds and colours: a built board repainted
// from rows of tokens. A token is an optional kind letter and an optional
// colour digit ("3" a plain block of colour 3, "B2" a colour-2 bomb, "S" a
// stone). Cells the rows leave out get colour (x + 2y) mod 5, which has no
// run and no move.
//
//   Paint(b, {"0 0 1 0", "R . . X3"});   // "." keeps the canvas colour

#include <sstream>
#include <string>
#include <vector>

#include "board/block_manager.h"

inline BlockManager::Type PaintKind(char c) {
  using T = BlockManager::Type;
  switch (c) {
    case 'B':
      return T::Bomb;
    case 'X':
      return T::LineXRelease;
    case 'Y':
      return T::LineYRelease;
    case 'C':
      return T::CrossRelease;
    case 'R':
      return T::SameColorRelease;
    case 'P':
      return T::PlusRelease;
    case 'Q':
      return T::RandomRelease;
    case 'S':
      return T::Stone;
    case 'H':
      return T::Hinder;
    case 'L':
      return T::Lock;
    case 'K':
      return T::Slow;
    case 'A':
      return T::AddTime;
    case '#':
      return T::Wall;
    default:
      return T::Normal;
  }
}

inline int CanvasColor(int x, int y) {
  return (x + 2 * y) % 5;
}

inline void Paint(BlockManager* b, const std::vector<std::string>& rows) {
  for (int y = 0; y < b->blockTotalY; ++y)
    for (int x = 0; x < b->blockTotalX; ++x) {
      Block* cell = b->blocks[size_t(y)][size_t(x)];
      cell->SetType(int(BlockManager::Type::Normal), true, true);
      cell->ChangeBlockColor(CanvasColor(x, y));
    }
  for (size_t y = 0; y < rows.size(); ++y) {
    std::istringstream in(rows[y]);
    std::string token;
    for (int x = 0; in >> token && x < b->blockTotalX; ++x) {
      Block* cell = b->blocks[y][size_t(x)];
      if (token == ".") continue;
      const bool lead = !token.empty() && !(token[0] >= '0' && token[0] <= '9');
      if (lead) cell->SetType(int(PaintKind(token[0])), true, true);
      const std::string digits = lead ? token.substr(1) : token;
      if (!digits.empty()) cell->ChangeBlockColor(digits[0] - '0');
    }
  }
}
