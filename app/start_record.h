#pragma once
// The runner's --record NAME=VALUE: integer fields of the player's record,
// named as the record's integer table names its rows, written to the record
// in the data directory before the first scene.
//
//   if (auto row = RecordIntRow("tutorial")) values.push_back({*row, 21});
//   WriteStartRecord(values);

#include <optional>
#include <string_view>
#include <vector>

struct RecordValue {
  int row = 0;  // the integer table's row id
  int value = 0;
  bool operator==(const RecordValue&) const = default;
};

// The row id of a field of the integer table; nothing for another name.
std::optional<int> RecordIntRow(std::string_view name);

// Decodes each value into its field and saves the record. False (nothing
// written) when the record has no database.
bool WriteStartRecord(const std::vector<RecordValue>& values);
