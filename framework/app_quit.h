#pragma once
// How the framework's quit dialogs reach the app shell's quit step, which
// lives above the framework: the shell registers it once at start.
//
//   AppQuit::SetHook([] { MainManager::Instance()->ApplicationQuit(); });
//
// Without a hook a quit request is only logged. The engine reset removes it.

#include <functional>

class AppQuit {
 public:
  static void SetHook(std::function<void()> hook);
  // Runs the hook; false (logged) when none is set.
  static bool Request();
};
