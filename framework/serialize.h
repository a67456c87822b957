#pragma once
// Whole objects kept in a second, file-backed preferences store
// ("serialize.db" in the data directory): each object as JSON, in Base64,
// encrypted with Tarnwick::Basic::Security's default password. Saves stay in
// memory until Commit writes the file (SaveData.Commit calls it); the engine
// reset drops what was not committed, as a process end would.
//
//   Serialize::Save("options", &options);
//   if (!Serialize::Commit()) ...  // the file keeps its last good state
//   Outcome<std::optional<Options>> back = Serialize::Load<Options>("options");

#include <optional>
#include <string>

#include "framework/debug.h"
#include "framework/outcome.h"
#include "framework/security.h"
#include "platform/crypto.h"
#include "platform/json_map.h"
#include "platform/prefs.h"

class Serialize {
 public:
  static constexpr const char* FileName = "serialize.db";

  // Nothing stored (logged) for an absent object or when encryption fails.
  template <platform::MappedRecord T>
  static Outcome<> Save(const std::string& key, const T* serializableObject);

  // Nothing when the key is absent; a damaged entry or one of another type
  // fails with the reason.
  template <platform::MappedRecord T>
  static Outcome<std::optional<T>> Load(const std::string& key);

  // Writes the store in one transaction; false when the write failed (the
  // changes stay in memory for the next Commit).
  static bool Commit();

  static platform::PrefsStore& Store();
};

template <platform::MappedRecord T>
Outcome<> Serialize::Save(const std::string& key, const T* serializableObject) {
  if (!serializableObject) {
    Debug::Log("serializableObjectが設定されていません。");
    return Outcome<>::Fail("serializableObjectが設定されていません。");
  }
  const std::string json = platform::ToJson(*serializableObject);
  Outcome<std::string> enc = Tarnwick::Basic::Security::EncryptString(
      platform::crypto::Base64Encode(platform::crypto::ToBytes(json)));
  if (!enc) return Outcome<>::Fail(enc.error);
  Store().SetString(key, *enc);
  return Outcome<>::Ok();
}

template <platform::MappedRecord T>
Outcome<std::optional<T>> Serialize::Load(const std::string& key) {
  using R = Outcome<std::optional<T>>;
  if (!Store().HasKey(key)) return R::Ok(std::nullopt);
  Outcome<std::string> text = Tarnwick::Basic::Security::DecryptString(Store().GetString(key));
  if (!text) return R::Fail(text.error);
  auto bytes = platform::crypto::Base64Decode(*text);
  if (!bytes) return R::Fail("the stored object is not Base64");
  std::string error;
  auto object = platform::FromJson<T>(platform::crypto::ToText(*bytes), &error);
  if (!object) return R::Fail("the stored object does not read as this type: " + error);
  return R::Ok(std::move(object));
}
