/*
 * A constant table maps board characters to rows of plain data, and ApplyCellCode carries out one
 * row on one cell. A field left at its default makes its step do nothing, so a new code usually
 * needs a row and no new branch. The steps also raise the manager's totals, so applying a code
 * twice to the same cell would count its plates, ingredients or flowers twice.
 */
#include "board/cell_codes.h"

#include <array>

#include "board/board_parts.h"
#include "engine/core/random.h"

namespace {

using T = BlockManager::Type;
using P = CellCode::Pre;
using E = CellCode::Extra;
// Lets enum kinds sit in the int field kind, where -1 has to remain free to mean no change.
constexpr int k(T t) {
  return static_cast<int>(t);
}
using F = LockDoor::FieldType;

// clang-format off
const CellCode kCodes[] = {
    {U'0'}, {U'1', P::None, 0, 1}, {U'2', P::None, 0, 2},
    {U'3', P::None, 0, 0, k(T::Hinder)}, {U'4', P::None, 0, 1, k(T::Hinder)}, {U'5', P::None, 0, 2, k(T::Hinder)},
    {U'6', P::None, 0, 0, k(T::Lock)}, {U'7', P::None, 0, 1, k(T::Lock)}, {U'8', P::None, 0, 2, k(T::Lock)},
    {U'd', P::None, 0, 0, k(T::Hinder2)}, {U'e', P::None, 0, 1, k(T::Hinder2)}, {U'f', P::None, 0, 2, k(T::Hinder2)},
    {U'a', P::Colour, 0, 0, k(T::Clear), E::None, false, 0, 0, "", CellCode::kIngredient},
    {U'b', P::Colour, 1, 0, k(T::Clear), E::None, false, 0, 0, "", CellCode::kIngredient},
    {U'c', P::Colour, 2, 0, k(T::Clear), E::None, false, 0, 0, "", CellCode::kIngredient},
    {U'g', P::None, 0, 0, k(T::Wall)}, {U'h', P::None, 0, 0, k(T::SameColorReleaseBox)},
    {U'i', P::None, 0, 0, k(T::Enemy1)}, {U'j', P::None, 0, 0, k(T::RandomBox)},
    {U'k', P::None, 0, 0, k(T::Slow)}, {U'l', P::None, 0, 0, k(T::SpecialBlockToHinder)},
    {U'm', P::None, 0, 0, k(T::AutoColorChangeBlock)}, {U'n', P::None, 0, 0, k(T::Enemy2)},
    {U'o', P::None, 0, 0, k(T::Enemy1_Boss), E::None, false, 0, 0, "", CellCode::kBoss},
    {U'p', P::None, 0, 0, k(T::Enemy2_Boss), E::None, false, 0, 0, "", CellCode::kBoss},
    {U'q', P::None, 0, 0, 'q' - 85}, {U'r', P::None, 0, 0, 'r' - 85}, {U's', P::None, 0, 0, 's' - 85},
    {U't', P::None, 0, 0, 't' - 85}, {U'u', P::None, 0, 0, 'u' - 85}, {U'v', P::None, 0, 0, 'v' - 85},
    {U'w', P::None, 0, 0, 'w' - 85},
    {U'x', P::LockBarX}, {U'y', P::LockBarY},
    {U'z', P::None, 0, 0, k(T::EatBlock)}, {U' ', P::None, 0, 0, k(T::Empty)},
    {U'!', P::None, 0, 0, k(T::RestTouchTimeBomb3)}, {U'#', P::None, 0, 0, k(T::RestTouchTimeBomb5)},
    {U'$', P::None, 0, 0, k(T::RestTouchTimeBomb7)}, {U'%', P::None, 0, 0, k(T::EatCreateBlock)},
    {U'&', P::None, 0, 0, k(T::RandomRelease)}, {U'*', P::None, 0, 0, k(T::Hide)},
    {U'=', P::RebornLock}, {U'(', P::RebornLock, 0, 1}, {U'[', P::RebornLock, 0, 2},
    {U'←', P::None, 0, 0, -1, E::Line, true, 1}, {U'↑', P::None, 0, 0, -1, E::Line, false, 1},
    {U'→', P::None, 0, 0, -1, E::Line, true, -1}, {U'↓', P::None, 0, 0, -1, E::Line, false, -1},
    {U'■', P::None, 0, 0, -1, E::Square, true, 1}, {U'□', P::None, 0, 0, -1, E::Square, false, 1},
    {U'◆', P::None, 0, 0, -1, E::Square, true, 2}, {U'◇', P::None, 0, 0, -1, E::Square, false, 2},
    {U'▲', P::None, 0, 0, -1, E::Square, true, 3}, {U'△', P::None, 0, 0, -1, E::Square, false, 3},
    {U'▼', P::None, 0, 0, -1, E::Square, true, 4}, {U'▽', P::None, 0, 0, -1, E::Square, false, 4},
    {U'①', P::None, 0, 0, -1, E::BlackHole, false, 1, k(T::EatBlock), "block_33_2"},
    {U'②', P::None, 0, 0, -1, E::BlackHole, false, 2, k(T::EatBlock), "block_33_2"},
    {U'③', P::None, 0, 0, -1, E::BlackHole, false, 3, k(T::Normal), "block_33_1"},
    {U'④', P::None, 0, 0, -1, E::BlackHole, false, 4, k(T::Normal), "block_33_1"},
    {U'⑤', P::None, 0, 0, -1, E::BlackHole, false, 5, k(T::Normal), "block_33_1"},
    {U'⑥', P::None, 0, 0, -1, E::BlackHole, false, 1, k(T::Hinder), "block_33_4"},
    {U'⑦', P::None, 0, 0, -1, E::BlackHole, false, 2, k(T::Hinder), "block_33_4"},
    {U'⑧', P::None, 0, 0, -1, E::BlackHole, false, 2, k(T::RestTouchTimeBomb5), "block_33_3"},
    {U'し', P::None, 0, 0, -1, E::KeyDoor, false, int(F::Square2), 0},
    {U'シ', P::None, 0, 0, -1, E::KeyDoor, false, int(F::Square3), 0},
    {U'ク', P::None, 0, 0, -1, E::KeyDoor, false, int(F::Cross3), 0},
    {U'く', P::None, 0, 0, -1, E::KeyDoor, false, int(F::Cross4), 0},
    {U'す', P::None, 0, 0, -1, E::ScoreDoor, false, int(F::Square2), 3000},
    {U'ス', P::None, 0, 0, -1, E::ScoreDoor, false, int(F::Cross4), 1500},
    {U'扉', P::None, 0, 0, k(T::LockDoor)}, {U'鍵', P::None, 0, 0, k(T::LockDoorKey)},
    {U'り', P::None, 0, 0, k(T::Ribbon1), E::None, false, 0, 0, "", CellCode::kRibbon},
    {U'リ', P::None, 0, 0, k(T::Ribbon2), E::None, false, 0, 0, "", CellCode::kRibbon},
    {U'一', P::None, 0, 0, -1, E::Clover, false, 1}, {U'二', P::None, 0, 0, -1, E::Clover, false, 2},
    {U'三', P::None, 0, 0, -1, E::Clover, false, 3}, {U'四', P::None, 0, 0, -1, E::Clover, false, 4},
    {U'回', P::LoopPlate}, {U'障', P::LoopPlate, 0, 0, k(T::Hinder)},
    {U'堅', P::LoopPlate, 0, 0, k(T::Hinder2)}, {U'鎖', P::LoopPlate, 0, 0, k(T::Lock)},
    {U'石', P::None, 0, 0, k(T::Stone)}, {U'岩', P::None, 0, 1, k(T::Stone)},
    {U'種', P::None, 0, 0, k(T::Seed), E::None, false, 0, 0, "", CellCode::kFlowerNeed},
    {U'色', P::None, 0, 0, k(T::Seed), E::ColorSeed, false, 0, 0, "", CellCode::kFlowerNeed},
    {U'芽', P::None, 0, 0, k(T::Sprout), E::None, false, 0, 0, "", CellCode::kFlowerNeed},
    {U'花', P::None, 0, 0, k(T::Flower), E::None, false, 0, 0, "",
     CellCode::kFlowerNeed | CellCode::kFlowerCurrent},
};
// clang-format on

}  // namespace

