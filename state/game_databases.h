#pragma once
// The game's two databases and their scene objects. The user database file
// is made with its tables on first use; the master database is placed from
// the shipped file when the data directory has no copy yet.
//
//   GameDatabases::Create();   // in the first scene; later scenes may call it again
//   SaveData::instance()->oRMAccess ... or GameDatabases::Access()

#include <optional>
#include <string>

#include "platform/sql.h"
#include "state/orm_access.h"
#include "state/orm_access_mst.h"

namespace GameDatabases {

// "user.db" in the data directory.
std::string UserDatabasePath();
// Why the user database file cannot hold the player's record (a directory,
// a symbolic link loop, a journal file that is a directory, or a write that
// SQLite refuses: locked by another process, no access, the disk full); one
// line for the start-up, nothing when usable. A new file is made by it.
std::optional<std::string> UserDatabaseProblem();
// Why the master copy in the data directory cannot be placed: a folder that
// is not empty stands in its place (an empty one is removed, so the copy is
// placed again). One line for the start-up; nothing when it can be placed.
std::optional<std::string> MasterCopyProblem();
// The master database as built from the SQL source; nothing when missing.
std::optional<std::string> ShippedMasterBytes();
// The asset name of the master database ("database").
extern const char* const kMasterAssetName;

// Creates the objects "DBManager" (DBManagerBasic, ORMAccess) and
// "DBManagerMst" (DBManagerBasicMst, ORMAccessMst) with their databases
// open; a database that cannot be opened leaves its access object without a
// manager (logged). Objects made by a second call remove themselves.
void Create();

// The live access objects; nullptr before Create.
ORMAccess* Access();
ORMAccessMst* AccessMst();

}  // namespace GameDatabases
