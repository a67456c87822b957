#pragma once
// The key-value preferences store: ints, floats and texts under text keys,
// kept in one SQLite file. What is set is kept in memory at once and written
// by Save(); the game's store (PlayerPrefs) is also saved when the app
// pauses and when it quits. A key holds one kind: reading it as another
// kind gives the default.

#include <map>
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

  // Loads the file, made when missing. A damaged file is moved aside (kept
  // as "<path>.damaged-YYYYMMDD-HHMMSS", logged) and a new one is started.
  // A file that cannot be read otherwise (locked) is logged and never
  // written over: the store starts empty and each Save() first tries the
  // load again.
  explicit PrefsStore(std::string path, int busyTimeoutMs = kBusyTimeoutMs);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Every key, in ascending byte order.
  std::vector<std::string> Keys() const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store in one transaction; on failure the file keeps its last
  // saved state and the changes stay in memory for the next try. A store
  // whose load failed loads the file first and lays its changes over it;
  // while the file still cannot be read nothing is written (false).
  bool Save();
  const std::string& path() const { return path_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Entry value);
  // The file opened with its table, waiting out a lock up to the time-out.
  bool Open(sql::Database& db) const;
  // The file's entries; false, with the reason in `error`, when it cannot be read.
  bool Load(Entries& out, std::string& error) const;
  // Loads a file that failed to load before, keeping the changes made since.
  bool CatchUp();
  std::string path_;
  int busyTimeoutMs_;
  Entries entries_;
  bool dirty_ = false;
  // Until the file has been read: what was deleted meanwhile, so the
  // catch-up load does not bring it back.
  bool loaded_ = false;
  bool clearedUnloaded_ = false;
  std::set<std::string, std::less<>> deletedUnloaded_;
};

// The game's store: "prefs.db" in the data directory, opened on first use.
// The engine reset drops it unsaved, as a process end would.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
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
