#pragma once
// Drawing order by height: SortingOrderSetter (and SortingOrderSetterCage,
// its twin with a growable list) give the sprite renderers below them the
// order of their height in a reference object, in bands of 10 units, each
// time they are enabled. SortingOrderChanger steps the order on call.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

// -round-half-even(y) / 10, towards zero: y is the height in the reference.
int SortingOrderForHeight(float y);

class SortingOrderSetter : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // all below when empty
  engine::Ref<engine::GameObject> parent;

  void OnEnable() override;
};

class SortingOrderSetterCage : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  engine::Ref<engine::GameObject> parent;

  void OnEnable() override;
};

class SortingOrderChanger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  int addOrder = 0;

  void Plus() { Step(1); }
  void Minus() { Step(-1); }
  void Add() { Step(addOrder); }
  const engine::MethodTable* GetMethods() const override;

 private:
  void Step(int by);
};
