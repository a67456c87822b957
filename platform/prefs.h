#pragma once
// The key-value preferences store: ints, floats and texts under text keys,
// kept in one SQLite file. What is set is kept in memory at once and written
// by Save(); the game's store (PlayerPrefs) is also saved when the app
// pauses and when it quits. A key holds one kind: reading it as another
// kind gives the default. Setting a key to what it holds changes nothing, so
// a caller may set and save every frame: only changed rows reach the file,
// through one connection kept open while the store lives.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {
namespace sql {
class Database;
}

class PrefsStore {
 public:
  // How long a lock on the file (held by a process that is ending, say) is
  // waited for.
  static constexpr int kBusyTimeoutMs = 1000;

  // Loads the file; a missing one is made by the first Save() that has a
  // change to write. A damaged file is moved aside (kept
  // as "<path>.damaged-YYYYMMDD-HHMMSS", logged) and a new one is started.
  // A file that cannot be read otherwise (locked) is logged and never
  // written over: the store starts empty and each Save() first tries the
  // load again.
  explicit PrefsStore(std::string path, int busyTimeoutMs = kBusyTimeoutMs);
  PrefsStore(PrefsStore&&) noexcept;
  PrefsStore& operator=(PrefsStore&&) noexcept;
  ~PrefsStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // The text under the key without a copy, for a reader of every frame; null
  // when the key is absent or holds another kind. Valid until the key changes.
  const std::string* FindString(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Every key, in ascending byte order.
  std::vector<std::string> Keys() const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the keys changed since the last save in one transaction; true at
  // once when nothing changed. On failure the file keeps its last saved
  // state and the changes stay in memory for the next try; the failure is
  // logged once (the file and SQLite's message) until a save lands again. A
  // store whose load failed loads the file first and lays its changes over
  // it; while the file still cannot be read nothing is written (false).
  bool Save();
  // Whether there are changes that Save() has not written yet.
  bool dirty() const { return cleared_ || !changed_.empty(); }
  // The transactions Save() has committed to the file.
  int writes() const { return writes_; }
  const std::string& path() const { return path_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Entry value);
  // The connection, opened with its table when it is not, waiting out a
  // lock up to the time-out; null with the reason in `error` on failure.
  sql::Database* Connection(std::string& error);
  // The file's entries; false, with the reason in `error`, when it cannot be read.
  bool Load(Entries& out, std::string& error);
  // Loads a file that failed to load before, keeping the changes made since.
  bool CatchUp();
  // Writes the changed rows in one transaction.
  bool WriteChanges(std::string& error);
  // Logs a failed save unless the last save failed too.
  void ReportFailure(const std::string& text);
  std::string path_;
  int busyTimeoutMs_;
  std::unique_ptr<sql::Database> db_;
  Entries entries_;
  // Keys set or deleted since the last save (a deleted key is one that
  // entries_ no longer holds), and whether every row goes first. Until the
  // file has been read they also keep the catch-up load from bringing back
  // what was deleted meanwhile.
  std::set<std::string, std::less<>> changed_;
  bool cleared_ = false;
  bool loaded_ = false;
  bool failing_ = false;  // the last save failed and was logged
  int writes_ = 0;
};

// The game's store: "prefs.db" in the data directory, opened on first use.
// The engine reset drops it unsaved, as a process end would.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static const std::string* FindString(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static PrefsStore& Store();
};

}  // namespace platform
