#pragma once
// Stand-in of the obstacle removal window, with only what an obstacle's tap
// and its removal read; the removal window brings the real one.

#include <array>
#include <vector>

#include "framework/reset_static.h"

class FurnitureManager;

class ObstacleRemovalWindow {
 public:
  // Expansion items needed per money_type of an obstacle.
  static constexpr std::array<int, 4> NeedExpandItem{0, 0, 1, 2};
  static void OpenStatic(FurnitureManager* obstacle) { Opened().push_back(obstacle); }
  // The obstacles it was opened for, in order.
  static std::vector<FurnitureManager*>& Opened() { return ResetStatic<State>().opened; }

 private:
  struct State {
    std::vector<FurnitureManager*> opened;
  };
};
