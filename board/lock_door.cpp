// Lock doors: the frozen fields built at construction, merged where they
// touch, and opened by a key swapped onto a door cell or by the score.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/block_manager.h"
#include "board/board_parts.h"
#include "engine/core/game_object.h"

// Builds the frozen fields of lock doors from shape tables and opens them again.
// CreateLockDoorField turns a door's shape into cells and pictures, SetLockDoorFinish merges the
// doors that touch and freezes what is left, and BreakDoor thaws and removes the doors that a key
// or a score opens. They share doorBlockAll, which counts the doors holding each door cell; a cell
// is released when its count falls below 1. The tables are indexed by fieldType, so their order
// must follow its values.
const std::vector<std::vector<std::vector<int>>> LockDoor::fieldList{
    {{1, 1}, {1, 1}},                   // Square2
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},  // Square3
    {{0, 1, 0}, {1, 1, 1}, {0, 1, 0}},  // Cross3
    {{1, 0, 1, 0, 1},
     {0, 1, 1, 1, 0},
     {1, 1, 1, 1, 1},
     {0, 1, 1, 1, 0},
     {1, 0, 1, 0, 1}},  // Cross4
};

namespace {
bool Holds(const std::vector<Block*>& list, const Block* b) {
  return std::find(list.begin(), list.end(), b) != list.end();
}

std::vector<Block*> FieldCells(const LockDoor* door) {
  std::vector<Block*> all = door->effectBlockList;
  all.insert(all.end(), door->doorBlockList.begin(), door->doorBlockList.end());
  return all;
}
}  // namespace

void BlockManager::CreateLockDoorField(LockDoor* lockDoor) {
  if (!lockDoor || !lockDoor->startBlock) return;
  const size_t shape = size_t(lockDoor->fieldType);
  if (shape >= LockDoor::fieldList.size()) return;
  const auto& rows = LockDoor::fieldList[shape];
  engine::ui::SpriteWidget* base = lockDoor->lockFieldSpriteBase;
  const float z = lockDoorBase ? lockDoorBase->transform().localPosition().z : 0;
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) {
      // Row i goes down and column j goes right from the start cell, which is the shape's top-left
      // corner even where the table has 0 there. Cross3 started at column 2, row 3 takes (3, 3),
      // (2, 4), (3, 4), (4, 4) and (3, 5).
      if (rows[i][j] != 1) continue;
      const int row = lockDoor->startBlock->indexY + int(i);
      const int col = lockDoor->startBlock->indexX + int(j);
      Block* cell = lockDoor->startBlock->GetBlock(col, row);
      if (!cell) continue;  // past the board's edge
      if (base) {
        base->gameObject()->SetActive(true);
        auto* pic = engine::Instantiate(base, &lockDoor->transform());
        if (lockDoor->lockType == LockDoor::LockType::Score)
          pic->set_spriteName(scoreLockDoorSpriteName);
        pic->transform().set_localScale({1, 1, 1});
        pic->transform().set_localPosition({blockOffsetX * float(j), -blockOffsetY * float(i), z});
        // The name is the place on the board, such as 3_2 for row 3, column 2, so that
        // RemoveContainsName can find two pictures of one cell after a merge.
        pic->gameObject()->set_name(std::to_string(row) + "_" + std::to_string(col));
        lockDoor->lockFieldSpriteList.push_back(pic);
        base->gameObject()->SetActive(false);
      }
      if (cell->type != +Type::LockDoor) {
        lockDoor->effectBlockList.push_back(cell);
        continue;
      }
      lockDoor->doorBlockList.push_back(cell);
      auto entry = std::find_if(doorBlockAll.begin(), doorBlockAll.end(),
                                [cell](const DoorBlock& d) { return d.block == cell; });
      // A door cell that two fields cover ends with refNum 2, one from each door.
      if (entry != doorBlockAll.end())
        entry->refNum += 1;
      else
        doorBlockAll.push_back({cell, 1});
    }
}

bool BlockManager::CheckNeighborBlock(const std::vector<Block*>& blockListA,
                                      const std::vector<Block*>& blockListB) {
  for (const Block* a : blockListA) {
    if (!a) continue;
    for (const Block* b : blockListB) {
      if (!b) continue;
      // A distance of 1 across, down or diagonally counts as touching. The same cell in both lists
      // gives 0 and 0, which is no match by itself.
      const int dx = std::abs(a->indexX - b->indexX), dy = std::abs(a->indexY - b->indexY);
      if (dx + dy == 1 || (dx == 1 && dy == 1)) return true;
    }
  }
  return false;
}

void BlockManager::CheckSpriteListParent(engine::Transform* parent,
                                         const std::vector<engine::ui::SpriteWidget*>& list) {
  for (auto* s : list)
    if (s) s->transform().SetParent(parent, true);
}

// Keeps the first picture of each name and hides the later ones, which stay in the list.
std::vector<engine::ui::SpriteWidget*>& BlockManager::RemoveContainsName(
    std::vector<engine::ui::SpriteWidget*>& spriteList) {
  for (size_t i = spriteList.size(); i-- > 0;) {
    auto* s = spriteList[i];
    if (!s) continue;
    for (size_t k = 0; k < i; ++k)
      if (spriteList[k] && spriteList[k]->gameObject()->name() == s->gameObject()->name()) {
        s->gameObject()->SetActive(false);
        break;
      }
  }
  return spriteList;
}

