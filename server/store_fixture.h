#pragma once
// The stores the server's tests run on: SQLite always, PostgreSQL when
// PELORIN_TEST_POSTGRESQL names a database (scripts/test.sh starts a
// throw-away cluster and sets it, with PGPASSWORD). Each PostgreSQL test
// gets a schema of its own in that database, dropped when it ends.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "server/storage.h"

namespace server {
inline void PrintTo(StoreKind kind, std::ostream* out) {
  *out << (kind == StoreKind::Sqlite ? "sqlite" : "postgresql");
}
}  // namespace server

namespace server::testing {

inline constexpr StoreKind kStores[] = {StoreKind::Sqlite, StoreKind::Postgresql};

inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "sqlite" : "postgresql";
}

inline constexpr const char* kNoPostgresql =
    "PELORIN_TEST_POSTGRESQL is unset: no PostgreSQL to test on (scripts/test.sh starts one)";

// A fresh, empty PostgreSQL schema for one test.
class TestDatabase {
 public:
  TestDatabase() {
    const char* uri = std::getenv("PELORIN_TEST_POSTGRESQL");
    if (!uri || !*uri) return;
    static std::atomic<int> count{0};
    char name[64];
    std::snprintf(name, sizeof name, "t%d_%d_%u", int(getpid()), count++,
                  unsigned(std::random_device{}() % 100000));
    schema_ = name;
    base_ = uri;
    if (Exec("CREATE SCHEMA " + schema_ + ";")) {
      spec_.kind = StoreKind::Postgresql;
      spec_.where = base_ + (base_.find('?') == std::string::npos ? "?" : "&") +
                    "options=-csearch_path%3D" + schema_;
    } else {
      schema_.clear();
    }
  }
  ~TestDatabase() {
    if (!schema_.empty()) Exec("DROP SCHEMA " + schema_ + " CASCADE;");
  }
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // Whether there is a schema to test on; `why` when not.
  bool ready() const { return !schema_.empty(); }
  std::string why() const { return base_.empty() ? kNoPostgresql : "no schema: " + error_; }
  const StoreSpec& spec() const { return spec_; }
  // The --store text of the schema.
  const std::string& uri() const { return spec_.where; }

  // Runs SQL on the schema itself, as an operator would.
  bool Exec(const std::string& sql) {
    PGconn* c = PQconnectdb(base_.c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    if (ok) {
      PGresult* r = PQexec(
          c, ("SET search_path TO " + (schema_.empty() ? "public" : schema_) + "; " + sql).c_str());
      ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
      if (!ok) error_ = PQresultErrorMessage(r);
      PQclear(r);
    } else {
      error_ = PQerrorMessage(c);
    }
    PQfinish(c);
    return ok;
  }

 private:
  std::string base_;
  std::string schema_;
  std::string error_;
  StoreSpec spec_;
};

// The store of one test: SQLite in memory (or in a file, for a process) or
// a fresh PostgreSQL schema.
struct TestStore {
  explicit TestStore(StoreKind kind, const std::string& sqliteFile = ":memory:") : kind(kind) {
    if (kind == StoreKind::Sqlite) spec = StoreSpec{StoreKind::Sqlite, sqliteFile, ""};
    if (kind == StoreKind::Postgresql && pg.ready()) spec = pg.spec();
  }
  bool ready() const { return kind == StoreKind::Sqlite || pg.ready(); }
  // The --store text for pelorin-server.
  std::string Arg() const {
    return kind == StoreKind::Sqlite ? "sqlite:" + spec.where : spec.where;
  }

  StoreKind kind;
  TestDatabase pg;
  StoreSpec spec;
};

}  // namespace server::testing
