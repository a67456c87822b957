#pragma once
// Settings: server hosts, keys, salts and passwords. A value comes from the
// environment (PELORIN_SETTING_<KEY>, the key upper-cased with every other
// character than a letter or digit as "_"), else from settings.json in the
// data directory (one object, key to text or number), else from the built-in
// default that the owning subsystem registers. A value of the wrong type for
// its key (a number or flag where the default is text, text that is no number
// where the default is a number, a list or an object) or longer than
// kMaxValueBytes is refused with one warning naming the key, and the default
// holds:
//
//   const platform::Setting kApiHost("net.api_host", "example.invalid");
//   std::string host = kApiHost.Get();
//
// Values are never logged: some of them are secrets.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  // The most a value may hold; hosts, keys and salts are far shorter.
  static constexpr size_t kMaxValueBytes = 4096;
  // Registers the default of a key; a later registration replaces it.
  static void RegisterDefault(std::string_view key, std::string_view value);
  // The value of a key; "" for a key that is nowhere set.
  static std::string Get(std::string_view key);
  // The value read as an int; `fallback` when unset or not a number.
  static int GetInt(std::string_view key, int fallback);
  // The name of the environment variable that overrides a key.
  static std::string EnvironmentName(std::string_view key);
  // Drops the cached settings.json, so the next read loads it again (the
  // engine reset does this too).
  static void Reload();
};

// One setting with its default, registered at construction.
class Setting {
 public:
  Setting(std::string_view key, std::string_view defaultValue);
  std::string Get() const { return Settings::Get(key_); }
  int GetInt(int fallback) const { return Settings::GetInt(key_, fallback); }
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace platform
