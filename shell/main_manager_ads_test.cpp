/*
 * Drives the manager's advert, referrer, purchase and message paths and checks what reaches the
 * placements, the save data and the server. Make creates the referrer bridge first and then the
 * shell, wiring in placements that record their calls, while the shell hooks supply the answers
 * the manager asks for. A test typically sets hooks, calls the manager, lets frames pass with Step
 * or replies to a request with Answer, and then reads the recordings. Hooks and save values last
 * through a test, so a loop over cases has to reset what it compares.
 */
#include <gtest/gtest.h>

#include "framework/install_referrer.h"
#include "framework/java_stand_ins.h"
#include "platform/java_bridge.h"
#include "platform/link_opener.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "testing/recording_ad_placement.h"

namespace {

using testkit::RecordingAdPlacement;
using Call = RecordingAdPlacement::Call;

class AdsTest : public ShellTest {
 protected:
  void Make() {
    // The bridge to the Java side's referrer receiver.
    bridge = engine::GameObject::Create("InstallReferrer")->AddComponent<InstallReferrer>();
    // The placements are wired inside the callback, ahead of a test's first Step, so the manager's
    // start-up work already finds them.
    MakeShell([&](MainManager& m) {
      special = engine::GameObject::Create("SpecialAd")->AddComponent<RecordingAdPlacement>();
      m.specialAd = special;
      auto* go = engine::GameObject::Create("ReferrerAd");
      referrer = go->AddComponent<RecordingAdPlacement>();
      // Starts inactive, so an active object later proves that the manager woke it to play.
      go->SetActive(false);
      m.referrerInterstitial = referrer;
    });
  }
  std::string Text(const char* key, LocalizationCustom::LocalizeType slot =
                                        LocalizationCustom::LocalizeType::Normal) {
    return LocalizationCustom::Get(key, slot);
  }