// Begin and end form a half-open range over a static array, so the pointers stay valid and nothing
// is to be freed.
const CellCode* CellCodesBegin() {
  return std::begin(kCodes);
}
const CellCode* CellCodesEnd() {
  return std::end(kCodes);
}

// A linear scan that returns the first match, so a second row with the same character would never
// be reached.
const CellCode* FindCellCode(char32_t code) {
  for (const CellCode& c : kCodes)
    if (c.code == code) return &c;
  return nullptr;
}

// The cell must not be null. For '4' there is no pre-step, the plate step sets a life of 1 and
// adds 1 to plateTotal, and the kind step then turns the cell into a Hinder.
void BlockManager::ApplyCellCode(Block* cell, char32_t code) {
  const CellCode* row = FindCellCode(code);
  if (!row) return;  // not a code: the cell stays Normal
  switch (row->pre) {
    case CellCode::Pre::Colour:
      cell->ChangeBlockColor(row->preValue);
      break;
    // The lock starts with a count of 3. For '(' and '[' the plate step below then adds one or two
    // layers under the same lock.
    case CellCode::Pre::RebornLock:
      cell->rebornLockFlag = true;
      if (cell->rebornLockSprite) cell->rebornLockSprite->gameObject()->SetActive(true);
      cell->set_RebornCount(3);
      break;
    // The loop plate sets its own life of 1 and counts in loopPlateTotal. Its rows keep plate at
    // 0, so the plate step neither overwrites that life nor counts the cell in plateTotal as well.
    case CellCode::Pre::LoopPlate:
      cell->loopPlateFlag = true;
      cell->SetPlateLife(1);
      loopPlateTotal += 1;
      loopPlateExist = true;
      break;
    case CellCode::Pre::LockBarX:
      cell->set_lock2Flag(true);
      cell->set_lock2IsXFlag(true);
      break;
    case CellCode::Pre::LockBarY:
      cell->set_lock2Flag(true);
      cell->set_lock2IsXFlag(false);
      break;
    case CellCode::Pre::None:
      break;
  }
  // The total counts cells, not layers: '5' sets a life of 2 yet adds 1.
  if (row->plate > 0) {
    cell->SetPlateLife(row->plate);
    plateTotal += 1;
  }
  // ColorSeed is held back because its colour has to be chosen before SetType runs; its own case
  // below makes the call.
  if (row->kind >= 0 && row->extra != CellCode::Extra::ColorSeed)
    cell->SetType(row->kind, true, true);
  switch (row->extra) {
    // moveX picks the axis and the sign of value the direction: '←' passes true and 1, '→' true
    // and -1, '↑' false and 1.
    case CellCode::Extra::Line:
      AddLineBlock(cell, row->moveX, row->value);
      break;
    case CellCode::Extra::Square:
      AddSquareBlock(cell, row->moveX, row->value);
      break;
    // Unlike the other extras this one is not given the cell, only the row's data: '①' passes 1,
    // EatBlock and "block_33_2".
    case CellCode::Extra::BlackHole:
      SetBlackHole(row->value, row->value2, row->text);
      break;
    // Both doors share one call, with the score before the lock type and the shape last. 'す'
    // passes 3000, Score and Square2; key doors pass a score of 0.
    case CellCode::Extra::KeyDoor:
    case CellCode::Extra::ScoreDoor:
      SetLockDoor(cell, cell->indexX, cell->indexY, row->value2,
                  row->extra == CellCode::Extra::KeyDoor ? int(LockDoor::LockType::Key)
                                                         : int(LockDoor::LockType::Score),
                  row->value);
      break;
    case CellCode::Extra::Clover:
      SetClover(cell, row->value);
      break;
    case CellCode::Extra::ColorSeed:
      // Without a stage mode manager only the mode switch and the picture are skipped; the cell
      // still becomes a coloured seed.
      if (stageModeManager) {
        stageModeManager->set_ColorFlower(true);
        if (auto* s = stageModeManager->flowerSprite())
          s->set_spriteName(BoardStageController::ColorFlowerBoxFullName);
      }
      // The upper bound is exclusive, hence the + 1: with 5 colours the result is 1 to 5.
      cell->colorFlower = engine::Random::Range(1, blockColorTotal + 1);
      cell->SetType(row->kind, true, true);
      break;
    case CellCode::Extra::None:
      break;
  }
  // The counters are bits, so one row can raise several: '花' adds to flowerNeed and flowerCurrent,
  // a flower that is already grown when dealt.
  const unsigned n = row->counters;
  if (n & CellCode::kIngredient) {
    // preValue indexes these three-entry arrays. Only 'a', 'b' and 'c' carry kIngredient, with 0,
    // 1 and 2; another value would read past the end.
    int* total[] = {&clearBlockATotal, &clearBlockBTotal, &clearBlockCTotal};
    int* exist[] = {&clearBlockAExist, &clearBlockBExist, &clearBlockCExist};
    *total[row->preValue] += 1;
    *exist[row->preValue] += 1;
    clearBlockExist += 1;
  }
  if (n & CellCode::kBoss) bossFlag = true;
  if (n & CellCode::kRibbon) ribbonTotal += 1;
  if (n & CellCode::kFlowerNeed) flowerNeed += 1;
  if (n & CellCode::kFlowerCurrent) flowerCurrent += 1;
}
