#pragma once
// Stand-in for one ad placement of a scene: it loads nothing, and Show
// reports "no ad" at once.

#include <functional>

#include "engine/core/component.h"

class AdController : public engine::Behaviour {
 public:
  // Placement numbers the stage uses.
  static constexpr int RewardInterstitial = 20;
  static constexpr int PurchaseResultInterstitical = 27;

  int adSetting = 0;
  int loadCount = 0;

  void Load() { ++loadCount; }
  void Show(const std::function<void(bool)>& done) {
    if (done) done(false);
  }
  void Close() {}
};
