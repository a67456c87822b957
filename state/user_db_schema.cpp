#include "state/user_db_schema.h"

#include <vector>

namespace {

struct Step {
  int version;  // the user_version a database has once the step has run
  std::vector<const char*> sql;
};

const Step kSteps[] = {
    // A unique index on Id of both record tables, so an update by Id no
    // longer scans its table. Where an Id has several rows the last one
    // stored is kept: the one the record's load takes.
    {1,
     {
         "DELETE FROM Tbl_Data_Int WHERE rowid NOT IN (SELECT max(rowid) FROM Tbl_Data_Int "
         "GROUP BY Id)",
         "DELETE FROM Tbl_Data_Str WHERE rowid NOT IN (SELECT max(rowid) FROM Tbl_Data_Str "
         "GROUP BY Id)",
         "CREATE UNIQUE INDEX IF NOT EXISTS Tbl_Data_Int_Id ON Tbl_Data_Int (Id)",
         "CREATE UNIQUE INDEX IF NOT EXISTS Tbl_Data_Str_Id ON Tbl_Data_Str (Id)",
     }},
    // The owned things are looked up by kind, number and identity (the
    // obstacles share one number by the dozen).
    {2,
     {
         "CREATE INDEX IF NOT EXISTS Tbl_User_Item_Kind ON Tbl_User_Item (category_id, item_id, "
         "state03)",
     }},
};

}  // namespace

bool UpgradeUserDatabase(platform::sql::Database& db) {
  const auto version = db.QueryInt("PRAGMA user_version");
  if (!version) return false;
  if (*version >= kUserDatabaseVersion) return true;
  auto tx = db.BeginTransaction();
  if (!tx.active()) return false;
  for (const Step& step : kSteps) {
    if (step.version <= *version) continue;
    for (const char* sql : step.sql)
      if (!db.Execute(sql)) return false;  // rolled back
  }
  return db.Execute("PRAGMA user_version = " + std::to_string(kUserDatabaseVersion)) && tx.Commit();
}
