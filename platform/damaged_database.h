#pragma once
// A damaged database file would fail every save from then on: before it is
// opened it is checked, and when damaged it is moved aside whole, with its
// journal files, as "<path>.damaged-YYYYMMDD-HHMMSS" by the wall clock (a
// count added when that name is taken), never deleted, so a new file takes
// its place. One log line says so.
//
//   if (!MoveDamagedDatabaseAside(path, "user database")) return nullptr;
//   db.Open(path);

#include <string>

namespace platform {

// The journal files that go with a database file of that name.
inline constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

// The check waits out a lock up to `busyTimeoutMs`.
// True when the file at `path` is sound, missing or could not be checked
// just now, or was damaged and is now aside. False (logged, naming `what`)
// when it is damaged and could not be moved: it is left where it was.
bool MoveDamagedDatabaseAside(const std::string& path, const std::string& what,
                              int busyTimeoutMs = 1000);

}  // namespace platform
