/*
 * Answers each question from an override if one was set, else from uname or the locale variables.
 * The overrides live in one static record that an engine reset clears. Nothing from the system is
 * cached, so each call asks again.
 */
#include "engine/core/device_info.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Overrides {
  std::optional<std::string> model, os, language;
};

Overrides& State() {
  static Overrides state;
  // The static flag registers the reset handler once, at the first use of the state; before that
  // there is nothing to clear.
  static const bool registered = [] {
    Engine::OnReset([] { state = Overrides{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::optional<utsname> Uname() {
  utsname u{};
  if (uname(&u) != 0) return std::nullopt;
  return u;
}

struct LanguageCode {
  std::string_view code, name;
};
constexpr LanguageCode kLanguages[] = {
    {"ja", "Japanese"},   {"en", "English"}, {"zh", "Chinese"}, {"ko", "Korean"},
    {"fr", "French"},     {"de", "German"},  {"es", "Spanish"}, {"it", "Italian"},
    {"pt", "Portuguese"}, {"ru", "Russian"},
};

}  // namespace

std::string DeviceInfo::LanguageOfLocale(const std::string& locale) {
  // Cuts at the first separator, so "ja_JP.UTF-8" gives "ja"; without one the whole text is the
  // code, and "C" ends as "Unknown".
  const std::string_view code = std::string_view(locale).substr(0, locale.find_first_of("_.@"));
  for (const LanguageCode& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return "Unknown";
}

std::string DeviceInfo::systemLanguage() {
  // Tests whether an override is present, not its text, so an empty string set here is returned
  // too.
  if (State().language) return *State().language;
  // The first variable that isn't empty decides, even when its code is unknown: LC_ALL=C gives
  // "Unknown" although LANG may name a language.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return LanguageOfLocale(v);
  return "Unknown";
}

void DeviceInfo::set_systemLanguage(std::string language) {
  State().language = std::move(language);
}

std::string DeviceInfo::deviceModel() {
  if (State().model) return *State().model;
  auto u = Uname();
  // A failed uname call or an empty machine field leaves plain "PC", so the text is never empty
  // without an override.
  return u && *u->machine ? std::string(u->machine) + " PC" : "PC";
}

std::string DeviceInfo::operatingSystem() {
  if (State().os) return *State().os;
  auto u = Uname();
  return u && *u->sysname ? std::string(u->sysname) + " " + u->release : "Unknown OS";
}

void DeviceInfo::set_deviceModel(std::string model) {
  State().model = std::move(model);
}

void DeviceInfo::set_operatingSystem(std::string os) {
  State().os = std::move(os);
}

}  // namespace engine
