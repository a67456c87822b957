#include "platform/settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/service.h"
#include "platform/data_dir.h"

namespace platform {
namespace {
struct State {
  std::map<std::string, std::string, std::less<>> defaults;
  std::optional<std::map<std::string, std::string, std::less<>>> file;
};
State& Values() {
  return engine::ServiceState<State>();
}
const bool kReset = (engine::Engine::OnReset([] { Settings::Reload(); }), true);

std::map<std::string, std::string, std::less<>> LoadFile() {
  std::map<std::string, std::string, std::less<>> values;
  std::ifstream in(DataPath("settings.json"), std::ios::binary);
  if (!in) return values;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    engine::log::Warning("settings.json is not one JSON object; using defaults");
    return values;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
      values[key] = value.dump();
  }
  return values;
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
  if (const char* env = std::getenv(EnvironmentName(key).c_str())) return env;
  State& s = Values();
  if (!s.file) s.file = LoadFile();
  if (auto it = s.file->find(key); it != s.file->end()) return it->second;
  if (auto it = s.defaults.find(key); it != s.defaults.end()) return it->second;
  return "";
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
}

Setting::Setting(std::string_view key, std::string_view defaultValue) : key_(key) {
  Settings::RegisterDefault(key, defaultValue);
}

}  // namespace platform
