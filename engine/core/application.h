#pragma once
// What the game asks of the device it runs on: whether it is the phone, the
// screen's sleep time-out and the memory counters. This build stands in for
// the phone, so code meant only for the phone runs unless a test turns the
// flag off. The engine reset puts the flag, the time-out and the frame rate
// back.
//
//   if (!engine::Application::isPhone()) return;
//   engine::Application::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
//   engine::Application::set_targetFrameRate(60);

#include <cstdint>

namespace engine {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Application {
 public:
  static bool isPhone();
  static void set_isPhone(bool on);

  // Seconds of no input before the screen dims, or a SleepTimeout value.
  static int sleepTimeout();
  static void set_sleepTimeout(int value);

  // Frames per second the desktop loop paces itself to; 0 or less: the
  // platform's own pace (-1 at start). Headless runs keep their fixed step.
  static int targetFrameRate();
  static void set_targetFrameRate(int framesPerSecond);

  // Heap bytes in use by this process; 0 when the platform cannot tell.
  static int64_t usedHeapSize();
  // The machine's memory in MB; 0 when the platform cannot tell.
  static int systemMemorySize();
};

}  // namespace engine
