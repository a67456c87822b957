#pragma once
// Stand-in for the pet skill window until the pets work lands: only the pet
// chosen for stage skills, which the stage reads.

#include <optional>

#include "state/user_tables.h"

class CatSkillSelectWindow {
 public:
  // The pet chosen for stage skills; none when no pet is chosen. Cleared at
  // every engine reset.
  static std::optional<Tbl_User_Item>& UseCat();
};
