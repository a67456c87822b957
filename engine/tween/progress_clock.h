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

}  // namespace engine::tween
