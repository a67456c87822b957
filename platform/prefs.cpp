/*
 * Keeps typed values in a map in memory and carries the changes to one SQLite table. Reads use the
 * map alone; setters and deletes also note the key in changed_. Save() first merges in a file that
 * could not be loaded earlier, then writes the noted keys in one transaction, and forgets them
 * only once that has committed. PlayerPrefs forwards to a single store held in engine service
 * state, which the pause and quit slots save if it has been opened.
 */
#include "platform/prefs.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "platform/damaged_database.h"
#include "platform/data_dir.h"
#include "platform/sql.h"

namespace platform {
namespace {
// The value column has no declared type, so SQLite keeps an integer, real or text as it was bound.
// The insert in WriteChanges() relies on this column order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER, value);";

// One table row as Load() reads it. The value arrives three times, as number, real and text, and
// kind tells which of them counts.
struct Row {
  std::string key;
  int kind = 0;
  int64_t number = 0;
  double real = 0;
  std::string text;
  static constexpr auto Members() {
    return MemberList(Member("key", &Row::key), Member("kind", &Row::kind),
                      Member("number", &Row::number), Member("real", &Row::real),
                      Member("text", &Row::text));
  }
};
}  // namespace

PrefsStore::PrefsStore(std::string path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
  MoveDamagedDatabaseAside(path_, "preferences", busyTimeoutMs_);  // else every save would fail
  // A missing file is made by the first save that has something to write.
  std::error_code ec;
  // When the check itself fails, ec is set and the load is tried, so an unreadable path is not
  // taken for a missing file.
  if (!std::filesystem::exists(path_, ec) && !ec) {
    loaded_ = true;
    return;
  }
  std::string error;
  loaded_ = Load(entries_, error);
  if (!loaded_)
    engine::log::Warning("preferences not loaded: " + path_ + ": " + error +
                         "; the file is kept and read again on the next save");
}

PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

// db_ is set only after the table is there, so a connection that failed half way is dropped and
// the next call starts afresh. The time-out comes before the statements that may meet a lock.
sql::Database* PrefsStore::Connection(std::string& error) {
  if (db_) return db_.get();
  auto db = std::make_unique<sql::Database>();
  if (!db->Open(path_)) {
    error = db->lastError();
    return nullptr;
  }
  db->SetBusyTimeout(busyTimeoutMs_);
  db->UseWriteAheadLog();  // only speed rides on it
  if (!db->ExecuteScript(kSchema)) {
    error = db->lastError();
    return nullptr;
  }
  db_ = std::move(db);
  return db_.get();
}

bool PrefsStore::Load(Entries& out, std::string& error) {
  sql::Database* db = Connection(error);
  if (!db) return false;
  bool ok = true;
  std::vector<Row> rows = db->Query<Row>(
      "SELECT key, kind, value AS number, value AS real, value AS text FROM prefs", {}, &ok);
  if (!ok) {
    error = db->lastError();
    db_.reset();  // a lock may have left it half set up: open afresh next time
    return false;
  }
  for (const Row& r : rows) {
    // kind is the index of the type in Entry: 0 for int, 1 for float. Other numbers are read as
    // text.
    if (r.kind == 0)
      out[r.key] = static_cast<int>(r.number);
    else if (r.kind == 1)
      out[r.key] = static_cast<float>(r.real);
    else
      out[r.key] = r.text;
  }
  return true;
}

// Reads into a separate map and adds only keys not touched since, so newer values in memory win.
// After DeleteAll() nothing is merged, yet the file must still be readable before a save may go
// on.
bool PrefsStore::CatchUp() {
  if (loaded_) return true;
  Entries file;
  std::string error;
  if (!Load(file, error)) {
    ReportFailure("preferences not saved: " + path_ + " still cannot be read: " + error);
    return false;
  }
  // What was cleared or deleted meanwhile stays gone.
  if (!cleared_)
    for (auto& [key, value] : file)
      if (!changed_.contains(key)) entries_.try_emplace(key, std::move(value));
  loaded_ = true;
  return true;
}

void PrefsStore::ReportFailure(const std::string& text) {
  // Failures to read and to write share this flag, so a change of cause between two failed saves
  // is not logged.
  if (!failing_) engine::log::Warning(text);
  failing_ = true;
}

template <class T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  // The kind must match exactly, with no conversion: an int 33 read as a float gives the default.
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : defaultValue;
}

int PrefsStore::GetInt(std::string_view key, int d) const {
  return Get<int>(key, d);
}
float PrefsStore::GetFloat(std::string_view key, float d) const {
  return Get<float>(key, d);
}
std::string PrefsStore::GetString(std::string_view key, std::string_view d) const {
  return Get<std::string>(key, std::string(d));
}
const std::string* PrefsStore::FindString(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
}

namespace {
// Floats compare by their bits, so that a NaN set again is no change and a
// sign of zero is kept.
bool SameEntry(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::memcmp(f, std::get_if<float>(&b), sizeof(float)) == 0;
  return a == b;
}
}  // namespace

