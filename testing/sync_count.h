#pragma once
// Counts the times SQLite waits for the disk (syncs of a database, its
// journal or log, or their folder) while it lives: it stands in as SQLite's
// default file system, passing every call on to the one it replaces.
//
//   testkit::SyncCount syncs;
//   ... open, write, close ...
//   EXPECT_EQ(syncs.count(), 0);

namespace testkit {

class SyncCount {
 public:
  SyncCount();
  ~SyncCount();
  SyncCount(const SyncCount&) = delete;
  SyncCount& operator=(const SyncCount&) = delete;
  int count() const;
};

}  // namespace testkit
