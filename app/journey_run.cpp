/*
 * Starts the game with a journey's arguments, captures its output as one string and judges the run
 * by that text. RunGame fills an Outcome, which Problems searches by line prefix. RecordText and
 * WriteContactSheet work from files instead: the saved database and the screenshots.
 */
#include "app/journey_run.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/render/image.h"
#include "server/process_fixture.h"
#include "state/save_data.h"
#include "tools/contact_sheet.h"

namespace journey_run {

// With prefix "ends on ", the line "ends on Title" gives "Title". A line equal to the prefix gives
// "", the same as no match.
std::string Outcome::Line(const std::string& prefix) const {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  return "";
}

std::vector<std::string> Outcome::Lines(const std::string& prefix) const {
  std::vector<std::string> found;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) found.push_back(line);
  return found;
}

Outcome RunGame(const Journey& j, const std::string& dir, const std::string& screenshot,
                const Env& env) {
  // Also creates `dir` itself, where out.txt goes.
  std::filesystem::create_directories(dir + "/data");
  Outcome o;
  std::vector<std::string> args = JourneyArguments(j, dir + "/data", screenshot);
  // PELORIN_JOURNEY_AUDIT_EACH=1 audits the screen before each tap too.
  if (const char* each = std::getenv("PELORIN_JOURNEY_AUDIT_EACH");
      each && std::string(each) == "1")
    args.push_back("--audit-each");
  o.exitCode = server::testing::RunProgram(PELORIN_BINARY, args, dir + "/out.txt", &o.out, env);
  return o;
}

std::string Problems(const Journey& j, const Outcome& o) {
  std::string problems;
  auto add = [&](const std::string& p) { problems += p + "\n"; };
  if (o.exitCode != 0) add("exit code " + std::to_string(o.exitCode));
  if (o.Line("ends on ") != j.ends) add("ends on \"" + o.Line("ends on ") + "\", not " + j.ends);
  // Compared as text, so a run that stopped before printing its count yields "" and is reported
  // too.
  if (o.Line("audit findings: ") != "0") add("audit findings: " + o.Line("audit findings: "));
  if (!j.taps.empty() && o.Line("taps missed: ") != "0")
    add("taps missed: " + o.Line("taps missed: "));
  return problems;
}

std::string RecordText(const std::string& dataDir) {
  sqlite3* db = nullptr;
  const std::string path = dataDir + "/user.db";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    return "";
  }
  using Str = SaveData::tbl_data_str_index;
  const std::string skipped = std::to_string(int(Str::deviceId)) + "," +
                              std::to_string(int(Str::logoutTime)) + "," +
                              std::to_string(int(Str::loginTime));
  // The literal first column tags each row with its table, and the ordering keeps texts of two
  // records comparable. A score of 1200 by Momo reads "score|1200|Momo".
  const std::string queries[] = {
      "SELECT 'int', * FROM Tbl_Data_Int ORDER BY Id",
      "SELECT 'str', * FROM Tbl_Data_Str WHERE Id NOT IN (" + skipped + ") ORDER BY Id",
      "SELECT 'stage', * FROM Tbl_Stage ORDER BY Game_Mode, Stage_Id",
      "SELECT 'item', * FROM Tbl_User_Item ORDER BY rowid",
      "SELECT 'score', Score, Name FROM Tbl_Score ORDER BY rowid",
  };
  std::string text;
  for (const std::string& q : queries) {
    sqlite3_stmt* st = nullptr;
    // A query that cannot be prepared, say for a missing table, adds no rows; the others still
    // run.
    if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        // A null pointer here is an SQL NULL, spelled out because std::string cannot be built from
        // it.
        const unsigned char* v = sqlite3_column_text(st, c);
        text += (c ? "|" : "") + std::string(v ? reinterpret_cast<const char*>(v) : "NULL");
      }
      text += "\n";
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return text;
}

bool WriteContactSheet(const std::string& folder) {
  std::vector<art::SheetEntry> entries;
  for (const Journey& j : Journeys()) {
    std::optional<engine::Image> shot = engine::LoadPng(folder + "/" + j.name + ".png");
    // Journeys without a readable screenshot are left off the sheet.
    if (shot) entries.push_back({"journeys", j.name, std::move(*shot)});
  }
  // The process id keeps parallel writers apart, and staying in the same folder lets the rename
  // replace the old sheet in one step.
  const std::string part = folder + "/contact_sheet." + std::to_string(getpid()) + ".png";
  if (!engine::WritePng(art::ContactSheet(entries), part)) return false;
  std::error_code ec;
  std::filesystem::rename(part, folder + "/contact_sheet.png", ec);
  return !ec;
}

}  // namespace journey_run
