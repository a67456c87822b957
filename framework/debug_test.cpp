/*
 * Checks the log wrapper against the lines the engine captured: the level of each call, the name
 * of a context object, and silence once the switch is off. The tests rely on starting with the
 * switch on, which the first one asserts.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "testing/engine_fixture.h"

namespace {

class DebugTest : public testkit::EngineTest {
 protected:
  void TearDown() override {
    // The switch is static state that one test turns off; restoring it here keeps that from
    // carrying over into later tests.
    Debug::set_isDebugBuild(true);
    EngineTest::TearDown();
  }
};

TEST_F(DebugTest, OnInTestBuildsAtEachLevel) {
  EXPECT_TRUE(Debug::isDebugBuild());
  Debug::Log("info line");
  Debug::LogWarning("warn line");
  Debug::LogError("error line");
  const auto& lines = engine::log::Captured();
  // A wrong count must end the test here, because the indexing below would run past the end.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
  EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[2].text, "error line");
}

TEST_F(DebugTest, ContextObjectIsNamed) {
  auto* g = engine::GameObject::Create("Pet");
  Debug::Log("touched", g);
  EXPECT_TRUE(Logged("touched"));
  EXPECT_TRUE(Logged("Pet"));
}

TEST_F(DebugTest, ReleaseBuildWritesNothing) {
  Debug::set_isDebugBuild(false);
  auto* g = engine::GameObject::Create("Pet");
  Debug::Log("a");
  Debug::Log("a", g);
  Debug::LogWarning("b");
  Debug::LogWarning("b", g);
  Debug::LogError("c");
  Debug::LogError("c", g);
  Debug::Break();
  EXPECT_TRUE(engine::log::Captured().empty());
  EXPECT_FALSE(engine::Engine::IsPaused());
}

}  // namespace
