#pragma once
// Tests of the town: the record owner and the app-wide manager with its
// sounds, and a small level table.

#include <vector>

#include "shell/shell_fixture.h"
#include "state/save_data.h"

class TownTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell(AddSounds);
    Step();
  }
  // Level rows: id, exp, kitchens, tables, floors allowed.
  struct Level {
    int id, exp, kitchens, tables, floors;
  };
  void Levels(const std::vector<Level>& levels) {
    owner->userLevelList.clear();
    for (const Level& l : levels) {
      Mst_User_Level row;
      row.id = l.id;
      row.exp = l.exp;
      row.kitchen_num = l.kitchens;
      row.table_num = l.tables;
      row.extended_lv = l.floors;
      owner->userLevelList.push_back(row);
    }
  }
};
