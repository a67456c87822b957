#pragma once
// Stand-in of the restaurant's table actions, with only what a table's tap
// calls; the restaurant brings the real ones. Each call is recorded.

#include <vector>

#include "framework/reset_static.h"

class FurnitureManager;

class RestaurantManager {
 public:
  enum class Call { OpenReady, StrokeRestaurant, OpenResult };
  static void OpenReady(FurnitureManager* table) { Record(Call::OpenReady, table); }
  static void StrokeRestaurant(FurnitureManager* table) { Record(Call::StrokeRestaurant, table); }
  static void OpenResult(FurnitureManager* table) { Record(Call::OpenResult, table); }
  struct Asked {
    Call call;
    FurnitureManager* table;
  };
  static std::vector<Asked>& Calls() { return ResetStatic<State>().calls; }

 private:
  struct State {
    std::vector<Asked> calls;
  };
  static void Record(Call c, FurnitureManager* t) { Calls().push_back({c, t}); }
};