void PrefsStore::Set(std::string_view key, Entry value) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Returns before the key is noted, which is what keeps the store clean when a caller sets the
    // same value again.
    if (SameEntry(it->second, value)) return;
    it->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
  // Looking first avoids building a string for a key that is already noted.
  if (!changed_.contains(key)) changed_.emplace(key);
}
void PrefsStore::SetInt(std::string_view key, int v) {
  Set(key, v);
}
void PrefsStore::SetFloat(std::string_view key, float v) {
  Set(key, v);
}
void PrefsStore::SetString(std::string_view key, std::string_view v) {
  Set(key, std::string(v));
}

bool PrefsStore::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : entries_) keys.push_back(key);
  return keys;
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Before the file is read the key may be there.
  if (it == entries_.end() && loaded_) return;
  if (it != entries_.end()) entries_.erase(it);
  // Noted even if the key was set after the last save and never reached the file; its DELETE then
  // matches no row.
  if (!changed_.contains(key)) changed_.emplace(key);
}

void PrefsStore::DeleteAll() {
  entries_.clear();
  // Earlier notes are not needed, since the whole table is emptied first. Keys set after this are
  // noted anew and written after that DELETE.
  changed_.clear();
  cleared_ = true;
}

bool PrefsStore::WriteChanges(std::string& error) {
  sql::Database* db = Connection(error);
  if (!db) return false;
  bool ok = false;
  {
    // The inner block ends the transaction before db_ may be reset, as the transaction was begun
    // on that connection.
    auto tx = db->BeginTransaction();
    ok = tx.active() && (!cleared_ || db->Execute("DELETE FROM prefs"));
    // A noted key that entries_ still holds is written, and one it no longer holds is deleted. The
    // loop stops at the first failure.
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
      auto it = entries_.find(*key);
      if (it == entries_.end()) {
        ok = db->Execute("DELETE FROM prefs WHERE key = ?", {*key});
        continue;
      }
      // A float is widened to double for SQLite; a finite one such as 0.25f comes back unchanged
      // when Load() narrows it.
      sql::Param value = std::visit(
          [](const auto& v) -> sql::Param {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
              return static_cast<double>(v);
            else
              return v;
          },
          it->second);
      ok = db->Execute("INSERT OR REPLACE INTO prefs VALUES(?, ?, ?)",
                       {*key, static_cast<int>(it->second.index()), value});
    }
    ok = ok && tx.Commit();
    // The message is read before the rollback, which runs on the same connection.
    if (!ok) error = db->lastError();
  }                      // rolled back here unless committed
  if (!ok) db_.reset();  // opened afresh on the next try
  return ok;
}

bool PrefsStore::Save() {
  if (!dirty()) return true;
  if (!CatchUp()) return false;
  std::string error;
  if (!WriteChanges(error)) {
    ReportFailure("preferences not saved: " + path_ + ": " + error);
    return false;
  }
  // Reached only after the commit; a failed save returns earlier and leaves the notes for the next
  // try.
  changed_.clear();
  cleared_ = false;
  failing_ = false;
  ++writes_;
  return true;
}

namespace {
struct OpenStore {
  std::unique_ptr<PrefsStore> store;  // opened at first use
};
// Gives a reference to the pointer, so that Store() can fill it; it is null until first use and
// again after a reset.
std::unique_ptr<PrefsStore>& Current() {
  return engine::ServiceState<OpenStore>().store;
}

// Does not go through Store(), which would open a store just to save nothing.
void SaveIfOpen() {
  if (Current()) Current()->Save();
}
void SaveOnPause() {
  // Without this check, a run of the slot while the engine is not paused would save as well.
  if (engine::Engine::IsPaused()) SaveIfOpen();
}
const engine::FrameSlot kPause(engine::Slot::Pause, &SaveOnPause,
                               &engine::ResetServiceState<OpenStore>);
// Passes no reset function, since kPause already hands over the one that drops the store.
const engine::FrameSlot kQuit(engine::Slot::Quit, &SaveIfOpen, nullptr);
}  // namespace

PrefsStore& PlayerPrefs::Store() {
  auto& store = Current();
  if (!store) store = std::make_unique<PrefsStore>(DataPath("prefs.db"));
  return *store;
}

int PlayerPrefs::GetInt(std::string_view k, int d) {
  return Store().GetInt(k, d);
}
float PlayerPrefs::GetFloat(std::string_view k, float d) {
  return Store().GetFloat(k, d);
}
std::string PlayerPrefs::GetString(std::string_view k, std::string_view d) {
  return Store().GetString(k, d);
}
const std::string* PlayerPrefs::FindString(std::string_view k) {
  return Store().FindString(k);
}
void PlayerPrefs::SetInt(std::string_view k, int v) {
  Store().SetInt(k, v);
}
void PlayerPrefs::SetFloat(std::string_view k, float v) {
  Store().SetFloat(k, v);
}
void PlayerPrefs::SetString(std::string_view k, std::string_view v) {
  Store().SetString(k, v);
}
bool PlayerPrefs::HasKey(std::string_view k) {
  return Store().HasKey(k);
}
void PlayerPrefs::DeleteKey(std::string_view k) {
  Store().DeleteKey(k);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}
bool PlayerPrefs::Save() {
  return Store().Save();
}

}  // namespace platform
