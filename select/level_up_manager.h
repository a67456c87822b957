#pragma once
// Stand-in for the level-up notice of the stage result: no level rises yet,
// so levelUp stays false and the notice never opens.

#include "engine/core/component.h"

class LevelUpManager : public engine::Behaviour {
 public:
  bool levelUp = false;
  int levelUpAsked = 0;

  void LevelUp() { ++levelUpAsked; }
  void Finish() {}
  void Open() {}

  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Open", &LevelUpManager::Open)});
    return &table;
  }
};
