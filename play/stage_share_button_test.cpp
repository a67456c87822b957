/*
 * Checks the share button by what reaches the share sheet and which log requests are sent. The
 * fixture sets up a player record, a device id and an Android link; Button() then makes a button
 * and steps once so that its start-up runs. Links must therefore be set before Button() is called,
 * while the language, the id and the stage fields are read at the tap.
 */
#include "play/stage_share_button.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/global.h"
#include "platform/http.h"
#include "platform/share_sheet.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"
#include "shop/diamond_shop.h"
#include "testing/tap_widget.h"

namespace {

using platform::ShareSheet;

class StageShareButtonTest : public ShellTest {
 protected:
  // The tests rely on these numbers: 40 and 1200 are expected in the log as user_state01 and
  // user_state02, and the stars 3 + 2 + 1 as the total 6 in user_state03.
  void SetUp() override {
    ShellTest::SetUp();
    owner = MakeOwner();
    owner->data.resisteredId = "ABCD1234";
    owner->data.diamondPoint = 40;
    owner->data.coinNum = 1200;
    owner->data.stageStars = {3, 2, 1};
    Global::deviceId = "dev-1";
    DiamondShop::switches().ResultSocialURL = "https://example.com/android";
  }
  void TearDown() override {
    // The device id is a global, so it would carry over into later tests if left set.
    Global::deviceId.clear();
    ShellTest::TearDown();
  }
  // A button as the stage fills it for stage 12 of the Normal world.
  StageShareButton* Button() {
    auto* button = engine::GameObject::Create("StageShareButton")->AddComponent<StageShareButton>();
    button->bodyText = "I cleared stage 12!";
    button->stageNo = 12;
    Step();  // start-up copies the links
    return button;
  }
  std::vector<std::string> Logs() const { return SentTo("/history/insertUserAction"); }
};

TEST_F(StageShareButtonTest, TheMessageJoinsTheLinesTheIdAndTheLinksInOrder) {
  const std::string android = "\n\nAndroid\nhttps://example.com/android";
  const std::string english =
      "I cleared stage 12!\n\nLet's play together!\n\nMy invitation code: ABCD1234" + android;
  const std::string japanese =
      "I cleared stage 12!\n\nいっしょに遊ぼう！\n\n招待コード：ABCD1234" + android;
  const std::string ios = "\n\niOS\nhttps://example.com/ios";
  const struct {
    const char* language;
    const char* iOS;
    std::string message;
  } cases[] = {
      {"English", "", english + "\n\n#pelorin_game"},
      {"English", "https://example.com/ios", english + ios + "\n\n#pelorin_game"},
      {"Japanese", "https://example.com/ios", japanese + ios + "\n\n#pelorin_game"},
  };
  for (const auto& c : cases) {
    LocalizationCustom::SetLanguage(c.language, LocalizationCustom::LocalizeType::Normal);
    DiamondShop::switches().ResultSocialURLiOS = c.iOS;
    // A new button per case, because the iOS link is copied only at start-up and an older button
    // would keep the previous one.
    StageShareButton* button = Button();
    button->OnClick();
    ASSERT_FALSE(ShareSheet::Shared().empty());
    EXPECT_EQ(ShareSheet::Shared().back().text, c.message) << c.language << " " << c.iOS;
    EXPECT_EQ(ShareSheet::Shared().back().imagePath, "") << "no picture";
  }
}

TEST_F(StageShareButtonTest, OnlyTheFirstTapOfAButtonLogsWithItsFieldsInOrder) {
  engine::log::SetCapture(true);
  StageShareButton* button = Button();
  // Not of the Normal world, so action_state02 is expected as "1".
  button->normalStage = false;
  button->OnClick();
  button->OnClick();
  EXPECT_EQ(ShareSheet::Shared().size(), 2u) << "every tap shares";
  ASSERT_EQ(Logs().size(), 1u);
  EXPECT_EQ(Logs()[0], platform::http::EncodeForm({{"device_id", "dev-1"},
                                                   {"action_state01", "12"},
                                                   {"action_state02", "1"},
                                                   {"user_state01", "40"},
                                                   {"user_state02", "1200"},
                                                   {"user_state03", "6"},
                                                   {"action_category", "201"},
                                                   {"app_ver", "3"}}));
  EXPECT_TRUE(button->send);
  // A new button (the result shown again) logs once more; a Normal stage sends "0".
  Button()->OnClick();
  ASSERT_EQ(Logs().size(), 2u);
  // The trailing & makes the match cover the whole value, so "0" can't be the start of a longer
  // one.
  EXPECT_NE(Logs()[1].find("action_state02=0&"), std::string::npos);
  EXPECT_FALSE(engine::log::CapturedContains("ABCD1234")) << "the id is never logged";
}

TEST_F(StageShareButtonTest, WithoutARegisteredIdOrARecordATapDoesNothing) {
  StageShareButton* button = Button();
  // Both forms of no id: the optional without a value and the one holding an empty string.
  for (std::optional<std::string> id :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    owner->data.resisteredId = id;
    button->OnClick();
  }
  engine::Destroy(owner->gameObject());
  // Lets the destruction take effect, so that the last tap finds no record.
  Step();
  button->OnClick();
  EXPECT_TRUE(ShareSheet::Shared().empty());
  EXPECT_TRUE(Logs().empty());
  // The flag stays clear after refused taps, so a later tap with an id could still log.
  EXPECT_FALSE(button->send);
}

TEST_F(StageShareButtonTest, TheResultButtonSharesWhenClicked) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("UI Root", 1280);  // as the stage has it
  StageShareButton* button = BuildStageShareButton(root->gameObject());
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden until the result";
  button->gameObject()->SetActive(true);
  // Runs start-up now that the button is active; the tap then goes through the UI root rather than
  // straight to OnClick.
  Step();
  testkit::TapWidget(root, button->gameObject(), [&] { Step(); });
  EXPECT_EQ(ShareSheet::Shared().size(), 1u);
}

}  // namespace
