#pragma once
// The local date-time texts the game writes itself: file names of pictures
// ("yyyy-MM-dd-HH-mm-ss") and the clock label's default form
// ("yyyy/MM/dd HH:mm:ss"). Beside the reader of the servers' date-times
// (framework/reply_date_time.h).
//
//   std::string name = FileDateTimeText(engine::Clock::NowTicks()) + ".png";

#include <cstdint>
#include <string>

// "yyyy-MM-dd-HH-mm-ss" of local ticks.
std::string FileDateTimeText(int64_t localTicks);
// "yyyy/MM/dd HH:mm:ss" of local ticks.
std::string DefaultDateTimeText(int64_t localTicks);
