#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "framework/android_button.h"
#include "framework/bridge_test_fixture.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/simple_dialog.h"

namespace bridge_test {

using engine::InputDevice;
using engine::KeyCode;

struct CountingButton : AndroidButton {
  int runs = 0;
  void Execute() override { ++runs; }
};
struct CountingBack : AndroidBackButton {
  int runs = 0;
  void Execute() override { ++runs; }
};

class AndroidButtonTest : public BridgeTest {
 protected:
  CountingButton* button = nullptr;
  void SetUp() override {
    BridgeTest::SetUp();
    button = Make<CountingButton>("Button");
    button->set_KeyCode(KeyCode::Menu);
  }
  static void Press(KeyCode k) { InputDevice::KeyDown(k); }
};

TEST_F(AndroidButtonTest, HeldKeyRunsOnceAndTheLockLastsASecond) {
  Press(KeyCode::Menu);
  Step(120);  // held for two seconds: one key-down
  EXPECT_EQ(button->runs, 1);
  InputDevice::KeyUp(KeyCode::Menu);
  Step();
  Press(KeyCode::Menu);  // within the lock? no, it ran out long ago
  Step();
  EXPECT_EQ(button->runs, 2);
  InputDevice::KeyUp(KeyCode::Menu);
  Step(10);
  Press(KeyCode::Menu);  // 11 frames after the last run: locked
  Step();
  EXPECT_EQ(button->runs, 2);
  InputDevice::KeyUp(KeyCode::Menu);
  StepSeconds(1.0f);
  Press(KeyCode::Menu);
  Step();
  EXPECT_EQ(button->runs, 3);
}

TEST_F(AndroidButtonTest, ForceExecuteWaitsForTheLock) {
  Press(KeyCode::Menu);
  Step();
  ASSERT_EQ(button->runs, 1);
  button->ForceExecute();
  int frames = 0;
  while (button->runs == 1 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(button->runs, 2);
  // The lock of 1 s runs out in frame 60 after the run (1/60 s frames).
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 61);
  Step(120);
  EXPECT_EQ(button->runs, 2);  // the forced run is spent
}

TEST_F(AndroidButtonTest, ResumeClearsTheLock) {
  auto* back = Make<CountingBack>("Back");
  Press(KeyCode::Menu);
  Press(KeyCode::Escape);
  Step();
  InputDevice::KeyUp(KeyCode::Menu);
  InputDevice::KeyUp(KeyCode::Escape);
  Step();
  engine::Engine::SetApplicationPause(true);
  Step();
  Press(KeyCode::Menu);
  Press(KeyCode::Escape);
  Step();
  EXPECT_EQ(button->runs, 1);  // pausing keeps the lock
  EXPECT_EQ(back->runs, 1);
  InputDevice::KeyUp(KeyCode::Menu);
  InputDevice::KeyUp(KeyCode::Escape);
  engine::Engine::SetApplicationPause(false);
  Step();
  Press(KeyCode::Menu);
  Press(KeyCode::Escape);
  Step();
  EXPECT_EQ(button->runs, 2);
  EXPECT_EQ(back->runs, 2);
}

TEST_F(AndroidButtonTest, OffThePhoneNoHandlerFires) {
  auto* back = Make<CountingBack>("Back");
  engine::Application::set_isPhone(false);
  button->ForceExecute();
  Press(KeyCode::Menu);
  Press(KeyCode::Escape);
  Step(5);
  EXPECT_EQ(button->runs, 0);
  EXPECT_EQ(back->runs, 0);
}

// The menu-key exit dialog of the plug-in family.
class AndroidButtonMenuKeyTest : public BridgeTest {
 protected:
  Tarnwick::Android::AndroidMenuButton* menu = nullptr;
  void SetUp() override {
    BridgeTest::SetUp();
    Make<DialogManager>("DialogManager");
    menu = Make<Tarnwick::Android::AndroidMenuButton>("MenuExit");
    menu->positiveMethod = "Positive";
  }
  static size_t Opened() {
    return JavaStandIns::Find(JavaStandIns::kDialogManager)->CallsOf("openDialog").size();
  }
};

TEST_F(AndroidButtonMenuKeyTest, DebouncedOverThreeSeconds) {
  InputDevice::KeyDown(KeyCode::Menu);
  Step(30);  // within the first second nothing opens
  EXPECT_EQ(Opened(), 0u);
  StepSeconds(2.5f);  // held three seconds in all
  EXPECT_GE(Opened(), 2u);
  EXPECT_LE(Opened(), 3u);
  InputDevice::KeyUp(KeyCode::Menu);
  const size_t before = Opened();
  Step(120);
  EXPECT_EQ(Opened(), before);  // released: no more
}

TEST_F(AndroidButtonMenuKeyTest, LanguageByCountryCode) {
  struct Case {
    const char* country;
    const char* title;
    const char* yes;
    const char* no;
  };
  const Case cases[] = {{"jp", "終了しますか？", "はい", "いいえ"},
                        {"JP", "終了しますか？", "はい", "いいえ"},
                        {"", "Exit the app?", "Yes", "No"},
                        {"us", "Exit the app?", "Yes", "No"}};
  InputDevice::KeyDown(KeyCode::Menu);
  for (const Case& c : cases) {
    JavaStandIns::Device().countryCode = c.country;
    Tarnwick::Android::AndroidManager::waitTime() = 1.0f;
    const size_t before = Opened();
    Step();
    ASSERT_EQ(Opened(), before + 1) << c.country;
    auto args = *LastCall(JavaStandIns::kDialogManager, "openDialog");
    EXPECT_EQ(std::get<std::string>(args[0]), c.title) << c.country;
    EXPECT_EQ(std::get<std::string>(args[2]), c.yes);
    EXPECT_EQ(std::get<std::string>(args[8]), c.no);
    EXPECT_EQ(std::get<std::string>(args[3]), "");  // no object set in the scene
    EXPECT_EQ(std::get<std::string>(args[4]), "Positive");
  }
}

TEST_F(AndroidButtonMenuKeyTest, ManagerKeepsTheScreenOn) {
  Make<Tarnwick::Android::AndroidManager>("AndroidManager");
  Step();
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

}  // namespace bridge_test
