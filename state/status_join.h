#pragma once
// The status join: 141 fields of the player record as one text of decimal
// integers joined with "_", in a fixed order the server stores unchanged.
//
//   std::string text = owner->JoinUserItems();
//   SaveData::RestoreUserItems(reply.userItems);   // every part, or nothing

#include <span>

#include "state/save_data_rows.h"

struct StatusJoinItem {
  int position;
  // Value, Bool, InvertedBool or WholeSeconds (float or double clocks).
  RowEncoding form;
  SaveDataRow::Field field;
};

// The 141 positions in order.
std::span<const StatusJoinItem> StatusJoinItems();
