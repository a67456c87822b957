/*
 * Checks the manager's start-up, its frame step and its pause and resume by setting the player's
 * record, moving a controlled clock, and reading the record, the database rows and the requests
 * sent. Setting logoutTime to the present before the first step matters in many tests: start-up
 * catches up on the time since then, and would otherwise change lives and timers. Some tests call
 * one manager method directly, others let Step run the whole sequence.
 */
#include "shell/main_manager.h"

#include <gtest/gtest.h>

#include "engine/core/device_info.h"
#include "framework/global.h"
#include "platform/java_bridge.h"
#include "platform/prefs.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "shell/title_manager.h"

namespace {

constexpr int64_t kSecond = engine::Clock::kTicksPerSecond;

class MainManagerTest : public ShellTest {
 protected:
  int64_t Now() const { return engine::Clock::NowTicks(); }
  SaveData::Data& D() { return owner->data; }
};

// Catching up subtracts whole seconds and adds 1800 per life gained. Away 1000 s: 100 - 1000 =
// -900, one life, 900 left. Away 7200 s: -7100 brings three lives, and at five the timer is set to
// 1800. One tick under a second counts as 0 s, so just the timer's own -100 is turned into a life:
// 1700.
TEST_F(MainManagerTest, CatchUpCarriesTheRemainderAndTheFrameStepDropsIt) {
  struct Case {
    const char* name;
    int64_t awayTicks;
    int lives;
    float timer;
    int wantLives;
    float wantTimer;
  };
  const Case cases[] = {
      {"away 7,200 s", 7200 * kSecond, 2, 100, 5, 1800},
      {"away 1,000 s", 1000 * kSecond, 2, 100, 3, 900},
      {"under a second: only the negative timer turns into a life", kSecond - 1, 2, -100, 3, 1700},
      {"clock went backwards: nothing subtracted, refill ends at the maximum", -100 * kSecond, 5,
       -10, 5, 1800},
  };
  MakeShell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case, so timers from the case before do not carry over.
    D() = SaveData::Data{};
    D().chancePoint = c.lives;
    D().addChanceTimer = c.timer;
    D().stageFreeTimer = 50;
    D().lifeVideoTimer = 10;
    // A negative time away puts the logout into the future, as when the device clock is set back.
    D().logoutTime = Now() - c.awayTicks;
    manager->InitChancePoint();
    EXPECT_TRUE(manager->initChancePoint);
    EXPECT_EQ(D().chancePoint, c.wantLives);
    EXPECT_FLOAT_EQ(D().addChanceTimer, c.wantTimer);
    if (c.awayTicks >= kSecond) {
      // This timer may go below zero here: 50 - 1000 = -950. The video timer in the next check
      // stops at 0.
      EXPECT_FLOAT_EQ(D().stageFreeTimer, 50.0f - float(c.awayTicks / kSecond));
      EXPECT_FLOAT_EQ(D().lifeVideoTimer, 0);  // floored
      EXPECT_FLOAT_EQ(D().challengeStageTimer, 1800) << "ran out: a new one chosen";
    } else {
      EXPECT_FLOAT_EQ(D().stageFreeTimer, 50);
      EXPECT_FLOAT_EQ(D().lifeVideoTimer, 10);
    }
  }
}

TEST_F(MainManagerTest, FrameStepAddsAtMostOneLifeAndHoldsTheTimerAtTheMaximum) {
  MakeShell();
  D().logoutTime = Now();
  D().chancePoint = 2;
  // Shorter than one frame, so the single step below uses it up. The new timer is a full 1800,
  // unlike the catch-up, which keeps the rest.
  D().addChanceTimer = 0.001f;
  D().stageFreeTimer = 0.001f;
  D().challengeStageTimer = 100;
  Step();
  EXPECT_EQ(D().chancePoint, 3);
  EXPECT_FLOAT_EQ(D().addChanceTimer, 1800) << "the remainder is dropped";
  EXPECT_FLOAT_EQ(D().stageFreeTimer, 0);
  EXPECT_LT(D().challengeStageTimer, 100);

  // One extra life raises the maximum to 6, so the player is full and the timer is put back to
  // 1800 instead of running down from 3.
  D().chancePoint = 6;
  D().addChance = 1;
  D().addChanceTimer = 3;
  Step(3);
  EXPECT_EQ(D().chancePoint, 6);
  EXPECT_FLOAT_EQ(D().addChanceTimer, 1800);
  // One step above and three here make four.
  EXPECT_NEAR(manager->playTimeTotal, 4 * engine::Engine::kFixedStep, 1e-4);
  EXPECT_NEAR(owner->minusTime, 4 * engine::Engine::kFixedStep, 1e-4);
}

