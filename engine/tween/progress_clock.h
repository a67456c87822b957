#pragma once
// Where a tween stands between its start (0) and its end (1), moved on by
// frame time: the delay before a play, single plays, loops and ping-pong, in
// either direction. The value tweens and the UI tweeners both keep one.
//
//   engine::tween::ProgressClock clock;  // at the start, forward, delay due
//   switch (clock.Advance(Time::deltaTime, delay, duration, LoopType::None)) {
//     case ProgressClock::Tick::Waiting: return;  // still in the delay
//     case ProgressClock::Tick::Playing: Show(clock.factor()); break;
//     case ProgressClock::Tick::Ended: Show(clock.factor()); Finish(); break;
//   }
//
// The factor is a double: sixty frames of 1/60 s make exactly one second.

#include <cmath>
#include <optional>

namespace engine::tween {

enum class LoopType {
  None,      // plays once and sends its completion
  Loop,      // starts again from the start, for ever
  PingPong,  // runs back and forth, for ever
};

class ProgressClock {
 public:
  enum class Tick {
    Waiting,  // the delay is not over: the factor has not moved
    Playing,
    Ended,  // a single play reached the end it runs towards
  };

  double factor() const { return factor_; }
  bool forward() const { return forward_; }

  // Sets the direction of play from where the clock stands.
  void SetDirection(bool forward) { forward_ = forward; }
  // Back to the start of the current direction (0 forward, 1 in reverse);
  // the delay is taken again by the next Wait.
  void Rewind();

  // Counts the delay down. The delay is read when a Wait first follows a
  // Rewind (or the clock's making), so it may be set until then. Gives the
  // part of `dt` left after the delay, or nothing while it lasts.
  std::optional<double> Wait(double dt, double delay);

  // Moves by `dt` seconds of play, a pass taking `duration` seconds (a whole
  // pass each call when it is 0 or less). A single play stops at the end it
  // runs towards and reports Ended; a loop wraps to its start; ping-pong
  // turns back at either end, as often as `dt` covers, and changes direction.
  Tick Run(double dt, double duration, LoopType loop);

  // Wait and then Run with what is left of the frame.
  Tick Advance(double dt, double delay, double duration, LoopType loop);

 private:
  double factor_ = 0;
  bool forward_ = true;
  bool delayDue_ = true;
  double delayLeft_ = 0;
};

// Wait and Run are inline: fast-forward's forecast runs them on copies of
// the clocks for every frame ahead.

inline std::optional<double> ProgressClock::Wait(double dt, double delay) {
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

inline ProgressClock::Tick ProgressClock::Run(double dt, double duration, LoopType loop) {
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

}  // namespace engine::tween
