#pragma once
// The local clock in ticks (100 ns since 0001-01-01 00:00).

#include <cstdint>

#include "engine/core/clock.h"

namespace Velkor {

class TimeCustom {
 public:
  static int64_t NowTicks() { return engine::Clock::NowTicks(); }
  static engine::DateTime TicksToDateTime(int64_t ticks) {
    return engine::Clock::DateFromTicks(ticks);
  }
};

}  // namespace Velkor
