#pragma once
// Stand-in of the item box, with only what the window hub calls; the box's
// own screen brings the real one. It counts what it was asked.
//
//   boxWindow->SetTab(2, 13);   // the table tab, table 13 chosen

#include "engine/core/component.h"

class BoxWindow : public engine::Behaviour {
 public:
  int selectTab = -1;
  // Rebuilds and opens the box.
  void Create() { ++created; }
  void Create(bool, bool) { ++created; }
  // Opens the box on a category's tab with an item chosen.
  void SetTab(int category, int itemId) {
    tabCategory = category;
    tabItemId = itemId;
  }
  int created = 0, tabCategory = 0, tabItemId = 0;
};
