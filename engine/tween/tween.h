#pragma once
// Value tweens of an object's transform: move, scale and rotate over time
// with easing, optionally along a path, ending with a by-name message.
//
//   engine::tween::TweenArgs args;
//   args.x = 0;
//   args.time = 0.175f;
//   args.isLocal = true;
//   args.easeType = engine::tween::EaseType::EaseInOutCubic;
//   args.onComplete = "SwapFinish";
//   engine::tween::MoveTo(picture, args);
//
// Tweens advance once a frame by the scaled frame time, after the routines,
// starting the frame after they were made. A tween of a destroyed object ends
// silently; one of an inactive object waits until it is active again.
//
// Under engine::Time::fastForward a single play is due (engine/core/due.h) in
// the frame it begins and in the frame it ends: the frames between are quiet.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/tween/easing.h"
#include "engine/tween/progress_clock.h"

namespace engine::tween {

constexpr float kDefaultTime = 1.0f;
constexpr EaseType kDefaultEase = EaseType::EaseOutExpo;

// The argument table of one tween.
struct TweenArgs {
  // The target per axis (the source for a From, the amount for a By); an
  // axis left empty is not animated.
  std::optional<float> x, y, z;
  // Move only: way points, visited in order from where the object is.
  std::vector<Vector3> path;
  float time = kDefaultTime;   // seconds
  std::optional<float> speed;  // units (degrees) per second; replaces time
  float delay = 0;             // seconds before the tween starts
  EaseType easeType = kDefaultEase;
  LoopType loopType = LoopType::None;
  bool isLocal = false;  // move and rotate in the parent's space
  // Completion: onComplete is sent to onCompleteTarget (default: the tweened
  // object) with onCompleteParams; nothing is sent for an empty name. The
  // name is interned when the tween is made, not at each completion.
  std::string onComplete;
  Ref<GameObject> onCompleteTarget;
  Value onCompleteParams;

  TweenArgs& Set(Vector3 v) {
    x = v.x, y = v.y, z = v.z;
    return *this;
  }
};

// Every function does nothing for an absent object.
void MoveTo(GameObject* target, const TweenArgs& args);
void MoveFrom(GameObject* target, const TweenArgs& args);
void MoveBy(GameObject* target, const TweenArgs& args);
void ScaleTo(GameObject* target, const TweenArgs& args);
void ScaleFrom(GameObject* target, const TweenArgs& args);
void RotateTo(GameObject* target, const TweenArgs& args);  // Euler degrees
void RotateFrom(GameObject* target, const TweenArgs& args);

// Shorthands: the whole vector with a time and the default easing.
void MoveTo(GameObject* target, Vector3 position, float time);
void ScaleTo(GameObject* target, Vector3 scale, float time);
void RotateTo(GameObject* target, Vector3 degrees, float time);

// Whether a tween (waiting for its delay or playing) is on the object.
bool IsRunning(const GameObject* target);
// Ends the object's tweens where they are, without completion messages.
void Stop(const GameObject* target);
void StopAll();

}  // namespace engine::tween
