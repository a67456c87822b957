/*
 * Counts the file syncs SQLite asks for by standing in front of its default file system (VFS).
 * While a SyncCount exists, the counting VFS is the default: Open wraps each inner file in a File
 * whose method table points to the functions here, and these pass the calls on to the inner file.
 * Sync and Delete also add to the counter that count() reads. The state is global to the process,
 * so one SyncCount may exist at a time, and databases opened under it must be closed before it
 * goes.
 */
#include "testing/sync_count.h"

#include <sqlite3.h>

#include <atomic>
#include <cassert>

namespace testkit {
namespace {

// Atomic, since connections on different threads may sync at the same time.
std::atomic<int> syncs{0};
sqlite3_vfs* inner = nullptr;
sqlite3_vfs counting{};
sqlite3_io_methods methods{};

// The file as the counting system hands it out: its methods first, the
// inner system's file after it.
struct File {
  // Must stay the first member: SQLite holds a pointer to it, and Of casts that pointer back to
  // the whole File.
  sqlite3_file base;
  // A journal or log made by this open: its first sync also syncs its
  // folder, as SQLite's file system for Unix does.
  bool syncsFolder;
  // The inner file starts right behind this struct, in the extra room that szOsFile asks SQLite to
  // allocate.
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) {
  return reinterpret_cast<File*>(f);
}

int Close(sqlite3_file* f) {
  // An inner file without methods was never opened, so there is nothing to close.
  return Of(f)->inner()->pMethods ? Of(f)->inner()->pMethods->xClose(Of(f)->inner()) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return Of(f)->inner()->pMethods->xRead(Of(f)->inner(), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  return Of(f)->inner()->pMethods->xWrite(Of(f)->inner(), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Of(f)->inner()->pMethods->xTruncate(Of(f)->inner(), size);
}
int Sync(sqlite3_file* f, int flags) {
  // A new journal adds 2 at its first sync and 1 at each later one, because the flag is cleared
  // below. The count goes up before the inner call, so a sync that fails is counted too.
  syncs += Of(f)->syncsFolder ? 2 : 1;
  Of(f)->syncsFolder = false;
  return Of(f)->inner()->pMethods->xSync(Of(f)->inner(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Of(f)->inner()->pMethods->xFileSize(Of(f)->inner(), size);
}
int Lock(sqlite3_file* f, int level) {
  return Of(f)->inner()->pMethods->xLock(Of(f)->inner(), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Of(f)->inner()->pMethods->xUnlock(Of(f)->inner(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->inner()->pMethods->xCheckReservedLock(Of(f)->inner(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Of(f)->inner()->pMethods->xFileControl(Of(f)->inner(), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Of(f)->inner()->pMethods->xSectorSize(Of(f)->inner());
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Of(f)->inner()->pMethods->xDeviceCharacteristics(Of(f)->inner());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return Of(f)->inner()->pMethods->xShmMap(Of(f)->inner(), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->inner()->pMethods->xShmLock(Of(f)->inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Of(f)->inner()->pMethods->xShmBarrier(Of(f)->inner());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Of(f)->inner()->pMethods->xShmUnmap(Of(f)->inner(), deleteFlag);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  file->base.pMethods = nullptr;
  constexpr int kJournals = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
  // Set only when a journal or log is opened with the create flag; a main database opened with
  // that flag still counts 1 per sync.
  file->syncsFolder = (flags & SQLITE_OPEN_CREATE) && (flags & kJournals);
  const int rc = inner->xOpen(inner, name, file->inner(), flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. The wrapper therefore
  // follows the inner file: methods there mean a close is owed, none mean no close.
  if (file->inner()->pMethods) file->base.pMethods = &methods;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (syncDir) ++syncs;  // the folder is synced after the file goes
  return inner->xDelete(inner, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return inner->xAccess(inner, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return inner->xFullPathname(inner, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return inner->xRandomness(inner, n, out);
}
int Sleep(sqlite3_vfs*, int micros) {
  return inner->xSleep(inner, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return inner->xCurrentTime(inner, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
  // Tested because a VFS may leave this entry null.
  return inner->xGetLastError ? inner->xGetLastError(inner, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return inner->xCurrentTimeInt64(inner, out);
}

}  // namespace

SyncCount::SyncCount() {
  assert(!inner && "one count at a time");
  sqlite3_initialize();
  // Null asks for the default VFS. It must be fetched before the counting one is registered, or
  // inner would be the wrapper itself and each call would recurse without end. The initialize call
  // above makes sure a default is registered by then.
  inner = sqlite3_vfs_find(nullptr);
  // Each SyncCount starts from zero, whatever an earlier one counted.
  syncs = 0;
  methods = {};
  methods.iVersion = 3;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Unlock;
  methods.xCheckReservedLock = CheckReservedLock;
  methods.xFileControl = FileControl;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = DeviceCharacteristics;
  methods.xShmMap = ShmMap;
  methods.xShmLock = ShmLock;
  methods.xShmBarrier = ShmBarrier;
  methods.xShmUnmap = ShmUnmap;
  counting = {};
  // Version 2 is the first to have xCurrentTimeInt64.
  counting.iVersion = 2;
  // Room for both parts: if File takes 16 bytes and the inner file 120, SQLite allocates 136 for
  // each open file.
  counting.szOsFile = static_cast<int>(sizeof(File)) + inner->szOsFile;
  counting.mxPathname = inner->mxPathname;
  counting.zName = "pelorin-sync-count";
  counting.xOpen = Open;
  counting.xDelete = Delete;
  counting.xAccess = Access;
  counting.xFullPathname = FullPathname;
  counting.xRandomness = Randomness;
  counting.xSleep = Sleep;
  counting.xCurrentTime = CurrentTime;
  counting.xGetLastError = GetLastError;
  counting.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so connections opened from now on without naming a VFS are
  // counted. Those already open keep the file system they had.
  sqlite3_vfs_register(&counting, 1);
}

SyncCount::~SyncCount() {
  // Makes the inner VFS the default again before the counting one is taken off the list.
  sqlite3_vfs_register(inner, 1);
  sqlite3_vfs_unregister(&counting);
  // Lets the next SyncCount pass the assertion in the constructor.
  inner = nullptr;
}

int SyncCount::count() const {
  return syncs;
}

}  // namespace testkit
