// Obstacles that construction lays over cells: clovers, lock doors, moving
// lines and rings, black holes.

#include <cstdlib>
#include <string>

#include "board/block_manager.h"
#include "board/board_parts.h"
#include "board/clover.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

// Lays a clover over `block` and raises the clover goal by one. Without a template or a cell it
// returns before touching the count, so `cloverNeed` grows only for clovers that are really
// placed.
void BlockManager::SetClover(Block* block, int cloverNum) {
  if (!_cloverBase || !block) return;
  cloverNeed += 1;
  block->SetType(int(Type::Clover), true, true);
  // The clover goes beside the block's picture, under the same parent, so whatever shifts that
  // parent carries both. A cell with no sprite takes the clover directly.
  engine::Transform* parent =
      block->sprite ? block->sprite->transform().parent() : &block->transform();
  engine::GameObject* go = engine::Instantiate(_cloverBase->gameObject(), parent);
  go->SetActive(true);
  const engine::Transform& t = _cloverBase->transform();
  go->transform().set_localPosition(t.localPosition());
  go->transform().set_localScale(t.localScale());
  go->transform().set_localEulerAngles(t.localEulerAngles());
  auto* clover = go->GetComponent<Clover>();
  clover->InitClover(cloverNum, blockColorTotal, block->sprite, this, block);
  block->clover = clover;
}

// Copies the door template onto grid position (x, y) and records the door in `lockDoorList`. The
// template is active only while the copy is taken. `fieldType` and `lockType` are cast straight to
// their enums, so callers must pass values those enums define.
void BlockManager::SetLockDoor(Block* startBlock, int x, int y, int needScore, int lockType,
                               int fieldType) {
  if (!lockDoorBase) return;
  lockDoorBase->gameObject()->SetActive(true);
  const engine::Transform& t = lockDoorBase->transform();
  engine::GameObject* go = engine::Instantiate(lockDoorBase->gameObject(), t.parent());
  go->transform().set_localScale(t.localScale());
  go->transform().set_localEulerAngles(t.localEulerAngles());
  // The grid is centred on the parent's origin and y runs downwards. With 9 columns at pitch 70, x
  // = 0 gives (0 - 4) * 70 = -280; with 9 rows, y = 0 gives +280. An even count works too: 8
  // columns put x = 0 at -245.
  go->transform().set_localPosition({(float(x) - float(blockTotalX - 1) * 0.5f) * blockOffsetX,
                                     -((float(y) - float(blockTotalY - 1) * 0.5f) * blockOffsetY),
                                     t.localPosition().z});
  auto* door = go->GetComponent<LockDoor>();
  door->fieldType = LockDoor::FieldType(fieldType);
  door->x = x;
  door->y = y;
  door->needScore = needScore;
  door->lockType = LockDoor::LockType(lockType);
  door->startBlock = startBlock;
  // The row comes before the column: a key door at x 3, y 2 with no score is "LockDoor_Key_2_3_0".
  go->set_name(std::string("LockDoor_") + (lockType == 0 ? "Key" : "Score") + "_" +
               std::to_string(y) + "_" + std::to_string(x) + "_" + std::to_string(needScore));
  lockDoorList.push_back(door);
  lockDoorBase->gameObject()->SetActive(false);
}

// Tells whether a new line or ring would run into one of the other kind in `list`. Only the
// distance across the line counts, since a line spans its whole row or column: a ring of reach 1
// centred on row 4 clashes with lines in rows 3 to 5, not row 6. `moveX` is ignored for a new
// ring, `move` for a new line.
bool BlockManager::CheckSquareAndLine(const std::vector<LineBlock>& list, const Block* block,
                                      bool moveX, int move, bool square) const {
  for (const LineBlock& e : list) {
    if (square) {
      // A new ring of distance `move` around `block`, against lines.
      if (e.moveX ? std::abs(e.block->indexY - block->indexY) <= move
                  : std::abs(e.block->indexX - block->indexX) <= move)
        return true;
    } else {
      // A new line through `block`, against rings.
      if (moveX ? std::abs(e.block->indexY - block->indexY) <= e.move
                : std::abs(e.block->indexX - block->indexX) <= e.move)
        return true;
    }
  }
  return false;
}

// Adds a moving line unless its row (or column) already has one or a ring reaches into it. A
// refused line is dropped silently, so the earlier obstacle wins and the order of calls matters. A
// row line and a column line may cross.
void BlockManager::AddLineBlock(Block* block, bool moveX, int move) {
  for (const LineBlock& e : lineBlockList) {
    if (moveX && e.moveX && e.block->indexY == block->indexY) return;
    if (!moveX && !e.moveX && e.block->indexX == block->indexX) return;
  }
  if (CheckSquareAndLine(squareBlockList, block, moveX, move, false)) return;
  lineBlockList.emplace_back(block, moveX, move);
}

// Two rings collide when their centres are no further apart than the sum of their reaches on both
// axes. With reaches 1 and 1, centres 2 apart still share cells and are refused; 3 apart are
// accepted.
void BlockManager::AddSquareBlock(Block* block, bool moveX, int move) {
  for (const LineBlock& e : squareBlockList) {
    const int d = e.move + move;
    if (std::abs(e.block->indexX - block->indexX) <= d &&
        std::abs(e.block->indexY - block->indexY) <= d)
      return;
  }
  if (CheckSquareAndLine(lineBlockList, block, moveX, move, true)) return;
  squareBlockList.emplace_back(block, moveX, move);
}

void BlockManager::SetBlackHole(int num, int changeType, const std::string& spriteName) {
  if (num <= 0 || !blackHoleSpriteBase) return;
  blackHoleSpriteBase->gameObject()->SetActive(true);
  const engine::Transform& t = blackHoleSpriteBase->transform();
  const engine::Vector3 base =
      blockBase ? blockBase->transform().localPosition() : engine::Vector3{0, 0, 0};
  for (int i = 0; i < num; ++i) {
    engine::GameObject* go = engine::Instantiate(blackHoleSpriteBase->gameObject(), t.parent());
    go->transform().set_localScale(t.localScale());
    go->transform().set_localEulerAngles(t.localEulerAngles());
    // The hole lands anywhere between the template cell's position and its mirror image. Taking
    // min and max keeps the range in order whichever sign the position has: -280 gives -280 to
    // 280. Without a template cell both ranges shrink to 0.
    const float x = engine::Random::Range(std::min(base.x, -base.x), std::max(base.x, -base.x));
    const float y = engine::Random::Range(std::min(base.y, -base.y), std::max(base.y, -base.y));
    go->transform().set_localPosition({x, y, t.localPosition().z});
    auto* hole = go->GetComponent<BlackHole>();
    hole->changeType = changeType;
    if (hole->sprite) hole->sprite->set_spriteName(spriteName);
    blackHoleList.push_back(hole);
  }
  blackHoleSpriteBase->gameObject()->SetActive(false);
  // Adds to the total, so several calls with different change types accumulate.
  blackHoleNum += num;
}
