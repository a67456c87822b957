/*
 * Checks scripted taps and typing on a small UI built for each test. Place makes buttons that log
 * their names in `clicked`, so a test taps by name, steps the engine and compares the log. Touches
 * and typed text are queued, so results are read after further steps.
 */
#include "app/tap_script.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace {

class TapScriptTest : public testkit::EngineTest {
 protected:
  // A button at (x, y) from the centre of the UI (450 x 800, one unit a pixel).
  engine::ui::Button* Place(const std::string& name, float x, float y) {
    auto* box = engine::ui::SolidBox(root, name, engine::Color::white(), 60, 40);
    box->transform().set_localPosition({x, y, 0});
    engine::ui::FitCollider(box);
    auto* button = box->gameObject()->AddComponent<engine::ui::Button>();
    // `name` is captured by value because the reference ends with Place, long before a click runs
    // the callback.
    button->onClick.push_back(engine::ui::Callback([this, name] { clicked.push_back(name); }));
    return button;
  }
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::ui::UiRoot::Create()->gameObject();
  }
  engine::GameObject* root = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(TapScriptTest, ATapLandsOnTheNamedObjectsCentreThroughItsCamera) {
  Place("Left", -150, 200);
  Place("Right", 150, -300);
  Step();
  auto at = TapPoint("Right");
  ASSERT_TRUE(at);
  // The UI's centre is pixel (225, 400) and y grows upwards, so (150, -300) lands at (375, 100).
  EXPECT_NEAR(at->x, 375, 0.5f);
  EXPECT_NEAR(at->y, 100, 0.5f);
  std::string error;
  ASSERT_TRUE(TapObject("Right", error)) << error;
  Step(2);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Right"}));
}

TEST_F(TapScriptTest, MissingOrHiddenObjectsAreNotTapped) {
  Place("Hidden", 0, 0)->gameObject()->SetActive(false);
  Step();
  std::string error;
  EXPECT_FALSE(TapObject("Hidden", error));
  EXPECT_FALSE(TapObject("Nowhere", error));
  // `error` holds the message of the latest failure, here the second call's.
  EXPECT_EQ(error, "no active object \"Nowhere\" under a camera to tap");
  Step(2);
  EXPECT_TRUE(clicked.empty());
}

// The typed text goes through the keyboard's path: the tap selects the
// field, the text and Return follow, and the field submits what was typed.
TEST_F(TapScriptTest, TypingWaitsForTheTapToSelectTheInputThenTypesAndSubmits) {
  auto* box = engine::ui::SolidBox(root, "NameInput", engine::Color::white(), 200, 40);
  auto* input = box->gameObject()->AddComponent<engine::ui::TextInput>();
  input->label = box->gameObject()->AddComponent<engine::ui::Label>();
  // The typed name has four characters but twelve bytes in UTF-8, so it fits only while the limit
  // counts characters.
  input->characterLimit = 10;
  std::vector<std::string> submitted;
  input->onSubmit.push_back(engine::ui::Callback([&] { submitted.push_back(input->value()); }));
  Step();
  std::string error;
  // Waiting means nothing was typed, so the caller has to try again on a later frame.
  EXPECT_EQ(TypeInto("NameInput", "ぺろりん", error), TypeOutcome::Waiting) << "not selected yet";
  ASSERT_TRUE(TapObject("NameInput", error)) << error;
  TypeOutcome typed = TypeOutcome::Waiting;
  // Tries once a frame, for at most ten frames, and stops at the first other outcome so the text
  // goes in only once.
  for (int i = 0; i < 10 && typed == TypeOutcome::Waiting; ++i) {
    Step();
    typed = TypeInto("NameInput", "ぺろりん", error);
  }
  ASSERT_EQ(typed, TypeOutcome::Typed);
  Step(2);
  EXPECT_EQ(input->value(), "ぺろりん");
  EXPECT_EQ(submitted, (std::vector<std::string>{"ぺろりん"}));
  EXPECT_FALSE(input->isSelected()) << "Return ends the selection";
}

TEST_F(TapScriptTest, TypingIntoWhatIsNoTextInputIsRefused) {
  Place("Plain", 0, 0);
  Step();
  std::string error;
  // The object exists and is active but has no text input. Refused, unlike Waiting, tells the
  // caller that trying again is no use.
  EXPECT_EQ(TypeInto("Plain", "x", error), TypeOutcome::Refused);
  EXPECT_EQ(error, "no active text input \"Plain\" to type into");
  EXPECT_EQ(TypeInto("Nowhere", "x", error), TypeOutcome::Refused);
}

}  // namespace