TEST_F(MainManagerTest, CrashReportForAStartWithinTenMinutesOfTheLastOne) {
  engine::DeviceInfo::set_deviceModel("TestModel");
  engine::DeviceInfo::set_operatingSystem("TestOS");
  struct Case {
    const char* name;
    int64_t lastStart;  // 0: never started
    bool sent;
  };
  // The limit is inclusive: 600 s still counts, 601 s does not. A stored 0 means no earlier start
  // and is not reported.
  const Case cases[] = {{"600 s", 600, true}, {"601 s", 601, false}, {"first start", 0, false}};
  MakeShell();
  // Gets start-up's own check out of the way, so the loop sees only the calls it makes.
  Step();  // the start-up's own check: a first start
  Global::deviceId = "dev-1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->sent.clear();
    D().loginTime = c.lastStart ? Now() - c.lastStart * kSecond : 0;
    manager->CheckCrash();
    Step();
    auto sent = SentTo("/User/SendCrashLog");
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent[0], "deviceId=dev-1&span=600&model=TestModel&os=TestOS");
    }
    // The start time is renewed in every case, reported or not, so the next check measures from
    // here.
    EXPECT_EQ(D().loginTime, Now());
    EXPECT_EQ(StrRow(30), std::to_string(Now())) << "row 30 updated or inserted";
  }
}

TEST_F(MainManagerTest, ChallengeStageIsAThreeStarStageFromNumberElevenOn) {
  MakeShell();
  D().challengeStageId = 4;
  // Nine entries mean there is no stage 11 yet, so the id must stay at 4 while the timer is still
  // renewed.
  D().stageStars = std::vector<int>(9, 3);
  manager->SetChallengeStage();
  EXPECT_EQ(D().challengeStageId, 4) << "nine entries: only the timer";
  EXPECT_FLOAT_EQ(D().challengeStageTimer, 1800);

  D().stageStars = std::vector<int>(10, 3);
  // Index 10 is stage 11; the ten before it have three stars too, but are not eligible.
  D().stageStars.push_back(3);  // stage 11, the only candidate
  D().challengeStageId = 11;
  manager->SetChallengeStage();
  EXPECT_EQ(D().challengeStageId, 11) << "the only candidate is chosen again";

  // Stages 12 and 14 have fewer than three stars and drop out.
  D().stageStars = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 3, 1, 3};  // 11, 13, 15
  // Repeated to give a wrong pick the chance to show: with several candidates the current stage
  // must not come up twice in a row.
  for (int round = 0; round < 20; ++round) {
    const int before = D().challengeStageId;
    manager->SetChallengeStage();
    const int id = D().challengeStageId;
    EXPECT_TRUE(id == 11 || id == 13 || id == 15) << id;
    EXPECT_NE(id, before);
  }
}

TEST_F(MainManagerTest, LanguageByCountryAndStoredChoice) {
  struct Case {
    const char* country;
    int storedKey;  // -1: no stored choice
    const char* want;
  };
  // A stored 1 means English and 0 Japanese, but the choice counts only for Japan and the US:
  // France stays English despite a stored 0. Country codes match in either case.
  const Case cases[] = {
      {"JP", -1, "Japanese"}, {"jp", 1, "English"}, {"us", -1, "English"}, {"us", 0, "Japanese"},
      {"cn", -1, "Chinese"},  {"tw", -1, "Taiwan"}, {"fr", 0, "English"},
  };
  MakeShell();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.storedKey));
    Global::country = c.country;
    platform::PlayerPrefs::DeleteKey(MainManager::settingLanguageKey);
    if (c.storedKey >= 0)
      platform::PlayerPrefs::SetInt(MainManager::settingLanguageKey, c.storedKey);
    // A language no case expects, so a call that changes nothing cannot pass.
    LocalizationCustom::SetLanguage("Korean", LocalizationCustom::LocalizeType::Normal);
    manager->SetLanguage(LocalizationCustom::LocalizeType::Normal, MainManager::settingLanguageKey);
    EXPECT_EQ(LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Normal), c.want);
  }
}

TEST_F(MainManagerTest, AnEmptyCountryChoosesNothingAndTheChoiceIsNeverRetried) {
  // Set before the shell is built, because the language is chosen during that.
  JavaStandIns::Device().countryCode = "";
  const std::string before =
      LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Button);
  MakeShell();
  EXPECT_TRUE(MainManager::SettingInitLanguageFlag());
  EXPECT_EQ(LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Button), before);
  Global::country = "cn";
  // The flag is already set, so even a usable country changes nothing now.
  manager->InitLanguage();
  EXPECT_EQ(LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Button), before);
}

TEST_F(MainManagerTest, ADuplicateRunsNothingButItsDebugSwitchWins) {
  MakeShell();
  D().logoutTime = Now();
  Step();
  const int logins = D().loginTotal;
  MainManager* duplicate = nullptr;
  {
    engine::CreationBatch batch;
    duplicate = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    // Set inside the batch, before the duplicate is switched off.
    duplicate->isDebug = true;
  }
  EXPECT_FALSE(duplicate->gameObject()->activeSelf());
  EXPECT_TRUE(MainManager::IsDebug());
  Step();
  EXPECT_EQ(MainManager::instance(), manager);
  // The extra step gives a start-up by the duplicate the chance to raise the count.
  EXPECT_EQ(D().loginTotal, logins) << "the duplicate ran no start-up";
}

