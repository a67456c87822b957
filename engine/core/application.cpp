/*
 * Stores a few settings for the game and asks the system for memory figures afresh on each call.
 * The setters only change the stored value; acting on it is left to whoever reads it.
 */
#include "engine/core/application.h"

#include <malloc.h>
#include <unistd.h>

#include "engine/core/engine.h"

namespace engine {
namespace {
struct AppState {
  bool isPhone = true;
  int sleepTimeout = SleepTimeout::SystemSetting;
  int targetFrameRate = -1;
};
AppState& State() {
  static AppState s;
  // Runs once, on first use, so the reset hook is not added again by later calls.
  static const bool registered = [] {
    Engine::OnReset([] { s = AppState{}; });
    return true;
  }();
  (void)registered;
  return s;
}
}  // namespace

bool Application::isPhone() {
  return State().isPhone;
}
void Application::set_isPhone(bool on) {
  State().isPhone = on;
}
int Application::sleepTimeout() {
  return State().sleepTimeout;
}
void Application::set_sleepTimeout(int value) {
  State().sleepTimeout = value;
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::set_targetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

int64_t Application::usedHeapSize() {
  struct mallinfo2 info = mallinfo2();
  // Blocks that malloc maps directly are counted apart from the ordinary heap, so both figures are
  // added.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

int Application::systemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened to 64 bits before multiplying: 2097152 pages of 4096 bytes give 8192 MB.
  return static_cast<int>((static_cast<int64_t>(pages) * pageSize) >> 20);
}

}  // namespace engine