  InstallReferrer* bridge = nullptr;
  RecordingAdPlacement* special = nullptr;
  RecordingAdPlacement* referrer = nullptr;
};

TEST_F(AdsTest, SpecialAdArmsFromTheServersStageCountAndPicksItsPlacement) {
  // The asked placement goes into PlaySpecialAd and the last field is what adSetting must hold
  // afterwards; 0 there means the placement was left untouched.
  struct Case {
    const char* what;
    int stages, isPurchase;
    bool adUser;
    int asked;
    bool armed;
    int placement;
  } cases[] = {
      {"ten results reach 11 - 1", 10, 0, false, 15, true, 15},
      {"nine results do not", 9, 0, false, 15, false, 0},
      {"a credited pack: 26 becomes 29", 10, 1, false, 26, true, 29},
      {"a credited pack: 15 becomes 28", 10, 1, true, 15, true, 28},
      {"a credited pack: 20 stays", 10, 2, false, 20, true, 20},
      {"the ad-user group: 26 becomes 20", 10, 0, true, 26, true, 20},
      {"the ad-user group: 15 becomes 20", 10, 0, true, 15, true, 20},
  };
  Make();
  // The server's count is compared less one: with 11, ten stage results are enough and nine are
  // not.
  shell_links::Hooks().adDispStage = [] { return 11; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the number of entries matters to these cases, so each stage gets the same 3 stars.
    owner->data.stageStars.assign(size_t(c.stages), 3);
    owner->data.isPurchase = c.isPurchase;
    shell_links::Hooks().adUserCheck = [&] { return c.adUser; };
    // Cleared for each case, or an armed case would leave its flag and placement behind and a case
    // that must not arm would seem to.
    manager->specialAdPlay = false;
    special->adSetting = 0;
    manager->PlaySpecialAd(c.asked);
    EXPECT_EQ(manager->specialAdPlay, c.armed);
    EXPECT_EQ(special->adSetting, c.placement);
  }
}

TEST_F(AdsTest, AnArmedSpecialAdShowsOnceTheAdTableIsThereThenLoadsAgain) {
  Make();
  // With a count of 0 the number of stage results cannot hold the ad back, so only the missing
  // table does.
  shell_links::Hooks().adDispStage = [] { return 0; };
  bool tablePresent = false;
  shell_links::Hooks().adManagerIsLoaded = [&] { return tablePresent; };
  manager->PlaySpecialAd(26);
  // Two frames pass without the table. The request stays pending, since the Show further down
  // comes without a second PlaySpecialAd.
  Step(2);
  EXPECT_TRUE(special->calls.empty());
  tablePresent = true;
  Step();
  EXPECT_EQ(special->calls, (std::vector<Call>{{"Show", 26}, {"Load", 26}}));
  EXPECT_FALSE(manager->specialAdPlay);
  Step();
  // Still the same two calls: showing the ad disarmed it, so a further frame adds nothing.
  EXPECT_EQ(special->calls.size(), 2u);
}

struct ReferrerCase {
  // Raw JSON, spliced into the reply without quotes, so it can be an array or null.
  const char* list;
  bool result;  // of the interstitial
  // Played and referred differ when the interstitial reports false: it was called, yet neither
  // manager flag is raised.
  bool played, referred, backButton;
};
class ReferrerTest : public AdsTest, public testing::WithParamInterface<ReferrerCase> {};

TEST_P(ReferrerTest, AReferrerTheServerListsPlaysTheInterstitial) {
  const ReferrerCase& c = GetParam();
  JavaStandIns::DeliverReferrer(7);
  InstallReferrer::set_ReferrerType(7);
  Make();
  referrer->result = c.result;
  Step();  // start-up: the bridge holds a type, so the list is asked for at once
  Answer("/referrer/loadAdReferrerType", std::string(R"({"referrerTypeList": )") + c.list + "}");
  EXPECT_EQ(!referrer->calls.empty(), c.played);
  EXPECT_EQ(referrer->gameObject()->activeSelf(), c.played);
  EXPECT_EQ(manager->adReferrerFlag, c.referred);
  EXPECT_EQ(manager->backbuttonAdFlag, c.backButton);
  // The stored type is reset exactly once in every case, whether the list matched, missed or was
  // null.
  EXPECT_EQ(JavaStandIns::Find(JavaStandIns::kReferrerReceiver)->CallsOf("resetType").size(), 1u);
}

// The delivered type is 7, so a list holding only 3 must play nothing, while 7 is found even as
// the second entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, ReferrerTest,
    testing::Values(ReferrerCase{R"([{"referrerType": 3}, {"referrerType": 7}])", true, true, true,
                                 true},
                    ReferrerCase{R"([{"referrerType": 7}])", false, true, false, false},
                    ReferrerCase{R"([{"referrerType": 3}])", true, false, false, false},
                    ReferrerCase{R"(null)", true, false, false, false}));

TEST_F(AdsTest, WithoutAStoredTypeTheRequestWaitsForTheJavaSideOnce) {
  Make();
  Step();
  manager->InitReferrerAd();  // again: still one subscription
  Step();
  EXPECT_TRUE(SentTo("/referrer/loadAdReferrerType").empty());
  // The bridge's call alone sends the request; no Step is needed in between.
  bridge->SaveType("7");
  EXPECT_EQ(SentTo("/referrer/loadAdReferrerType").size(), 1u);
  Answer("/referrer/loadAdReferrerType", R"({"referrerTypeList": []})");
  bridge->SaveType("7");  // the answer ended the subscription
  EXPECT_EQ(SentTo("/referrer/loadAdReferrerType").size(), 1u);
}

TEST_F(AdsTest, AdFlagsAreNullUntilTheListArrives) {
  Make();
  Step();
  EXPECT_EQ(manager->GetAdFlag(22), nullptr);
  Answer("/user/loadAdStatus",
         R"({"adList": [{"id": 21, "percentage": 10}, {"id": 22, "percentage": 50},
                        {"id": 22, "percentage": 90}]})");
  ASSERT_NE(manager->GetAdFlag(22), nullptr);
  // Id 22 appears twice in the reply, and the first entry wins: 50, not 90.
  EXPECT_EQ(manager->GetAdFlag(22)->percentage, 50);
  EXPECT_EQ(manager->GetAdFlag(23), nullptr);
}

