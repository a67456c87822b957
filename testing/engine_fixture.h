#pragma once
// The base of every test that runs the engine: a clean engine, a seeded
// random source, a fixed clock, captured log lines (the development log on,
// in every build) and fixed frame steps.

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace testkit {

class EngineTest : public ::testing::Test {
 protected:
  // 2026-01-05 09:00:00 local, a Monday.
  static constexpr engine::DateTime kStartDate{2026, 1, 5, 9, 0, 0};

  void SetUp() override;
  void TearDown() override;

  // Runs n frames of the fixed step.
  void Step(int frames = 1, float dt = engine::Engine::kFixedStep);
  // Runs frames until `seconds` of scaled time have passed.
  void StepSeconds(float seconds, float dt = engine::Engine::kFixedStep);
  bool Logged(std::string_view fragment) const;
};

}  // namespace testkit
