#pragma once
// The board's door, black-hole and boss-gauge objects. Construction places
// them; what they do during play comes with the door, hole and gauge steps.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"

// The gauge, door and hole behaviour lives beside each.
#include "board/boss_gauge.h"

class Block;

class LockDoor : public engine::Behaviour {
 public:
  enum class LockType { Key = 0, Score = 1 };
  enum class FieldType { Square2 = 0, Square3 = 1, Cross3 = 2, Cross4 = 3 };

  LockType lockType = LockType::Key;
  engine::ui::SpriteWidget* lockFieldSpriteBase = nullptr;
  std::vector<engine::ui::SpriteWidget*> lockFieldSpriteList;
  FieldType fieldType = FieldType::Square2;
  int x = 0;
  int y = 0;
  Block* startBlock = nullptr;
  int needScore = 0;
  std::vector<Block*> effectBlockList;
  std::vector<Block*> doorBlockList;
  // The field shapes by FieldType: rows from the top, 1 marks a field cell.
  static const std::vector<std::vector<std::vector<int>>> fieldList;

  LockDoor() = default;
  LockDoor(const LockDoor&) = default;
  void OnCloned(const engine::CloneMap& map) override {
    lockFieldSpriteBase = map.Map(lockFieldSpriteBase);
  }
};

class BlackHole : public engine::Behaviour {
 public:
  engine::ui::SpriteWidget* sprite = nullptr;
  engine::Vector3 move{0, 0, 0};
  float timerX = 0;
  float timerY = 0;
  int changeType = 0;

  BlackHole() = default;
  BlackHole(const BlackHole&) = default;
  void OnCloned(const engine::CloneMap& map) override { sprite = map.Map(sprite); }
};
