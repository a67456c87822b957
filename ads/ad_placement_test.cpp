// Ad placements against the phone's ad stand-ins: the choice of network,
// the calls in order with their values, the answers by id, the once-only
// final report, the show deadline and the dialog's buttons.

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "engine/core/clock.h"
#include "framework/java_stand_in_dialogs.h"
#include "platform/link_opener.h"

namespace {

using Ad = AdController::AdType;
using platform::java::Arg;
using platform::java::Args;

class AdPlacementTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // The clock stands at this date until a test calls Advance, so a show deadline cannot pass
    // just because frames run.
    engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 12, 0, 0}));
  }
  // Records every report of a controller.
  struct Reports {
    std::vector<bool> judge, load, show, close, final;
  };
  // The callbacks write into the fixture's r, not into a copy, so a loop over several cases has to
  // reset r before each Play.
  void Play(AdController* ad, bool load, bool show) {
    ad->Play(
        load, show, [this](bool v) { r.judge.push_back(v); },
        [this](bool v) { r.load.push_back(v); }, [this](bool v) { r.show.push_back(v); },
        [this](bool v) { r.close.push_back(v); }, [this](bool v) { r.final.push_back(v); });
  }
  Reports r;
};

TEST_F(AdPlacementTest, APlacementSwitchedOffOrMissingReportsFalseOnce) {
  for (AdSetting placement : {AdSetting::InitInterstitical, AdSetting::TVCMInterstitial}) {
    r = {};
    AdController* ad = Controller(placement, Ad::Interstitial);
    Play(ad, true, true);
    Step(3);
    EXPECT_EQ(r.judge, std::vector<bool>{false});
    EXPECT_EQ(r.load, std::vector<bool>{false});
    EXPECT_EQ(r.final, std::vector<bool>{false});
    EXPECT_FALSE(ad->IsLoaded());
  }
  EXPECT_TRUE(Calls("AdMobInterstitial", "load").empty());
}

