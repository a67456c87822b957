#include "framework/app_quit.h"

#include "framework/debug.h"
#include "framework/reset_static.h"

namespace {
struct QuitStatics {
  std::function<void()> hook;
};
}  // namespace

void AppQuit::SetHook(std::function<void()> hook) {
  ResetStatic<QuitStatics>().hook = std::move(hook);
}

bool AppQuit::Request() {
  const auto& hook = ResetStatic<QuitStatics>().hook;
  if (!hook) {
    Debug::Log("MainManager.ApplicationQuit is not registered; the app stays open.");
    return false;
  }
  hook();
  return true;
}
