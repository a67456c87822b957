#pragma once
// The local wall clock in ticks: 100 ns units since 0001-01-01 00:00, local
// time. One injectable source: tests set a fixed time.

#include <cstdint>
#include <optional>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

  static int64_t NowTicks();     // local time
  static int64_t UtcNowTicks();  // universal time
  // Fixes the clock (tests); UseRealClock() returns to the system clock.
  static void Set(int64_t localTicks);
  static void Advance(int64_t ticks);  // only while fixed
  static void UseRealClock();
  static bool IsFixed();

  static int64_t TicksFromDate(const DateTime& d);
  static DateTime DateFromTicks(int64_t ticks);
  static int DayOfWeek(int64_t ticks);  // 0 = Sunday
};

}  // namespace engine
