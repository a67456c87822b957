/*
 * Splits local ticks into calendar fields and prints them zero-padded; both patterns must take six
 * ints in the order year to second.
 */
#include "framework/local_date_time_text.h"

#include <cstdio>

#include "engine/core/clock.h"

namespace {
std::string Format(int64_t ticks, const char* pattern) {
  const engine::DateTime d = engine::Clock::DateFromTicks(ticks);
  // A four-digit year needs 19 characters and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, pattern, d.year, d.month, d.day, d.hour, d.minute, d.second);
  return text;
}
}  // namespace

std::string FileDateTimeText(int64_t localTicks) {
  return Format(localTicks, "%04d-%02d-%02d-%02d-%02d-%02d");
}

std::string DefaultDateTimeText(int64_t localTicks) {
  return Format(localTicks, "%04d/%02d/%02d %02d:%02d:%02d");
}