TEST_F(AdsTest, ACreditedPackAddsItsDiamondsCountsThePurchaseAndRunsTheActionOnce) {
  Make();
  Step();
  // Knows a single pack. For another id it returns nothing, and the purchase must then change no
  // points, no count and run no action.
  shell_links::Hooks().getDiamondInfo = [](const std::string& id) {
    return id == "diamond_100" ? std::optional<shell_links::DiamondInfo>({id, 100}) : std::nullopt;
  };
  owner->data.diamondPoint = 5;
  int actions = 0;
  manager->buySuccessAction = [&] { ++actions; };
  manager->BuySuccessDiamond("unknown");
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(owner->data.isPurchase, 0);
  EXPECT_EQ(actions, 0);
  manager->BuySuccessDiamond("diamond_100");
  // The 5 points held before plus the pack's 100.
  EXPECT_EQ(owner->data.diamondPoint, 105);
  EXPECT_EQ(owner->data.isPurchase, 1);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::diamondPoint)), 105) << "saved";
  // A second credit of the same pack must not run the action again, so the count below stays at 1.
  manager->BuySuccessDiamond("diamond_100");
  EXPECT_EQ(actions, 1);
  // From now on the screen switch plays the purchasers' placement.
  shell_links::Hooks().adDispStage = [] { return 0; };
  manager->PlaySpecialAd(MainManager::ScreenSwitchingInterstitical);
  EXPECT_EQ(special->adSetting, 28);
}

TEST_F(AdsTest, OfferWallMessageShareCaptionVideoAndBackKeyLink) {
  engine::ui::Label* title = nullptr;
  MessageWindow* window = nullptr;
  engine::GameObject* video = nullptr;
  testkit::RecordingVideoService* service = nullptr;
  // Builds its own shell instead of calling Make, because it needs the message window and the
  // video object wired in, not the ad placements.
  MakeShell([&](MainManager& m) {
    auto* go = engine::GameObject::Create("TapJoyMessage");
    window = go->AddComponent<MessageWindow>();
    window->textMesh = engine::GameObject::Create("Text")->AddComponent<engine::ui::Label>();
    title = engine::GameObject::Create("Title")->AddComponent<engine::ui::Label>();
    go->SetActive(false);
    m.tapJoyMessageObject = go;
    m.tapJoyMessageWindow = window;
    m.tapJoyMessageWindowTitle = title;
    video = engine::GameObject::Create("Video");
    service = video->AddComponent<testkit::RecordingVideoService>();
    video->SetActive(false);
    m._video = video;
    m.admobVideoMediationManager = service;
    m.backButtonNeutralUrl = "https://example.com/more";
  });
  manager->OpenTapJoyMessage(120);
  EXPECT_TRUE(manager->tapJoyMessageObject->activeSelf());
  EXPECT_EQ(title->text(), Text("407") + Text("49") + Text("408"));
  EXPECT_EQ(window->text(), "x120");
  EXPECT_TRUE(window->openFlag());
  manager->FinishTapJoyMessage();
  EXPECT_FALSE(manager->tapJoyMessageObject->activeSelf());
  EXPECT_EQ(manager->GetTweetButtonLabel(), Text("460", LocalizationCustom::LocalizeType::Button));

  Step(2);
  EXPECT_FALSE(video->activeSelf()) << "nothing asks for videos yet";
  bool bonus = false;
  // Reads the local variable by reference, so flipping it changes what the manager sees on the
  // next Step.
  shell_links::Hooks().rouletteBonusFlag = [&] { return bonus; };
  bonus = true;
  Step();
  EXPECT_TRUE(video->activeSelf());
  bonus = false;
  Step();
  EXPECT_TRUE(video->activeSelf()) << "stays awake";
  int paid = 0;
  // The end action is handed over before the video is shown; one show must lead to exactly one
  // call of it.
  manager->SetVideoRiwardEndAction([&] { ++paid; });
  manager->ShowVideoRiward();
  EXPECT_EQ(service->shows, 1);
  EXPECT_EQ(paid, 1);

  // The back key's message arrives by name and must open the address set in backButtonNeutralUrl
  // above.
  manager->SendMessage("AndroidBackButtonNeutral");
  EXPECT_EQ(platform::LinkOpener::Opened(), std::vector<std::string>{"https://example.com/more"});
}

}  // namespace
