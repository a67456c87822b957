/*
 * Turns a fixed-width date-time text into a value, or into nothing when the form or the calendar
 * does not allow it. The length and separators are checked first, then the digits, then the
 * ranges, and each stage relies on the one before.
 */
#include "framework/reply_date_time.h"

namespace {

// `digits` decimal digits at `at`; nothing when one is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool LeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<engine::DateTime> ParseReplyDateTime(std::string_view text) {
  // 0123456789012345678
  // yyyy-MM-dd HH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2),
             h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // The month is tested before DaysIn uses it. 2023-02-29 fails here, while 2024-02-29 passes.
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > DaysIn(*y, *mo) || *h > 23 || *mi > 59 ||
      *s > 59)
    return std::nullopt;
  return engine::DateTime{*y, *mo, *d, *h, *mi, *s};
}
