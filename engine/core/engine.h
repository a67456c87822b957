#pragma once
// The frame loop. Engine::Step advances time, then runs every slot of the
// frame schedule (schedule.h) in this fixed order:
//
//   scene loads       pending LoadScene/UnloadScene calls take effect
//   input             queued device events become this frame's input
//   UI events         touches go to the widget under the finger
//   HTTP deliveries   finished transfers complete
//   Java deliveries   Java-side replies arrive as by-name messages
//   next-frame calls  calls the network layer posted for this frame
//   audio             sources advance by real time
//   Start             components that have not started
//   FixedUpdate       once per physics step due
//   Update
//   routines          routines whose wait is over
//   tweens            value tweens advance
//   animation         animators, sprite animations and particles advance
//   contacts          2D contacts compared: Enter/Exit messages
//   LateUpdate
//   widget order      widgets take their draw order from panel and depth
//   render            the frame is drawn when someone wants it
//   end of frame      routines waiting for the end of the frame
//   capture           screenshots asked for this frame
//   release           destroys take effect; objects, components and routine
//                     frames are freed here and nowhere else in a frame
//
// Outside the frame: pause (after every component's OnApplicationPause) and
// quit (after every OnApplicationQuit). Engine::Reset runs the slots' resets
// from the last slot to the first (objects go before the services they use),
// then the resets of other process-wide statics.

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/core/schedule.h"
#include "engine/core/time.h"

namespace engine {

class Engine {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Runs one frame of `realDelta` seconds.
  static void Step(float realDelta = kFixedStep);
  static void StepFrames(int n, float realDelta = kFixedStep);

  static void SetApplicationPause(bool paused);
  static bool IsPaused();
  // Sends OnApplicationQuit and asks the main loop to end.
  static void Quit();
  static bool QuitRequested();

  // A process-wide static outside the frame schedule registers its clearing
  // here (services put theirs in their slot); Reset() runs them.
  static void OnReset(std::function<void()> fn);
  // Drops every scene object (no steps run), routine, pending load and
  // static, and sets time, random and clock back to their start.
  static void Reset();
};

}  // namespace engine