TEST_F(MainManagerTest, DisplayFilterHidesItselfThreeSecondsAfterItWasLastShown) {
  engine::GameObject* filter = engine::GameObject::Create("Filter");
  MakeShell([&](MainManager& m) { m.displayFillter = filter; });
  D().logoutTime = Now();
  manager->DisplayFillter(true);
  EXPECT_TRUE(filter->activeSelf());
  StepSeconds(2);
  // At the next check 4 s have passed since the first call but only 2 s since this one, so the
  // filter must still be visible; 1.1 s more passes the limit.
  manager->DisplayFillter(true);  // restarts the 3 s
  StepSeconds(2);
  EXPECT_TRUE(filter->activeSelf());
  StepSeconds(1.1f);
  EXPECT_FALSE(filter->activeSelf());
  EXPECT_FLOAT_EQ(manager->displayFillterTimer, 0);
}

TEST_F(MainManagerTest, PauseSavesAndSendsTheLoginRecordThenResumeCatchesUp) {
  MakeShell();
  D().logoutTime = Now();
  Global::deviceId = "dev-2";
  Step();
  owner->loginStrokeNum = 3;
  owner->loginEatNum = 4;
  // Moves the clock so that the logout time written by the pause differs from the one set above.
  engine::Clock::Advance(50 * kSecond);
  engine::Engine::SetApplicationPause(true);
  EXPECT_EQ(D().logoutTime, Now());
  // Checked before the next step, which is when the login record goes out.
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141) << "saved before the record is sent";
  Step();
  auto sent = SentTo("/history/insertUserLogin");
  ASSERT_EQ(sent.size(), 1u);
  // The stroke count travels as user_value01 and the eat count as user_value02. The stroke count
  // then starts again from 0.
  EXPECT_EQ(sent[0], "device_id=dev-2&total_playtime=0&user_value01=3&user_value02=4&app_ver=3");
  EXPECT_EQ(owner->loginStrokeNum, 0);

  D().chancePoint = 1;
  D().addChanceTimer = 100;
  engine::Clock::Advance(1000 * kSecond);
  // Catches up inside the call, without a step: 100 - 1000 + 1800 = 900 and one more life.
  engine::Engine::SetApplicationPause(false);
  EXPECT_EQ(D().chancePoint, 2);
  EXPECT_FLOAT_EQ(D().addChanceTimer, 900);
}

TEST_F(MainManagerTest, FirstUserStepOpensTheHouseOnTheTitleUntilItsSceneChange) {
  engine::Scenes::Register("Title", [] {});
  MakeShell();
  // Loading a scene would destroy both objects, and the test needs them afterwards.
  engine::DontDestroyOnLoad(manager->gameObject());
  engine::DontDestroyOnLoad(owner->gameObject());
  D().logoutTime = Now();
  MainManager::FirstUserFlag() = true;
  TitleManager::SceneChangeFlag() = true;
  engine::Scenes::LoadScene("Title");
  // While the scene change flag is set, the first-user step must wait, however many frames pass.
  Step(2);
  EXPECT_FALSE(D().cageStartFlag);
  TitleManager::SceneChangeFlag() = false;
  Step();
  EXPECT_TRUE(D().cageStartFlag);
  EXPECT_TRUE(MainManager::FirstHamsterGetFlag());
}

TEST_F(MainManagerTest, NoLifeFlagIsClearedAtStartUp) {
  platform::PlayerPrefs::SetInt(MainManager::NoLifeFlagKey, 1);
  MakeShell();
  D().logoutTime = Now();
  Step();
  // The fallback of 9 tells a stored 0 from a missing key.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(MainManager::NoLifeFlagKey, 9), 0);
}

}  // namespace

namespace {

TEST_F(MainManagerTest, StartUpRunsItsStepsInOrderOncePerProcess) {
  std::vector<std::string> seen;
  auto cancels = [] {
    return JavaStandIns::Find(JavaStandIns::kLocalNotification)
        ->CallsOf("cancelNotification")
        .size();
  };
  MakeShell();
  // Two hours away are enough to fill the lives from 2 to 5, which the hook below uses as proof
  // that the catch-up has run.
  D().logoutTime = engine::Clock::NowTicks() - 7200 * engine::Clock::kTicksPerSecond;
  D().chancePoint = 2;
  D().loginTime = 0;
  platform::PlayerPrefs::SetInt(MainManager::NoLifeFlagKey, 1);
  // The expectations sit inside the hook because order is what counts: they see the state at the
  // moment the settings are requested, not at the end.
  shell_links::Hooks().loadProductInfo = [&] {
    // Everything before the server settings has run.
    EXPECT_EQ(D().chancePoint, 5) << "catch-up";
    EXPECT_EQ(D().loginTime, engine::Clock::NowTicks()) << "crash check";
    EXPECT_EQ(platform::PlayerPrefs::GetInt(MainManager::NoLifeFlagKey, 9), 0);
    EXPECT_EQ(D().loginTotal, 1) << "login count";
    EXPECT_EQ(cancels(), 1u) << "notifications cancelled";
    seen.push_back("settings");
  };
  shell_links::Hooks().loadRoulettePelorin = [&] { seen.push_back("wheel"); };
  // More steps than one, so a start-up that ran again would add further entries to the list.
  Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"settings", "wheel"}));
}

}  // namespace
