#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::tween {
namespace {

constexpr float kBack = 1.70158f;

using Curve = float (*)(float);

// Each family is written once as its ease-in; out and in-out derive from it.
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
float Quart(float t) {
  return t * t * t * t;
}
float Expo(float t) {
  return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float Circ(float t) {
  return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float Back(float t) {
  return t * t * ((kBack + 1) * t - kBack);
}
float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}
float Bounce(float t) {
  return 1 - BounceOut(1 - t);
}

float Out(Curve in, float t) {
  return 1 - in(1 - t);
}
float InOut(Curve in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// In-out back pulls back further, as the usual curve does.
float BackInOut(float t) {
  constexpr float s = kBack * 1.525f;
  auto in = [](float u) { return u * u * ((s + 1) * u - s); };
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// In the order of EaseType, three entries (in, out, in-out) per family.
constexpr Curve kFamilies[] = {Quad, Cubic, Quart, Expo, Circ, Sine, Back, Bounce};

}  // namespace

float Ease(EaseType type, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == 0 || t == 1) return t;  // exact ends, whatever the curve's rounding
  if (type == EaseType::Linear) return t;
  if (type == EaseType::EaseInOutBack) return BackInOut(t);
  int index = static_cast<int>(type) - static_cast<int>(EaseType::EaseInQuad);
  Curve in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return Out(in, t);
    default:
      return InOut(in, t);
  }
}

}  // namespace engine::tween
