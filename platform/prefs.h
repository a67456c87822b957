#pragma once
// The key-value preferences store: ints, floats and texts under text keys,
// kept in one SQLite file. What is set is kept in memory at once and written
// by Save(); the game's store (PlayerPrefs) is also saved when the app
// pauses and when it quits. A key holds one kind: reading it as another
// kind gives the default.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class PrefsStore {
 public:
  // Loads the file when it exists; a missing or unreadable file is empty.
  explicit PrefsStore(std::string path);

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
  // saved state and the changes stay in memory for the next try.
  bool Save();
  const std::string& path() const { return path_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Entry value);
  std::string path_;
  std::map<std::string, Entry, std::less<>> entries_;
  bool dirty_ = false;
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
