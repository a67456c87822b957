#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
double g_time = 0;
double g_real = 0;
double g_skipScaled = 0;  // the longest skips of this frame
double g_skipReal = 0;
}  // namespace

double Time::TimeExact() {
  return g_time;
}
double Time::RealtimeExact() {
  return g_real;
}

void Time::Skip(double seconds, bool real) {
  const double scale = std::max(timeScale, 0.0f);
  const double scaled = real ? seconds * scale : seconds;
  const double unscaled = real ? seconds : (scale > 0 ? seconds / scale : 0);
  g_skipScaled = std::max(g_skipScaled, scaled);
  g_skipReal = std::max(g_skipReal, unscaled);
}

void Time::Advance(float realDelta) {
  realDelta = std::max(realDelta, 0.0f);
  lastSkip = g_skipScaled;
  g_time += g_skipScaled;
  g_real += realDelta + g_skipReal;
  g_skipScaled = g_skipReal = 0;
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
  g_time = g_real = g_skipScaled = g_skipReal = lastSkip = 0;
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
