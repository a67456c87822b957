/*
 * Compares both forms with fixed dates: single-digit fields show the zero padding, and the last
 * second of 1999 shows two-digit fields and the 24-hour clock.
 */
#include "framework/local_date_time_text.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace {

TEST(LocalDateTimeText, WritesThePictureNameAndTheClockForms) {
  const int64_t ticks = engine::Clock::TicksFromDate({2026, 3, 4, 5, 6, 7});
  EXPECT_EQ(FileDateTimeText(ticks), "2026-03-04-05-06-07");
  EXPECT_EQ(DefaultDateTimeText(ticks), "2026/03/04 05:06:07");
  const int64_t late = engine::Clock::TicksFromDate({1999, 12, 31, 23, 59, 59});
  EXPECT_EQ(FileDateTimeText(late), "1999-12-31-23-59-59");
}

}  // namespace
