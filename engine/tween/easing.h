#pragma once
// Easing curves: map the linear progress t in [0, 1] to the eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; back and bounce leave [0, 1]
// in between.

namespace engine::tween {

enum class EaseType {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
};

// The eased progress; t is clamped to [0, 1].
float Ease(EaseType type, float t);

}  // namespace engine::tween
