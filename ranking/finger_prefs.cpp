/*
 * Stores one on/off preference per hint and answers the top bar's hooks from them. Setting a hint
 * rewrites each key in one pass, which leaves at most one on; the text form only parses and passes
 * the number along. Nothing is cached, so the hooks see a change at the next call.
 */
#include "ranking/finger_prefs.h"

#include <charconv>

#include "platform/prefs.h"

namespace {
constexpr int kHints = static_cast<int>(FingerPrefs::FingerType::Max);
}

void FingerPrefs::SetFingerPrefsKey(const std::string& number) {
  int n = 0;
  const char* end = number.data() + number.size();
  auto [ptr, ec] = std::from_chars(number.data(), end, n);
  // The ptr check refuses a number with a tail: "3a" parses as 3 but stops before the end.
  if (ec != std::errc() || ptr != end) return;
  SetFingerPrefsKey(n);
}

void FingerPrefs::SetFingerPrefsKey(int n) {
  for (int i = 0; i < kHints; ++i) platform::PlayerPrefs::SetInt(Key(i), i == n ? 1 : 0);
}

void FingerPrefs::ClearAt(FingerType type) {
  platform::PlayerPrefs::SetInt(Key(static_cast<int>(type)), 0);
}

bool FingerPrefs::GetFingerPrefsKey(FingerType type) {
  return platform::PlayerPrefs::GetInt(Key(static_cast<int>(type)), 0) != 0;
}

int FingerPrefs::GetActiveFingerPrefsKey() {
  for (int i = 0; i < kHints; ++i)
    if (GetFingerPrefsKey(static_cast<FingerType>(i))) return i;
  return kHints;
}

const engine::MethodTable* FingerPrefs::GetMethods() const {
  // The cast picks the text form, since the name alone is overloaded.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("SetFingerPrefsKey", static_cast<void (FingerPrefs::*)(const std::string&)>(
                                               &FingerPrefs::SetFingerPrefsKey))});
  return &table;
}

void RegisterFingerHooks() {
  auto& hooks = header_links::Hooks();
  hooks.activeFingerPrefsKey = [] {
    return static_cast<FingerPrefs::FingerType>(FingerPrefs::GetActiveFingerPrefsKey());
  };
  hooks.fingerPrefsKey = [](FingerPrefs::FingerType t) {
    return FingerPrefs::GetFingerPrefsKey(t);
  };
  hooks.clearFingerPrefs = [](FingerPrefs::FingerType t) { FingerPrefs::ClearAt(t); };
}
