/*
 * Puts the clock back to the start of its direction, and makes a frame's move by giving Run
 * whatever time Wait leaves.
 */
#include "engine/tween/progress_clock.h"

namespace engine::tween {

void ProgressClock::Rewind() {
  factor_ = forward_ ? 0.0 : 1.0;
  delayDue_ = true;
  delayLeft_ = 0;
}

ProgressClock::Tick ProgressClock::Advance(double dt, double delay, double duration,
                                           LoopType loop) {
  std::optional<double> rest = Wait(dt, delay);
  return rest ? Run(*rest, duration, loop) : Tick::Waiting;
}

}  // namespace engine::tween