TEST_F(AdPlacementTest, ColumnsNoNetworkServesFailTheLoad) {
  struct Case {
    Ad type;
    int column;
  };
  // Each case gives the whole weight of 100 to one column, so the choice can fall on nothing else.
  // Judge still reports true, because the row is active; only the load fails, and it does so
  // before any Step.
  const Case cases[] = {{Ad::Banner, 2}, {Ad::Interstitial, 3}, {Ad::Icon, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    r = {};
    Table({Row(5, 1, {{c.column, 100}})});
    Play(Controller(AdSetting::ResultIconLeft, c.type), true, false);
    EXPECT_EQ(r.judge, std::vector<bool>{true});
    EXPECT_EQ(r.load, std::vector<bool>{false});
    EXPECT_EQ(r.final, std::vector<bool>{false});
  }
}

TEST_F(AdPlacementTest, ARectangleOrAnUnconnectedDialogLoadsNothingAndStaysSilent) {
  Table({Row(3, 1, {{1, 100}})});
  AdManager::IsConnect() = false;
  for (Ad type : {Ad::Rectangle, Ad::Dialog}) {
    r = {};
    AdController* ad = Controller(AdSetting::TitleExitDialog, type);
    Play(ad, true, false);
    Step(3);
    EXPECT_EQ(r.judge, std::vector<bool>{true});
    // Unlike an unserved column, which reports false, these two give no load or final report at
    // all, and the id stays empty.
    EXPECT_TRUE(r.load.empty());
    EXPECT_TRUE(r.final.empty());
    EXPECT_EQ(ad->Id(), "");
  }
  EXPECT_TRUE(Calls("AdMobDialog", "load").empty());
}

TEST_F(AdPlacementTest, AnInterstitialLoadSendsItsValuesInOrderAndTheAnswerComesByItsId) {
  Table({Row(8, 1, {{1, 100}})});
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  // Play asks for a show as well, but with showProgress off the third value, show after load, must
  // go out as false.
  ad->showProgress = false;
  Play(ad, true, true);
  auto loads = Calls("AdMobInterstitial", "load");
  ASSERT_EQ(loads.size(), 1u);
  const Args expected = {std::string("AdManager"), ad->Id(), false, true, 0.5f, 5.0f,
                         std::string("unit-i")};
  EXPECT_EQ(loads[0].args, expected) << "show after load only with showProgress too";
  EXPECT_EQ(ad->SelectedCompany(), AdController::Company::AdMob);
  Step(2);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(r.load, std::vector<bool>{true});
  EXPECT_TRUE(Calls("AdMobInterstitial", "show").empty()) << "an interstitial is not shown by it";
  ad->Show();
  Step(2);
  EXPECT_EQ(r.show, std::vector<bool>{true});
  EXPECT_EQ(r.final, std::vector<bool>{true});
  EXPECT_EQ(r.close, std::vector<bool>{true}) << "its viewer closed it";
  ad->Close();
  Step(2);
  EXPECT_EQ(r.final, std::vector<bool>{true}) << "the final report runs once";
}

TEST_F(AdPlacementTest, ShowingWithoutAnAdReportsFalseAtOnce) {
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  std::vector<bool> seen;
  // No Load came first, so the false must arrive inside Show; there is no Step before the check.
  ad->Show([&](bool v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(AdPlacementTest, TwoAnswersToOneShowAreReportedOnce) {
  Table({Row(8, 1, {{6, 100}})});
  JavaStandIns::Ads().secondShowAnswer = true;
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  ad->Load([](bool) {});
  Step(2);
  ASSERT_TRUE(ad->IsLoaded());
  EXPECT_EQ(ad->SelectedCompany(), AdController::Company::Mediation);
  std::vector<bool> seen;
  ad->Show([&](bool v) { seen.push_back(v); });
  Step(3);
  // Ten seconds is well past the five-second show deadline, so neither the second answer nor the
  // deadline may add to the one true.
  engine::Clock::Advance(10 * engine::Clock::kTicksPerSecond);
  Step(2);
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(AdPlacementTest, AShowWithoutAnswerEndsAtItsDeadlineOnTheWallClock) {
  Table({Row(8, 1, {{1, 100}})});
  JavaStandIns::Ads().show = JavaStandIns::AdAnswer::Silent;
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  ad->Load([](bool) {});
  Step(2);
  std::vector<bool> seen;
  ad->Show([&](bool v) { seen.push_back(v); });
  Step(600);
  EXPECT_TRUE(seen.empty()) << "frames alone do not end it: the clock stands";
  // One tick more than five seconds puts the clock just past the deadline; the next Step then
  // notices it and reports false.
  engine::Clock::Advance(5 * engine::Clock::kTicksPerSecond + 1);
  Step();
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(AdPlacementTest, AReplacedShowListLeavesTheFinalReportToTheClose) {
  Table({Row(8, 1, {{1, 100}})});
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  Play(ad, true, false);
  Step(2);
  std::vector<bool> shown;
  // This Show brings its own callback in place of the one given to Play. The final report must not
  // come from it at once; it arrives with the close, within the two steps that follow.
  ad->Show([&](bool v) { shown.push_back(v); });
  EXPECT_TRUE(r.final.empty());
  Step(2);  // the viewer closes it
  EXPECT_EQ(r.close, std::vector<bool>{true});
  EXPECT_EQ(r.final, std::vector<bool>{true});
}

TEST_F(AdPlacementTest, ADialogTakesItsCaptionsFromTheRowAndItsNeutralButtonOpensTheLink) {
  AdManager::IsConnect() = true;
  AdTable::Status row = Row(3, 1, {{1, 100}});
  row.string01 = "https://example.com/more";
  row.string02 = "More";
  row.string04 = "";
  Table({row});
  AdController* ad = Controller(AdSetting::TitleExitDialog, Ad::Dialog);
  ad->openUrl = true;
  AdController::AlertDialog d;
  d.title = "Quit?";
  // The second value is the message a pressed button sends to its object. "Neutral" goes to the
  // controller itself, which is how SendMessage below can stand in for the press.
  d.positiveButton = {"Yes", "Positive", "", ad->gameObject()};
  d.neutralButton = {"Scene", "Neutral", "", ad->gameObject()};
  d.negativeButton = {"No", "", "", nullptr};
  ad->alertDialogJapanese = d;
  ad->Load([](bool) {});
  auto loads = Calls("AdMobDialog", "load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].args[2], Arg(std::string("unit-d_1")));
  Step(2);
  ad->Show();
  auto shows = Calls("AdMobDialog", "show");
  ASSERT_EQ(shows.size(), 1u);
  // The captions sit four places apart, at 3, 7 and 11, and the last group ends at 14, which makes
  // 15 values.
  ASSERT_EQ(shows[0].args.size(), 15u);
  EXPECT_EQ(shows[0].args[3], Arg(std::string("Yes"))) << "an empty string03 keeps the caption";
  EXPECT_EQ(shows[0].args[7], Arg(std::string("More")));
  EXPECT_EQ(shows[0].args[11], Arg(std::string("No")));
  ad->SendMessage(engine::MessageName("Neutral"), engine::Value(std::string()));
  EXPECT_EQ(platform::LinkOpener::Opened(), std::vector<std::string>{"https://example.com/more"});
  // A row's string03 names the positive button.
  row.string03 = "Sure";
  // Table was given a copy of the row, so the changed row has to be set again and the ad loaded
  // again before the new caption can show.
  Table({row});
  ad->Load([](bool) {});
  Step(2);
  ad->Show();
  shows = Calls("AdMobDialog", "show");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].args[3], Arg(std::string("Sure")));
}

TEST_F(AdPlacementTest, AJavaErrorRunsTheFinalReportWithFalse) {
  Table({Row(8, 1, {{1, 100}})});
  JavaStandIns::Fail(std::string(JavaStandIns::kAdPackage) + "AdMobInterstitial", "load");
  AdController* ad = Controller(AdSetting::ResultInterstitical, Ad::Interstitial);
  Play(ad, true, true);
  EXPECT_EQ(r.final, std::vector<bool>{false});
}

}  // namespace
