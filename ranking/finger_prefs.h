#pragma once
// The pointing-finger hints: which one button (an event kind's, the Difficult
// world's or the visit button) shows a finger, kept in the preferences so a
// hint survives restarts. Setting one hint clears the others.
//
//   FingerPrefs::SetFingerPrefsKey(FingerPrefs::FingerType::Visit);
//   if (FingerPrefs::GetFingerPrefsKey(FingerPrefs::FingerType::Visit)) ...

#include <string>

#include "engine/core/component.h"
#include "shell/header_links.h"

class FingerPrefs : public engine::Behaviour {
 public:
  using FingerType = header_links::FingerType;  // the hints the top bar shows

  // The form scene data calls by name: the hint's number as decimal text.
  // A text that is not a whole number changes nothing.
  void SetFingerPrefsKey(const std::string& number);

  // Sets hint n and clears the others; a number outside 0..5 clears all.
  static void SetFingerPrefsKey(int n);
  static void SetFingerPrefsKey(FingerType type) { SetFingerPrefsKey(static_cast<int>(type)); }
  static void ClearAt(FingerType type);
  static bool GetFingerPrefsKey(FingerType type);
  // The first set hint, or Max (6) when none is.
  static int GetActiveFingerPrefsKey();

  static std::string Key(int n) { return "FingerPrefsKey" + std::to_string(n); }

  const engine::MethodTable* GetMethods() const override;
};

// Answers the top bar's three finger hooks from the stored hints.
void RegisterFingerHooks();
