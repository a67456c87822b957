/*
 * Gives the current time either from the system clock or from a fixed value, and converts between
 * ticks and calendar dates. Set, Advance and UseRealClock change the two file-level optionals that
 * the Now methods read, without any locking. The date conversions are plain arithmetic and ignore
 * that state.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::optional<int64_t> g_fixed;
// Set whenever g_fixed is set and cleared with it, so UtcNowTicks can read it after testing
// g_fixed alone.
std::optional<int64_t> g_fixed_utc_offset;
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0 to 399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0 and 1 January gives 1532 / 5 = 306. For
  // 0001-01-01 the rest is zero, so the result is 306 - 306 = 0.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t daysSince0000Mar1 = era * 146097 + doe;
  return daysSince0000Mar1 - 306;  // 0001-01-01 is day 306 after 0000-03-01
}

int64_t LocalOffsetSeconds(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}
}  // namespace

int64_t Clock::UtcNowTicks() {
  if (g_fixed) return *g_fixed - *g_fixed_utc_offset;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

int64_t Clock::NowTicks() {
  if (g_fixed) return *g_fixed;
  std::time_t t = std::time(nullptr);
  return UtcNowTicks() + LocalOffsetSeconds(t) * kTicksPerSecond;
}

void Clock::Set(int64_t localTicks) {
  g_fixed = localTicks;
  // The offset starts at zero, so a fixed clock reports the same local and universal time.
  if (!g_fixed_utc_offset) g_fixed_utc_offset = 0;
}
void Clock::Advance(int64_t ticks) {
  if (g_fixed) *g_fixed += ticks;
}
void Clock::UseRealClock() {
  g_fixed.reset();
  g_fixed_utc_offset.reset();
}
bool Clock::IsFixed() {
  return g_fixed.has_value();
}

int64_t Clock::TicksFromDate(const DateTime& d) {
  int64_t days = DaysFromCivil(d.year, d.month, d.day);
  return days * kTicksPerDay +
         (int64_t(d.hour) * 3600 + d.minute * 60 + d.second) * kTicksPerSecond;
}

// The inverse of TicksFromDate for whole seconds; a fraction of a second is dropped.
DateTime Clock::DateFromTicks(int64_t ticks) {
  int64_t days = ticks / kTicksPerDay;
  int64_t secs = (ticks % kTicksPerDay) / kTicksPerSecond;
  int64_t z = days + 306;  // days since 0000-03-01
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365, so the last day of a leap year doesn't spill
  // into the next year.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month counted from March as 0; 10 and 11 are January and February, which is why the year goes
  // up by one for them below.
  int64_t mp = (5 * doy + 2) / 153;
  int d = int(doy - (153 * mp + 2) / 5 + 1);
  int m = int(mp < 10 ? mp + 3 : mp - 9);
  DateTime out;
  out.year = int(y + (m <= 2));
  out.month = m;
  out.day = d;
  out.hour = int(secs / 3600);
  out.minute = int(secs / 60 % 60);
  out.second = int(secs % 60);
  return out;
}

int Clock::DayOfWeek(int64_t ticks) {
  // 0001-01-01 was a Monday.
  return int((ticks / kTicksPerDay + 1) % 7);
}

}  // namespace engine
