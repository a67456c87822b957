#pragma once
// Stand-in for the combo banner: records the combo counts it was shown.

#include <vector>

#include "engine/core/component.h"

class Effect : public engine::Behaviour {
 public:
  std::vector<int> shownCombos;
  void TweenEffect(int comboCount) { shownCombos.push_back(comboCount); }
};
