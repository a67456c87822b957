/*
 * Drives the back key through the engine's input and scene loading, and checks where the player
 * ends up. The fixture registers bare scenes that hold a handler each, and PressOn loads one,
 * presses Escape and names the scene that is active afterwards. One test runs a table of scenes,
 * flags and hooks; the other follows the one-second lock across loads and a resume.
 */
#include "shell/android_back_button_custom.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "framework/analytics_manager.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"

namespace {

class BackKeyTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Loading a scene makes a new handler with its lock at 0, so a press in one case can't block
    // the press in the next.
    for (const char* name : {"Ranking", "StageSelect000", "Cage", "Title", "Stage"})
      engine::Scenes::Register(name, [] {
        engine::GameObject::Create("BackKey")->AddComponent<AndroidBackButtonCustom>();
      });
    MakeShell();
    owner->data.logoutTime = engine::Clock::NowTicks();
    // The loads would otherwise destroy both objects, which the handler and the cases go on using.
    engine::DontDestroyOnLoad(manager->gameObject());
    engine::DontDestroyOnLoad(owner->gameObject());
  }
  // Opens `scene`, presses the back key once and lets any load happen.
  std::string PressOn(const std::string& scene) {
    engine::Scenes::LoadScene(scene);
    // The scene must be active before the key goes down, as ModeBack goes by the active scene's
    // name.
    Step();
    engine::InputDevice::KeyPress(engine::KeyCode::Escape);
    Step(3);
    return engine::Scenes::GetActiveSceneName();
  }
};

TEST_F(BackKeyTest, TableByActiveSceneAndFlags) {
  std::vector<std::string> events;
  AnalyticsSender sender;
  sender.LogEvent = [&](const std::string& category, const std::string& action) {
    events.push_back(category + " " + action);
  };
  AnalyticsManager::SetSender(sender);
  bool visit = false, wheel = false;
  shell_links::Hooks().visitMode = [&] { return visit; };
  shell_links::Hooks().rouletteAnimationNow = [&] { return wheel; };
  struct Case {
    const char* name;
    const char* scene;
    std::function<void()> set;
    const char* want;
    const char* event;  // "" for none
  };
  // cageStartFlag carries over from case to case: the two ranking cases run with it false, where
  // an unblocked press would end at Title.
  const Case cases[] = {
      {"ranking", "Ranking", [] {}, "StageSelect000", ""},
      {"map, house open", "StageSelect000", [&] { owner->data.cageStartFlag = true; }, "Cage",
       "StageSelect Click"},
      {"map, house not open", "StageSelect000", [&] { owner->data.cageStartFlag = false; }, "Title",
       "StageSelect Click"},
      {"map, weekly ranking open", "StageSelect000",
       [] { AndroidBackButtonCustom::WeeklyEventRankingFlag() = true; }, "StageSelect000", ""},
      {"map, ranking open", "StageSelect000",
       [] { AndroidBackButtonCustom::NormalRankingFlag() = true; }, "StageSelect000", ""},
      {"house", "Cage", [] {}, "Title", "Cage Click"},
      {"house while visiting", "Cage", [&] { visit = true; }, "Cage", ""},
      {"house while the wheel turns", "Cage", [&] { wheel = true; }, "Cage", ""},
      {"other scene", "Stage", [] {}, "Stage", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    visit = wheel = false;
    AndroidBackButtonCustom::WeeklyEventRankingFlag() = false;
    AndroidBackButtonCustom::NormalRankingFlag() = false;
    c.set();
    events.clear();
    EXPECT_EQ(PressOn(c.scene), c.want);
    // Comparing the whole list also catches a second event from a single press.
    EXPECT_EQ(events, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
}

TEST_F(BackKeyTest, TwoPressesWithinASecondActOnce) {
  // One handler kept through the loads; the scenes bring none of their own.
  for (const char* name : {"Ranking", "StageSelect000"}) engine::Scenes::Register(name, [] {});
  engine::DontDestroyOnLoad(
      engine::GameObject::Create("BackKey")->AddComponent<AndroidBackButtonCustom>()->gameObject());
  engine::Scenes::LoadScene("Ranking");
  Step();
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(3);
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "StageSelect000");
  engine::Scenes::LoadScene("Ranking");
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(3);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Ranking") << "locked for a second";
  // Only the resume half sets the lock to 0; the next press then acts and starts a new second.
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationPause(false);  // a resume clears the lock
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(3);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "StageSelect000");
  // 1.1 seconds is more than the 1.0 of Span, so the lock set by the third press has run out.
  StepSeconds(1.1f);
  engine::Scenes::LoadScene("Ranking");
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(3);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "StageSelect000") << "free again after a second";
}

}  // namespace
