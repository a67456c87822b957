#include "engine/tween/progress_clock.h"

#include <cmath>

namespace engine::tween {

void ProgressClock::Rewind() {
  factor_ = forward_ ? 0.0 : 1.0;
  delayDue_ = true;
  delayLeft_ = 0;
}

std::optional<double> ProgressClock::Wait(double dt, double delay) {
  if (delayDue_) {
    delayDue_ = false;
    delayLeft_ = delay;
  }
  if (delayLeft_ <= 0) return dt;
  delayLeft_ -= dt;
  if (delayLeft_ > 0) return std::nullopt;
  double rest = -delayLeft_;  // the part of the frame after the delay
  delayLeft_ = 0;
  return rest;
}

ProgressClock::Tick ProgressClock::Run(double dt, double duration, LoopType loop) {
  double step = duration > 0 ? dt / duration : 1.0;
  double at = factor_ + (forward_ ? step : -step);
  switch (loop) {
    case LoopType::None:
      // Only the end it runs towards finishes a play: a frame of no time at
      // the start is not the end.
      if (forward_ ? at >= 1 : at <= 0) {
        factor_ = forward_ ? 1.0 : 0.0;
        return Tick::Ended;
      }
      factor_ = std::fmin(std::fmax(at, 0.0), 1.0);
      return Tick::Playing;
    case LoopType::Loop:
      factor_ = at - std::floor(at);
      return Tick::Playing;
    case LoopType::PingPong: {
      // Unfolded, the play runs on a line; each whole pass it crossed turns
      // it back. Past 1 within a period of 2 it runs the other way.
      double phase = at - 2 * std::floor(at / 2);  // in [0, 2)
      if (phase > 1) {
        factor_ = 2 - phase;
        forward_ = !forward_;
      } else {
        factor_ = phase;
      }
      return Tick::Playing;
    }
  }
  return Tick::Playing;
}

ProgressClock::Tick ProgressClock::Advance(double dt, double delay, double duration,
                                           LoopType loop) {
  std::optional<double> rest = Wait(dt, delay);
  return rest ? Run(*rest, duration, loop) : Tick::Waiting;
}

}  // namespace engine::tween
