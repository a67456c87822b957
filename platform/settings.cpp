#include "platform/settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/service.h"
#include "platform/data_dir.h"

namespace platform {
namespace {
// A value of settings.json as it was written: text, number or flag.
struct FileValue {
  enum class Kind { Text, Number, Flag, Other };
  Kind kind;
  std::string text;
};
struct State {
  std::map<std::string, std::string, std::less<>> defaults;
  std::optional<std::map<std::string, FileValue, std::less<>>> file;
  std::set<std::string, std::less<>> refused;  // warned of since the last load
};
State& Values() {
  return engine::ServiceState<State>();
}
const bool kReset = (engine::Engine::OnReset([] { Settings::Reload(); }), true);

std::map<std::string, FileValue, std::less<>> LoadFile() {
  std::map<std::string, FileValue, std::less<>> values;
  std::ifstream in(DataPath("settings.json"), std::ios::binary);
  if (!in) return values;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    engine::log::Warning("settings.json is not one JSON object; using defaults");
    return values;
  }
  using Kind = FileValue::Kind;
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      values[key] = {Kind::Text, value.get<std::string>()};
    else if (value.is_number())
      values[key] = {Kind::Number, value.dump()};
    else if (value.is_boolean())
      values[key] = {Kind::Flag, value.dump()};
    else
      values[key] = {Kind::Other, ""};
  }
  return values;
}

bool IsNumber(std::string_view text) {
  double number = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), number);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Why a value cannot stand for a key whose default is `fallback`: a number
// or flag where the default is text, text that is no number where it is a
// number, a list or object anywhere, or more than any setting holds.
std::optional<std::string> Refusal(const FileValue& v, const std::string* fallback) {
  using Kind = FileValue::Kind;
  if (v.kind == Kind::Other) return "not text or a number";
  if (v.text.size() > Settings::kMaxValueBytes) return "longer than a setting may be";
  if (!fallback) return std::nullopt;  // no default: nothing to tell its type by
  const bool flag = *fallback == "true" || *fallback == "false";
  if (flag)
    return v.kind == Kind::Number ? std::optional<std::string>("a number, not a flag")
                                  : std::nullopt;
  if (IsNumber(*fallback)) {
    if (v.kind == Kind::Flag) return "a flag, not a number";
    if (v.kind == Kind::Text && !IsNumber(v.text)) return "text, not a number";
    return std::nullopt;
  }
  if (v.kind != Kind::Text)
    return v.kind == Kind::Number ? "a number, not text" : "a flag, not text";
  return std::nullopt;
}

// Tells of a refused value once per key until the next load; never the
// value itself, which may be a secret.
void Refuse(State& s, std::string_view key, const std::string& where, const std::string& why) {
  if (!s.refused.insert(std::string(key)).second) return;
  engine::log::Warning("setting " + std::string(key) + " in " + where + " refused (" + why +
                       "); its default is used");
}
}  // namespace

void Settings::RegisterDefault(std::string_view key, std::string_view value) {
  Values().defaults.insert_or_assign(std::string(key), std::string(value));
}

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = "PELORIN_SETTING_";
  for (char c : key)
    name += std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                : '_';
  return name;
}

std::string Settings::Get(std::string_view key) {
  State& s = Values();
  auto def = s.defaults.find(key);
  const std::string* fallback = def != s.defaults.end() ? &def->second : nullptr;
  const std::string envName = EnvironmentName(key);
  if (const char* env = std::getenv(envName.c_str())) {
    if (std::strlen(env) <= kMaxValueBytes) return env;
    Refuse(s, key, envName, "longer than a setting may be");
  } else {
    if (!s.file) s.file = LoadFile();
    if (auto it = s.file->find(key); it != s.file->end()) {
      if (auto why = Refusal(it->second, fallback))
        Refuse(s, key, "settings.json", *why);
      else
        return it->second.text;
    }
  }
  return fallback ? *fallback : "";
}

int Settings::GetInt(std::string_view key, int fallback) {
  std::string text = Get(key);
  int value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return fallback;
  return value;
}

void Settings::Reload() {
  Values().file.reset();
  Values().refused.clear();
}

Setting::Setting(std::string_view key, std::string_view defaultValue) : key_(key) {
  Settings::RegisterDefault(key, defaultValue);
}

}  // namespace platform
