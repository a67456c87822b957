#pragma once
// The schema steps of the local user database, run when the game opens it.
// The file's user_version says which steps it has had; each step runs once,
// in one transaction, and keeps every row the game reads.
//
//   db.ExecuteScript(kUserDatabaseSchema);
//   UpgradeUserDatabase(db);  // after the tables are there

#include "platform/sql.h"

// The user_version of a database that has had every step.
inline constexpr int kUserDatabaseVersion = 2;

// Runs the steps the database has not had yet. False (with the database's
// error, nothing changed) when a step fails; the file stays readable as it
// was, only slower to update.
bool UpgradeUserDatabase(platform::sql::Database& db);
