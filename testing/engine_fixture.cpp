/*
 * Gives each test a freshly reset engine with known time, seed and log settings, and steps it by
 * frames or by game time. A derived fixture that overrides SetUp or TearDown must call these too.
 */
#include "testing/engine_fixture.h"

#include "engine/core/content_cache.h"

namespace testkit {

void EngineTest::SetUp() {
  engine::DropContentCaches();
  engine::Engine::Reset();
  engine::Random::Seed(12345);
  engine::Clock::Set(engine::Clock::TicksFromDate(kStartDate));
  engine::log::SetEcho(false);
  engine::log::SetCapture(true);
  engine::log::ClearCaptured();
  engine::log::SetDevelopment(true);  // log lines are checked in release builds too
}

void EngineTest::TearDown() {
  engine::Engine::Reset();
  engine::log::ClearCaptured();
}

void EngineTest::Step(int frames, float dt) {
  engine::Engine::StepFrames(frames, dt);
}

void EngineTest::StepSeconds(float seconds, float dt) {
  double end = engine::Time::TimeExact() + seconds;
  // The 1e-9 keeps rounding from adding a frame; the guard ends the loop if scaled time stands
  // still.
  for (int guard = 0; engine::Time::TimeExact() + 1e-9 < end && guard < 1000000; ++guard)
    engine::Engine::Step(dt);
}

bool EngineTest::Logged(std::string_view fragment) const {
  return engine::log::CapturedContains(fragment);
}

}  // namespace testkit
