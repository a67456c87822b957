#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "framework/alert_dialog.h"
#include "framework/android_button.h"
#include "framework/android_menu_button.h"
#include "framework/app_quit.h"
#include "framework/bridge_test_fixture.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/url_scheme.h"

namespace bridge_test {

using platform::java::Args;
using Drawable = Velkor::Android::R::drawable;

// Makes the components whose static calls the tests use, so that those calls have a Java object to
// reach.
class AlertDialogTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Make<AlertDialog>("AlertDialog");
    Make<UrlScheme>("UrlScheme");
  }
};

TEST_F(AlertDialogTest, RecordedCalls) {
  using Button = AlertDialog::Paramater::Button;
  using Params = std::vector<std::optional<engine::Value>>;
  engine::GameObject* target = engine::GameObject::Create("Target");
  // Copies the params into the returned function, because it runs later, in the loop over the
  // cases.
  auto dialogWithParams = [](Params p) {
    return [p] {
      AlertDialog::Paramater d;
      d.params = p;
      AlertDialog::Show(d);
    };
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* className;
    const char* method;
    // No value means that the action must make no call of this method.
    std::optional<Args> expected;
  };
  const std::string none;
  // The icon, then 15 empty texts.
  Args emptyDialog(16, none);
  // The id of ic_dialog_alert, the icon a description has when none is set.
  emptyDialog[0] = int32_t(17301543);
  auto withParams = [&](std::string joined) {
    Args a = emptyDialog;
    // The joined params are the last of the 16 values.
    a.back() = joined;
    return a;
  };
  // The button case mixes the ways to leave something out: a default Button in the middle and a
  // null object on the negative one both arrive as empty texts. In the share text the space
  // becomes %20 and "#" becomes %23. The tweet keeps "?", "=" and "&", while the kana becomes its
  // three UTF-8 bytes, %E3%81%BA, and "%" becomes %25.
  const Case cases[] = {
      {"dialog without buttons", [] { AlertDialog::Show(AlertDialog::Paramater()); },
       JavaStandIns::kDialog, "show", emptyDialog},
      {"buttons with and without an object",
       [&] {
         AlertDialog::Show(AlertDialog::Paramater(Drawable::ic_dialog_info, "T", "M",
                                                  Button("Yes", target, "Positive", "v"), Button(),
                                                  Button("No", nullptr, "Negative", ""), Params{}));
       },
       JavaStandIns::kDialog, "show",
       Args{int32_t(17301659), "T", "M", "Yes", "Target", "Positive", "v", none, none, none, none,
            "No", none, "Negative", none, none}},
      {"params 1, 2, 3", dialogWithParams({1, 2, 3}), JavaStandIns::kDialog, "show",
       withParams("1_2_3")},
      {"empty first text keeps the text empty", dialogWithParams({std::string(), 2}),
       JavaStandIns::kDialog, "show", withParams("2")},
      {"absent values leave slots", dialogWithParams({1, std::nullopt, 3}), JavaStandIns::kDialog,
       "show", withParams("1__3")},
      {"absent first value", dialogWithParams({std::nullopt, 2}), JavaStandIns::kDialog, "show",
       withParams("__2")},
      {"share text escaped", [&] { LineManager::SendMessage("a b#c", target, "OnShared"); },
       JavaStandIns::kUrlScheme, "open", Args{"line://msg/text/a%20b%23c", "Target", "OnShared"}},
      {"tweet keeps reserved characters, escapes UTF-8",
       [&] { TwitterManager::Tweet("x?y=1&z ぺ%", nullptr, "M"); }, JavaStandIns::kUrlScheme,
       "open", Args{"twitter://post?message=x?y=1&z%20%E3%81%BA%25", "", "M"}},
      {"empty URL makes no call", [&] { UrlScheme::Open("", "text", target, "M"); },
       JavaStandIns::kUrlScheme, "open", std::nullopt},
  };
  for (const Case& c : cases) {
    // Forgets the calls of earlier cases. Otherwise the empty URL case would find the "open" call
    // of the tweet before it.
    for (const char* cls : {JavaStandIns::kDialog, JavaStandIns::kUrlScheme})
      JavaStandIns::Find(cls)->ClearCalls();
    c.act();
    auto got = LastCall(c.className, c.method);
    // An assertion rather than an expectation, since the comparison below reads both values.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (got) {
      EXPECT_TRUE(*got == *c.expected) << c.name << ": " << Text(*got);
    }
  }
}

