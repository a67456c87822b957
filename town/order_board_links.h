#pragma once
// What the order board asks of the house and its window hub, which live above
// the town. Each step does nothing until the house registers it.
//
//   order_board_links::Hooks().showCardPet = [](CatManager* p, int kind, bool flip) { ... };

#include <functional>

#include "state/user_tables.h"

class CatManager;

namespace order_board_links {

struct Steps {
  // The card's pet shows the kind asleep, mirrored when `flip`.
  std::function<void(CatManager*, int kind, bool flip)> showCardPet;
  std::function<void(CatManager*, int sortingOrder)> setPetSortingOrder;
  // ---- the window hub
  std::function<void(int category)> openShopWindow;
  std::function<void(int category, int itemId)> openBoxWindow;
  std::function<void(const Tbl_User_Item& table)> openRecipeWindow;
  std::function<void(int buildingId)> moveRecipeCamera;
  std::function<void(int careKind)> moveCareObject, openCareSelectWindow;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

}  // namespace order_board_links
