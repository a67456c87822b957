#pragma once
// Reads shared by the access objects: a failed statement is logged and comes
// back as nothing, like a missing database.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/debug.h"
#include "platform/sql.h"

namespace db_rows {

using platform::sql::Database;
using platform::sql::Params;

inline void LogFailure(const Database& db, std::string_view sql) {
  Debug::LogError("database: " + db.lastError() + " in \"" + std::string(sql) + "\"");
}

template <class T>
std::optional<std::vector<T>> Rows(Database* db, std::string_view sql, const Params& binds) {
  if (!db) return std::nullopt;
  bool ok = false;
  auto rows = db->Query<T>(sql, binds, &ok);
  if (!ok) {
    LogFailure(*db, sql);
    return std::nullopt;
  }
  return rows;
}

template <class T>
std::optional<T> First(Database* db, std::string_view sql, const Params& binds) {
  auto rows = Rows<T>(db, sql, binds);
  if (!rows || rows->empty()) return std::nullopt;
  return rows->front();
}

template <class T>
std::vector<T> RowsOrEmpty(Database* db, std::string_view sql, const Params& binds) {
  return Rows<T>(db, sql, binds).value_or(std::vector<T>{});
}

}  // namespace db_rows