TEST_F(AlertDialogTest, MenuSendsOneSlotPerPresentItem) {
  auto* menu = Make<Velkor::Android::AndroidMenuButton>("Menu");
  engine::GameObject* target = engine::GameObject::Create("Handler");
  using Item = Velkor::Android::AndroidMenuButton::Item;
  // The absent item in the middle must take no slot, while the missing icon of the first and the
  // missing target of the last must leave empty ones.
  menu->item = {Item{"Help", Drawable::none, target, "OnHelp"}, std::nullopt,
                Item{"Quit", Drawable::ic_dialog_alert, nullptr, "OnQuit"}};
  engine::InputDevice::KeyDown(engine::KeyCode::Menu);
  Step();
  auto got = LastCall(JavaStandIns::kMenuActivity, "Show");
  ASSERT_TRUE(got);
  // Each argument is one field over both items, joined with "_". An empty first entry keeps its
  // separator here, so the icons read "_17301543", unlike the params of a dialog.
  EXPECT_TRUE(*got == (Args{"Help_Quit", "_17301543", "Handler_", "OnHelp_OnQuit", "_"}))
      << Text(*got);
  // The stand-in draws the menu; an entry calls its method on its target.
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  EXPECT_EQ(JavaStandInDialogs::Shown()[0].choices.size(), 2u);

  // Locked for a second, even with the key pressed again.
  engine::InputDevice::KeyUp(engine::KeyCode::Menu);
  // A frame with the key up, so that the next KeyDown is a new press and only the lock can hold it
  // back.
  Step();
  engine::InputDevice::KeyDown(engine::KeyCode::Menu);
  Step();
  EXPECT_EQ(JavaStandIns::Find(JavaStandIns::kMenuActivity)->CallsOf("Show").size(), 1u);

  menu->item.clear();
  // Validation brings an emptied list back to six slots.
  menu->OnValidate();
  EXPECT_EQ(menu->item.size(), 6u);
}

// Follows one answer from key press to quit: the key opens the dialog, the choice closes it at
// once, and the quit comes a frame later.
TEST_F(AlertDialogTest, ChoiceReachesPositiveNextFrameAndQuitsOnce) {
  int quits = 0;
  AppQuit::SetHook([&] { ++quits; });
  auto* quit = Make<AndroidButtonDialogQuit>("Quit");
  quit->Reset();
  quit->set_KeyCode(engine::KeyCode::Escape);
  engine::InputDevice::KeyDown(engine::KeyCode::Escape);
  Step();
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  const StandInDialog& shown = JavaStandInDialogs::Shown()[0];
  EXPECT_EQ(shown.title, "確認");
  EXPECT_EQ(shown.message, "アプリを終了しますか？");
  ASSERT_EQ(shown.choices.size(), 2u);
  EXPECT_EQ(shown.choices[0].text, "はい");
  EXPECT_EQ(shown.choices[1].text, "いいえ");

  ASSERT_TRUE(JavaStandInDialogs::Choose("はい"));
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty());
  EXPECT_EQ(quits, 0);  // the Java side answers on a later frame
  Step();
  EXPECT_EQ(quits, 1);
  // Further frames must not deliver the same answer again.
  Step(5);
  EXPECT_EQ(quits, 1);
}

