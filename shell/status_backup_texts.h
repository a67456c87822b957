#pragma once
// The joined texts of the status backup: records joined with "&", the fields
// of a record with "_". One joiner per format and, where the download reads
// the format back, one parser that checks the whole text before anything is
// written.
//
//   pairs.push_back("kitchen"); pairs.push_back(status_texts::JoinItems(rows));
//   auto records = status_texts::ParseItems(reply.kitchen);   // skips bad records

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/user_tables.h"

namespace status_texts {

// Pet records, 11 fields: name, state01 .. state07, item_id, use_flag, state08.
std::string JoinCats(const std::vector<Tbl_User_Item>& rows);
// Item records, 10 fields: item_id, state03, use_flag, state01, state02,
// state08, state06, state07, state09, state10; trailing "_" dropped.
std::string JoinItems(const std::vector<Tbl_User_Item>& rows);
// Restaurant records, 13 fields: item_id, use_flag, state01 .. state10, name;
// trailing "_" dropped, so a last record without a name has 12.
std::string JoinRestaurant(const std::vector<Tbl_User_Item>& rows);
// The cleared obstacles (use flag -1) by item id then identity number:
// "21&0_3,22&5". Empty when none is cleared.
std::string JoinObstacleRemoval(const std::vector<Tbl_User_Item>& rows);
// One decimal digit per stage, stage 1 first.
std::string JoinStars(const std::vector<int>& stars);

// One record of the item or restaurant format, its fields in row columns.
// `name` is set for restaurant records only.
struct Record {
  int item_id = 0, use_flag = 0;
  int state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0, state06 = 0, state07 = 0,
      state08 = 0, state09 = 0, state10 = 0;
  std::string name;
};
// The records of a text in order. Empty parts are skipped; a record with too
// few fields or a field that is not a decimal integer is skipped and logged.
std::vector<Record> ParseItems(std::string_view text);
// The same for restaurant records (12 or 13 fields).
std::vector<Record> ParseRestaurant(std::string_view text);
// The star digits of a text; nothing (logged) when any character is not a
// digit.
std::optional<std::vector<int>> ParseStars(std::string_view text);

}  // namespace status_texts
