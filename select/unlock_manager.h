#pragma once
// Stand-in for the unlock notices of the stage result: it keeps the pets
// whose notice was asked for.

#include <vector>

#include "engine/core/component.h"

class UnlockManager : public engine::Behaviour {
 public:
  std::vector<int> unlockedCats;

  void UnlockCat(int catId) { unlockedCats.push_back(catId); }
  // The stage map's notices before the next stage's panel: none yet.
  void CheckUnlockItem() {}
};