void BlockManager::SetLockDoorFinish() {
  for (LockDoor* door : lockDoorList) CreateLockDoorField(door);
  // Each door from the last merges into the nearest earlier door it touches.
  for (size_t a = lockDoorList.size(); a-- > 0;) {
    // Going from the last door lets merges chain: if door 2 touches 1 and 1 touches 0, door 2 goes
    // into 1, and door 1 then carries those cells into 0. The surviving door keeps its own
    // lockType and needScore.
    LockDoor* A = lockDoorList[a];
    if (!A) continue;
    const std::vector<Block*> LA = FieldCells(A);
    for (size_t b = a; b-- > 0;) {
      LockDoor* B = lockDoorList[b];
      if (!B || !CheckNeighborBlock(LA, FieldCells(B))) continue;
      // A door cell both doors count is counted once from now on, so that
      // opening the merged door opens it.
      for (Block* cell : A->doorBlockList) {
        // This has to run before the lists are joined below, or every door cell of A would be
        // found in B. A cell in both goes from refNum 2 to 1, and the one opening of the merged
        // door brings it to 0.
        if (!Holds(B->doorBlockList, cell)) continue;
        for (size_t k = doorBlockAll.size(); k-- > 0;)
          if (doorBlockAll[k].block == cell) {
            doorBlockAll[k].refNum -= 1;
            break;
          }
      }
      AddRangeNoContains(B->effectBlockList, A->effectBlockList);
      AddRangeNoContains(B->doorBlockList, A->doorBlockList);
      AddRangeNoContains(B->lockFieldSpriteList, A->lockFieldSpriteList);
      // The pictures were made under A's transform, so they move to B before A's object is
      // destroyed.
      CheckSpriteListParent(&B->transform(), B->lockFieldSpriteList);
      RemoveContainsName(B->lockFieldSpriteList);
      engine::Destroy(A->gameObject());
      lockDoorList.erase(lockDoorList.begin() + std::ptrdiff_t(a));
      break;
    }
  }
  for (LockDoor* door : lockDoorList) ChangeLockDoorFlag(door, true);
}

void BlockManager::ChangeLockDoorFlag(LockDoor* lockDoor, bool lockFlag) {
  if (!lockDoor) return;
  for (Block* cell : lockDoor->effectBlockList) {
    if (!cell) continue;
    cell->catchForgive = cell->swapPossibleCustom = cell->fallFlagCustom = !lockFlag;
    cell->releasePossibleStop = cell->sideReleaseFlagStop = cell->sameCheckFlagStop = lockFlag;
  }
  ChangeLockDoorBlock(lockDoor, lockFlag);
}

void BlockManager::ChangeLockDoorBlock(LockDoor* lockDoor, bool lockFlag) {
  if (!lockDoor) return;
  for (Block* cell : lockDoor->doorBlockList) {
    if (!cell) continue;
    // Freezing sets the plate and leaves refNum alone, so it can be repeated on a door that is
    // already frozen, as BreakDoor does.
    if (lockFlag) {
      cell->SetLockDoorSprite(lockDoorSpriteName);
      continue;
    }
    for (size_t k = doorBlockAll.size(); k-- > 0;) {
      if (doorBlockAll[k].block != cell) continue;
      if (--doorBlockAll[k].refNum < 1) {
        doorBlockAll.erase(doorBlockAll.begin() + std::ptrdiff_t(k));
        cell->SetLockDoorSprite("");
        cell->ReleaseTweenStart(false, true);
      }
      break;
    }
  }
}

void BlockManager::BreakDoor(Block* keyBlock, int score, int lockType) {
  bool opened = false;
  for (size_t i = lockDoorList.size(); i-- > 0;) {
    LockDoor* door = lockDoorList[i];
    // The type is matched first, so the score of 0 that comes with a key does not open a score
    // door.
    if (!door || int(door->lockType) != lockType) continue;
    const bool opens = door->lockType == LockDoor::LockType::Score
                           ? score >= door->needScore
                           : keyBlock && Holds(door->doorBlockList, keyBlock);
    if (!opens) continue;
    ChangeLockDoorFlag(door, false);
    door->gameObject()->SetActive(false);
    lockDoorList.erase(lockDoorList.begin() + std::ptrdiff_t(i));
    opened = true;
  }
  // Cells shared with an opened field stay frozen.
  if (opened)
    for (LockDoor* door : lockDoorList) ChangeLockDoorFlag(door, true);
}

// ---- the cell's side

void Block::SetLockDoorSprite(const std::string& spriteName) {
  lockDoorFlag = !spriteName.empty();
  if (!plateSprite) return;
  if (spriteName.empty()) {
    plateSprite->gameObject()->SetActive(false);
    return;
  }
  plateSprite->gameObject()->SetActive(true);
  plateSprite->set_spriteName(spriteName);
  plateSprite->color = engine::Color::white();
}

void Block::LockDoorExchange() {
  using T = BlockManager::Type;
  if (!swapBlock || !swapSuccess) return;
  const bool doorHere = type == +T::LockDoor && swapBlock->type == +T::LockDoorKey;
  const bool keyHere = type == +T::LockDoorKey && swapBlock->type == +T::LockDoor;
  if (!doorHere && !keyHere) return;
  // BreakDoor looks for this cell among the door cells, so it is given the one that now holds the
  // key, whichever side runs this. It releases the door cells whose count runs out; the release
  // below is for this cell itself.
  blockManager->BreakDoor(doorHere ? swapBlock : this, 0, int(LockDoor::LockType::Key));
  ReleaseTweenStart(false, true);
}
