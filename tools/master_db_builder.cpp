// Builds the master database file from its SQL source:
//   master_db_builder <master.sql> <database.bytes>
// The file is written under a temporary name and renamed into place, so a
// failed build never leaves a half-filled database behind.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool Build(const std::string& sqlText, const std::string& outPath, std::string& error) {
  const std::string tmpPath = outPath + ".tmp";
  std::error_code ec;
  std::filesystem::remove(tmpPath, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open(tmpPath.c_str(), &db) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return false;
  }
  const std::string script = "BEGIN;\n" + sqlText + "\nCOMMIT;";
  char* message = nullptr;
  bool ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) error = message ? message : "error";
  sqlite3_free(message);
  sqlite3_close(db);
  if (ok) {
    std::filesystem::rename(tmpPath, outPath, ec);
    if (ec) {
      error = ec.message();
      ok = false;
    }
  }
  if (!ok) std::filesystem::remove(tmpPath, ec);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: master_db_builder <master.sql> <database.bytes>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "master_db_builder: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::path out(argv[2]);
  std::error_code ec;
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  std::string error;
  if (!Build(text.str(), out.string(), error)) {
    std::fprintf(stderr, "master_db_builder: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
