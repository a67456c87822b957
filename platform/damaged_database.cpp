/*
 * Gets a verdict on a database file and, only when it is Damaged, renames it and its journals to a
 * free, time-stamped name. The main file goes first: if that rename fails, nothing has moved and
 * the journals still lie beside their database.
 */
#include "platform/damaged_database.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/sql.h"

namespace platform {
namespace {

std::string AsideName(const std::string& path) {
  const engine::DateTime t = engine::Clock::DateFromTicks(engine::Clock::NowTicks());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  std::string name = path + ".damaged-" + stamp;
  std::error_code ec;
  // Counting starts at 2, so the second file of the same second ends in "-2" and the third in
  // "-3".
  for (int n = 2; std::filesystem::exists(name, ec); ++n)
    name = path + ".damaged-" + stamp + "-" + std::to_string(n);
  return name;
}

}  // namespace

bool MoveDamagedDatabaseAside(const std::string& path, const std::string& what, int busyTimeoutMs) {
  const sql::FileCheck check = sql::CheckDatabaseFile(path, busyTimeoutMs);
  if (check.verdict != sql::FileCheck::Verdict::Damaged) return true;
  const std::string aside = AsideName(path);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    engine::log::Error(what + " " + path + " is damaged (" + check.message +
                       ") and cannot be moved aside: " + ec.message());
    return false;
  }
  // A journal left under the old name would be taken for the new database's own.
  for (const char* suffix : kJournalSuffixes)
    if (std::filesystem::exists(path + suffix, ec))
      std::filesystem::rename(path + suffix, aside + suffix, ec);
  engine::log::Error(what + " " + path + " is damaged (" + check.message + "); kept as " + aside +
                     ", a new one is started");
  return true;
}

}  // namespace platform
