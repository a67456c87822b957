#pragma once
// The frame loop. One frame:
//   scene loads -> PreUpdate hooks -> Start -> FixedUpdate (each physics step
//   due) -> Update -> routines ->
//   PostUpdate hooks -> LateUpdate -> Render hooks -> end-of-frame routines ->
//   EndOfFrame hooks -> destroys.

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace engine {

// Pause hooks run after the components' OnApplicationPause (IsPaused() tells
// which way), Quit hooks after their OnApplicationQuit.
enum class HookPhase { PreUpdate, PostUpdate, Render, EndOfFrame, Pause, Quit };

class Engine {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Runs one frame of `realDelta` seconds.
  static void Step(float realDelta = kFixedStep);
  static void StepFrames(int n, float realDelta = kFixedStep);

  // Services of lower layers (input, network, physics, rendering) run here.
  // A hook of the same name replaces the old one; hooks survive Reset().
  static void AddHook(HookPhase phase, const std::string& name, std::function<void()> fn);
  static void RemoveHook(const std::string& name);

  static void SetApplicationPause(bool paused);
  static bool IsPaused();
  // Sends OnApplicationQuit and asks the main loop to end.
  static void Quit();
  static bool QuitRequested();

  // Every process-wide static registers its clearing here; Reset() runs them.
  static void OnReset(std::function<void()> fn);
  // Drops every scene object (no steps run), routine, pending load and
  // static, and sets time, random and clock back to their start.
  static void Reset();
};

}  // namespace engine
