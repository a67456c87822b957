#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
double g_time = 0;
double g_real = 0;
}  // namespace

double Time::TimeExact() {
  return g_time;
}
double Time::RealtimeExact() {
  return g_real;
}

void Time::Advance(float realDelta) {
  realDelta = std::max(realDelta, 0.0f);
  g_real += realDelta;
  unscaledDeltaTime = realDelta;
  float clamped = std::min(realDelta, maximumDeltaTime);
  deltaTime = clamped * std::max(timeScale, 0.0f);
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
  g_time += deltaTime;
  time = static_cast<float>(g_time);
  unscaledTime = static_cast<float>(g_real);
  realtimeSinceStartup = static_cast<float>(g_real);
  ++frameCount;
}

void Time::Reset() {
  g_time = g_real = 0;
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
  maximumDeltaTime = 1.0f / 3.0f;
  fixedDeltaTime = 0.02f;
  fixedTime = 0;
}

}  // namespace engine
