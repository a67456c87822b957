#pragma once
// What the stage, the kitchens and the window hub use of the pets' orders.
// A stand-in that keeps the progress asked for and counts the board's
// openings, for the order screens to come.
//
//   OrderManager::OrderAddProgress(OrderManager::OrderType::Puzzle, 0, 1, false, -1, -1);

#include <vector>

#include "engine/core/component.h"
#include "framework/reset_static.h"

class OrderManager : public engine::Behaviour {
 public:
  // Opens the order board.
  void Open() { ++opened; }
  int opened = 0;

  enum class OrderType { None = 0, Care = 1, Funiture = 2, Puzzle = 3, Plant = 4, Cooking = 5 };
  struct Progress {
    OrderType type;
    int target, add;
    bool max;
    int cat, group;
  };
  static void OrderAddProgress(OrderType type, int target, int add, bool max, int cat, int group) {
    ResetStatic<State>().asked.push_back({type, target, add, max, cat, group});
  }
  // Every call since the engine reset, in order.
  static const std::vector<Progress>& Asked() { return ResetStatic<State>().asked; }

 private:
  struct State {
    std::vector<Progress> asked;
  };
};
