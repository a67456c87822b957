#pragma once
// BabyroomBaitButton: the nursery's seed button. A drag that begins on it
// and leaves it picks a seed up (BabyroomManager::BaitMode); the nursery
// then carries the seed under the finger until it is dropped on the baby or
// the finger lifts.

#include "engine/core/component.h"

class BabyroomBaitButton : public engine::Behaviour {
 public:
  bool pressed = false;

  void OnPress(bool down) { pressed = down; }
  void OnDragOut();
  const engine::MethodTable* GetMethods() const override;
};