// Takes the same path through real touch input, so it also covers the placement of the drawn
// button and its hit test.
TEST_F(AlertDialogTest, TouchOnTheDrawnButtonChooses) {
  int quits = 0;
  AppQuit::SetHook([&] { ++quits; });
  auto* quit = Make<AndroidButtonDialogQuit>("Quit");
  quit->Reset();
  quit->Execute();
  Step();
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  // The drawn dialog's root object carries the dialog's id in its name; the first choice is
  // "Choice 0" under its window.
  const std::string root = "Java Dialog " + std::to_string(JavaStandInDialogs::Shown()[0].id);
  engine::GameObject* yes = engine::GameObject::Find(root + "/Window/Choice 0");
  ASSERT_TRUE(yes);
  auto* ui = engine::GameObject::Find(root)->GetComponent<engine::ui::UiRoot>();
  // Touches are given in screen pixels, so the button's world position goes through the camera
  // that draws it.
  engine::Vector3 at = ui->camera()->WorldToScreenPoint(yes->transform().position());
  engine::InputDevice::TouchDown(0, {at.x, at.y});
  // Press and release fall in separate frames, so that the input sees both.
  Step();
  engine::InputDevice::TouchUp(0);
  Step();
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty());
  // The dialog is already closed, but its answer needs one more frame to reach the quit button.
  Step();
  EXPECT_EQ(quits, 1);
}

TEST_F(AlertDialogTest, QuitDialogLanguageAndNegative) {
  int quits = 0;
  AppQuit::SetHook([&] { ++quits; });
  auto* quit = Make<AndroidButtonDialogQuitCustom>("Quit");
  quit->Reset();
  // Both the country "us" and an unknown, empty country must give the English texts.
  for (const char* country : {"us", ""}) {
    JavaStandIns::Device().countryCode = country;
    quit->ForceExecute();
    StepSeconds(1.1f);
    ASSERT_FALSE(JavaStandInDialogs::Shown().empty()) << country;
    EXPECT_EQ(JavaStandInDialogs::Shown().back().title, "Check") << country;
    EXPECT_TRUE(JavaStandInDialogs::Choose("No"));
    Step();
  }
  // Two answers of "No" have been delivered by now, and neither may quit.
  EXPECT_EQ(quits, 0);
  quit->ForceExecute();
  StepSeconds(1.1f);
  EXPECT_TRUE(JavaStandInDialogs::Choose("Yes"));
  Step();
  EXPECT_EQ(quits, 1);  // the custom form's own Positive
}

// With no hook set, a positive answer leaves a development log entry and does not ask the engine
// to quit.
TEST_F(AlertDialogTest, WithoutHookPositiveOnlyLogs) {
  auto* quit = Make<AndroidButtonDialogQuit>("Quit");
  quit->Positive();
  EXPECT_TRUE(DevLogged("MainManager.ApplicationQuit"));
  EXPECT_FALSE(engine::Engine::QuitRequested());
}

// Moves from no Java side to a working one, checking that the shown flag follows only calls that
// could be made.
TEST_F(AlertDialogTest, WithoutJavaSideNothingIsShown) {
  platform::java::Registry::Clear();
  AlertDialog::Show(AlertDialog::Paramater());
  // A null description returns before anything is sent.
  ProgressDialog::Show(nullptr);
  EXPECT_FALSE(ProgressDialog::IsShow());
  // Having the component is not enough: with the registry empty, Show still must not set the flag.
  Make<ProgressDialog>("Progress");
  ProgressDialog::Show(Drawable::ic_dialog_alert, "", "");
  EXPECT_FALSE(ProgressDialog::IsShow());
  JavaStandIns::Install();
  ProgressDialog::Show(Drawable::ic_dialog_alert, "Wait", "");
  EXPECT_TRUE(ProgressDialog::IsShow());
  ProgressDialog::Close();
  EXPECT_FALSE(ProgressDialog::IsShow());
}

// The ids cross to Java as plain numbers, so the enum values themselves are pinned.
TEST_F(AlertDialogTest, DrawableIdsAreThePlatformOnes) {
  EXPECT_EQ(static_cast<int32_t>(Drawable::alert_dark_frame), 17301504);
  EXPECT_EQ(static_cast<int32_t>(Drawable::ic_dialog_alert), 17301543);
  EXPECT_EQ(static_cast<int32_t>(Drawable::dialog_holo_light_frame), 17301683);
  // The same ids must also be reachable through the other namespace.
  EXPECT_EQ(static_cast<int32_t>(Tarnwick::Android::R::drawable::ic_dialog_info), 17301659);
}

}  // namespace bridge_test
