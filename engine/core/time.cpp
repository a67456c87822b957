#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
double g_time = 0;
double g_real = 0;
double g_quiet = 0;  // scaled time of the quiet frames since the last whole one
}  // namespace

double Time::TimeExact() {
  return g_time;
}
double Time::RealtimeExact() {
  return g_real;
}

// One frame of the clocks, the same for quiet frames and whole ones.
void Time::AdvanceFrame(float realDelta) {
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

void Time::Advance(float realDelta) {
  AdvanceFrame(realDelta);
  lastSkip = g_quiet;
  g_quiet = 0;
}

void Time::AdvanceQuiet(float realDelta) {
  AdvanceFrame(realDelta);
  g_quiet += deltaTime;
}

void Time::Reset() {
  g_time = g_real = g_quiet = lastSkip = 0;
  fastForward = false;
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
  maximumDeltaTime = 1.0f / 3.0f;
  fixedDeltaTime = 0.02f;
  fixedTime = 0;
}

}  // namespace engine
