#pragma once
// Where each field of the player record is stored: one descriptor per field
// (row id, table, encoding), and the save and load of the record through them.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>

#include "framework/debug.h"
#include "state/orm_access.h"
#include "state/save_data.h"

enum class RowTable { Int, Str };

enum class RowEncoding {
  Value,          // the 32-bit integer itself
  Bool,           // 1 for true, 0 for false; any non-zero reads as true
  InvertedBool,   // 0 for true, 1 for false; only 0 reads as true
  WholeSeconds,   // a float clock truncated toward zero into the integer table
  DecimalText,    // a double, float or 64-bit integer as decimal text
  Text,           // the text itself; absent as NULL
  SaveTimeTicks,  // written with the clock at the save; read into the field
};

struct SaveDataRow {
  using Field = std::variant<int SaveData::Data::*, bool SaveData::Data::*, float SaveData::Data::*,
                             double SaveData::Data::*, int64_t SaveData::Data::*,
                             std::optional<std::string> SaveData::Data::*>;
  int id;
  RowTable table;
  RowEncoding encoding;
  Field field;
};

// Every stored field of the record (all but stageStars), in declaration order.
std::span<const SaveDataRow> SaveDataRows();

namespace save_data_rows {

// The integer row value of a field of the integer table.
int EncodeInt(const SaveDataRow& row, const SaveData::Data& data);
// The text row value of a field of the text table; `nowTicks` for the save time.
std::optional<std::string> EncodeStr(const SaveDataRow& row, const SaveData::Data& data,
                                     int64_t nowTicks);
void DecodeInt(const SaveDataRow& row, int value, SaveData::Data& data);
void DecodeStr(const SaveDataRow& row, const std::optional<std::string>& value,
               SaveData::Data& data);

// One row: the row of that id is updated (every row holding it) and the id
// leaves `working`, the ids the save found; an id not there is inserted.
// False when the statement failed.
bool InsertAndUpdateInt(platform::sql::Database& db, std::set<int>& working, int itemId, int value);
bool InsertAndUpdateStr(platform::sql::Database& db, std::set<int>& working, int itemId,
                        const std::optional<std::string>& value);

// Writes every field in one batch: rows that exist are updated (all rows of
// an id), missing ones inserted, other rows left alone. False, with nothing
// written, when the database is missing or a statement fails (the
// database's lastError() says why; nothing is logged here).
bool Save(ORMAccess& access, const SaveData::Data& data);
// The record from the rows: a new player's record with each stored row
// decoded over it; rows of unknown ids are skipped, and a later row of an id
// wins. Nothing when there is no database or its rows cannot be read.
std::optional<SaveData::Data> Load(ORMAccess& access);

// Runs `writes` inside one transaction of the user database; when one of
// them fails the transaction rolls back and the answer is false.
template <class F>
bool InOneTransaction(ORMAccess* access, const char* what, F&& writes) {
  if (!access || !access->dbManager) return false;
  const int failedBefore = access->failedWrites();
  auto batch = access->dbManager->BeginTransaction();
  if (!batch.active()) {
    Debug::LogError(std::string(what) + " not saved: " + access->dbManager->lastError());
    return false;
  }
  writes();
  if (access->failedWrites() == failedBefore && batch.Commit()) return true;
  Debug::LogError(std::string(what) + " not saved, rows left as they were");
  return false;  // the batch rolls back
}

}  // namespace save_data_rows
