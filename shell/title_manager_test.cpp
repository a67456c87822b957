#include "shell/title_manager.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "framework/alert_dialog.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/local_notification.h"
#include "platform/java_bridge.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "shell/start_manager.h"
#include "shell/title_quit_dialog.h"

namespace {

class TitleTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell();
    owner->data.logoutTime = engine::Clock::NowTicks();
    engine::GameObject::Create("AlertDialog")->AddComponent<AlertDialog>();
  }
};

TEST_F(TitleTest, BackKeyOpensTheQuitDialogWhosePositiveAnswerQuits) {
  auto* titleObject = engine::GameObject::Create("TitleManager");
  titleObject->AddComponent<TitleManager>();
  // The title object has to exist first: the dialog stores it as the receiver of its positive
  // answer, which arrives there as "Positive".
  TitleQuitDialog::Create(titleObject);
  Step();
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty()) << "no dialog before the key";
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(2);
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  EXPECT_EQ(JavaStandInDialogs::Shown()[0].message, "アプリを終了しますか？");
  EXPECT_FALSE(engine::Engine::QuitRequested());
  owner->data.pushNotificationFlag = true;
  ASSERT_TRUE(JavaStandInDialogs::Choose("はい"));
  Step();  // the answer arrives on the next frame
  EXPECT_TRUE(manager->appEnd);
  EXPECT_TRUE(engine::Engine::QuitRequested());
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141) << "saved before quitting";
  EXPECT_EQ(LocalNotification::Ids(), (std::vector<int>{2, 3}));
}

TEST_F(TitleTest, ANegativeAnswerOnlyClosesTheDialog) {
  auto* titleObject = engine::GameObject::Create("TitleManager");
  titleObject->AddComponent<TitleManager>();
  TitleQuitDialog::Create(titleObject);
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(2);
  ASSERT_TRUE(JavaStandInDialogs::Choose("いいえ"));
  // The open-dialog check below matters as much as the quit check: a dialog that ignored the
  // answer would also leave the app running.
  Step();
  EXPECT_FALSE(engine::Engine::QuitRequested());
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty());
}

TEST_F(TitleTest, StartShowsTheDebugObjectOnlyInDebugAndReportsVisitStrokes) {
  int strokes = 0;
  shell_links::Hooks().strokeAnimal = [&] { ++strokes; };
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    MainManager::IsDebug() = debug;
    auto* title = engine::GameObject::Create("TitleManager")->AddComponent<TitleManager>();
    auto* dewbug = engine::GameObject::Create("Debug");
    auto* ios = engine::GameObject::Create("iOS");
    title->dewbugObject = dewbug;
    title->iOSMoreButton = ios;
    Step();
    EXPECT_EQ(dewbug->activeSelf(), debug);
    EXPECT_FALSE(ios->activeSelf());
  }
  // The first pass's title still exists in the second, so 2 also shows that the call is made once
  // for a title; made every frame, it would reach at least 3.
  EXPECT_EQ(strokes, 2);
  EXPECT_EQ(JavaStandIns::Find(JavaStandIns::kOfferWall)->CallsOf("requestBalance").size(), 2u);
}

TEST_F(TitleTest, TitleAdPlaysOnceFromTheServersClearedStageCount) {
  int plays = 0;
  bool adTable = true;
  shell_links::Hooks().adDispStage = [] { return 5; };
  shell_links::Hooks().adManagerIsLoaded = [&] { return adTable; };
  shell_links::Hooks().playTitleAd = [&] { ++plays; };
  auto* ad = engine::GameObject::Create("TitleAdOpner")->AddComponent<TitleAdOpner>();
  ad->adController = true;
  // The conditions are held back in turn. With a limit of 5, three entries are too few; the fourth
  // is enough, but the ad still waits for the table.
  owner->data.stageStars = {3, 3, 3};
  Step(2);
  EXPECT_EQ(plays, 0) << "3 entries: not yet";
  owner->data.stageStars.push_back(1);
  adTable = false;
  Step();
  EXPECT_EQ(plays, 0) << "no ad table yet";
  adTable = true;
  Step(3);
  EXPECT_EQ(plays, 1) << "4 entries with AdDispStage 5, at most once";

  shell_links::Hooks().adDispStage = nullptr;  // the default 99999
  // A new opener is needed because the first has already played. The table is loaded and the 4
  // entries remain, so only the default limit holds this one back.
  auto* other = engine::GameObject::Create("TitleAdOpner")->AddComponent<TitleAdOpner>();
  other->adController = true;
  Step();
  EXPECT_FALSE(other->play);
}

TEST_F(TitleTest, StartUpLogsThatTheAttributionIdCameButNeverTheId) {
  engine::GameObject::Create("StartUp")->AddComponent<StartUp>();
  Step();
  auto calls = JavaStandIns::Find(JavaStandIns::kAttribution)->CallsOf("start");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<std::string>(calls[0].args[0]), StartUp::DeveloperKeyDefault);
  EXPECT_TRUE(Logged("attribution id received"));
  EXPECT_FALSE(Logged(JavaStandIns::kAttributionId));
}

}  // namespace
