#pragma once
// Static facades of the framework's data namespace:
//   - Tarnwick::Basic::Data::Keelstore: typed loads from the Keelstore and a
//     save that dispatches on the value's type (other records as JSON);
//   - Tarnwick::Basic::Data::Preferences: a list of texts kept as one joined
//     text, with its separator under "Separator_" + key.
// Their guards log in development builds and give the empty or default
// results.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/debug.h"
#include "framework/keelstore.h"
#include "framework/text_split.h"
#include "platform/json_map.h"
#include "platform/prefs.h"

namespace Tarnwick::Basic::Data {

class Keelstore {
 public:
  using Bytes = ::Keelstore::Bytes;

  static bool LoadBool(const std::string& key, bool defaultValue);
  static int LoadInt(const std::string& key, int defaultValue);
  static float LoadFloat(const std::string& key, float defaultValue);
  static std::string LoadString(const std::string& key);
  static std::optional<Bytes> LoadBytes(const std::string& key);
  static std::unique_ptr<Texture2D> LoadTexture(const std::string& key);
  static engine::Vector2 LoadVector2(const std::string& key);
  static engine::Vector3 LoadVector3(const std::string& key);
  static engine::Vector4 LoadVector4(const std::string& key);

  // The record read from the plain text under key as JSON; the default for
  // an empty text or when it does not read (logged).
  template <platform::MappedRecord T>
  static T Load(const std::string& key, T defaultValue);

  // Plain writes for bool, bytes, float, int, text, picture and vectors;
  // records as JSON. Nothing for absent data (logged).
  template <class T>
  static void Save(const std::string& key, const T* data);
  template <class T>
  static void Save(const std::string& key, const T& data) {
    Save(key, &data);
  }

 private:
  static ::Keelstore* Store() { return ::Keelstore::instance(); }
  static void LogSaved(const std::string& key, const std::string& text);
  template <class T>
  static std::string ValueText(const T& data);
};

class Preferences {
 public:
  // The texts among `values` joined with the separator; "" (logged) for an
  // empty key or list.
  template <class T>
  static std::string Save(const std::string& key, const std::string& separator,
                          const std::vector<std::optional<T>>& values);
  // The stored parts; nothing (logged) for an empty key or nothing stored.
  // Parts read as T only when T is text; otherwise each is the default.
  template <class T>
  static std::optional<std::vector<T>> Load(const std::string& key, T defaultValue);
};

template <platform::MappedRecord T>
T Keelstore::Load(const std::string& key, T defaultValue) {
  ::Keelstore* store = Store();
  const std::string text = store ? store->ReadString(key) : std::string();
  if (text.empty()) return defaultValue;
  auto record = platform::FromJson<T>(text);
  if (record) return *record;
  Debug::Log("読み込みに失敗しました。");
  return defaultValue;
}

template <class T>
std::string Keelstore::ValueText(const T& data) {
  if constexpr (std::is_same_v<T, bool>)
    return data ? "True" : "False";
  else if constexpr (std::is_same_v<T, int>)
    return keelstore_detail::NumberText(data);
  else if constexpr (std::is_same_v<T, float>)
    return keelstore_detail::NumberText(data);
  else if constexpr (std::is_same_v<T, std::string>)
    return data;
  else if constexpr (std::is_same_v<T, engine::Vector2>)
    return "(" + keelstore_detail::NumberText(data.x) + ", " +
           keelstore_detail::NumberText(data.y) + ")";
  else if constexpr (std::is_same_v<T, engine::Vector3>)
    return "(" + keelstore_detail::NumberText(data.x) + ", " +
           keelstore_detail::NumberText(data.y) + ", " + keelstore_detail::NumberText(data.z) + ")";
  else if constexpr (std::is_same_v<T, engine::Vector4>)
    return "(" + keelstore_detail::NumberText(data.x) + ", " +
           keelstore_detail::NumberText(data.y) + ", " + keelstore_detail::NumberText(data.z) +
           ", " + keelstore_detail::NumberText(data.w) + ")";
  else if constexpr (std::is_same_v<T, Bytes>)
    return "System.Byte[]";
  else
    return "Texture2D";
}

template <class T>
void Keelstore::Save(const std::string& key, const T* data) {
  if (key.empty()) Debug::Log("keyが設定されていません。");
  if (!data) {
    Debug::Log("dataが設定されていません。");
    return;
  }
  ::Keelstore* store = Store();
  if (!store) return;
  constexpr bool plain = std::is_same_v<T, bool> || std::is_same_v<T, Bytes> ||
                         std::is_same_v<T, float> || std::is_same_v<T, int> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, Texture2D> ||
                         std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                         std::is_same_v<T, engine::Vector4>;
  if constexpr (plain) {
    store->Write(key, *data);
    LogSaved(key, ValueText(*data));
  } else if constexpr (platform::MappedRecord<T>) {
    const std::string json = platform::ToJson(*data);
    if (json.empty()) {
      Debug::Log("jsonの生成に失敗しました。");
      return;
    }
    store->Write(key, json);
    LogSaved(key, json);
  }
}

template <class T>
std::string Preferences::Save(const std::string& key, const std::string& separator,
                              const std::vector<std::optional<T>>& values) {
  if (key.empty()) {
    Debug::Log("keyが設定されていません。");
    return "";
  }
  if (values.empty()) {
    Debug::Log("parameterが設定されていません。");
    return "";
  }
  if (separator.empty()) Debug::Log("separatorが設定されていません。");
  std::string joined;
  if constexpr (std::is_same_v<T, std::string>) {
    for (const auto& v : values) {
      if (!v) continue;
      if (!joined.empty()) joined += separator;
      joined += *v;
    }
  }
  platform::PlayerPrefs::SetString("Separator_" + key, separator);
  platform::PlayerPrefs::SetString(key, joined);
  platform::PlayerPrefs::Save();
  return joined;
}

template <class T>
std::optional<std::vector<T>> Preferences::Load(const std::string& key, T defaultValue) {
  if (key.empty()) {
    Debug::Log("keyが設定されていません。");
    return std::nullopt;
  }
  const std::string text = platform::PlayerPrefs::GetString(key);
  if (text.empty()) {
    Debug::Log("保存データがありません。");
    return std::nullopt;
  }
  const std::string separator = platform::PlayerPrefs::GetString("Separator_" + key);
  std::vector<T> out;
  if (separator.empty()) {
    if constexpr (std::is_same_v<T, std::string>) {
      out.push_back(text);
      return out;
    } else {
      return std::nullopt;
    }
  }
  for (std::string_view part : SplitPieces(text, separator)) {
    if constexpr (std::is_same_v<T, std::string>)
      out.emplace_back(part);
    else
      out.push_back(defaultValue);
  }
  return out;
}

}  // namespace Tarnwick::Basic::Data
