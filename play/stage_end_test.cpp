/*
 * Drives the stage controller through its result and checks what the player sees, what is saved
 * and what is sent to the loopback server. A test stores earlier stars with Cleared, starts a
 * stage with Play and finishes it with ClearWith or LoseWithoutOffer. It then calls AllEnd or one
 * of the single steps itself, or lets time run until the opened window ends the stage. The
 * user-stage flags, the stage id and the language are static and outlive a scene, so the tests
 * that change them set them back at their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/widget.h"
#include "framework/debug.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "play/level_meter.h"
#include "play/stage_hand_over.h"
#include "play/stage_result_fixture.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "testing/tap_widget.h"

namespace {

using Offset = StageData::DataOffset;

// Adds to the result fixture a stage lost to its end, a server address for the user-stage uploads,
// and a clear with a video offer on screen.
class StageEndTest : public StageResultTest {
 protected:
  // The two seconds carry the loss through its banner and window to the end, so callers need not
  // call AllEnd themselves.
  void LoseWithoutOffer() {
    c->resultFlag = true;
    c->Stalemate();
    StepSeconds(2);
  }
  // Points the bare user-stage paths at the loopback server.
  void SetPathBase() {
    // The variable's name is kept in env_ because TearDown has to unset the same one. The reload
    // makes the settings take up the new value.
    env_ = platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey);
    setenv(env_.c_str(), game.server().Url("").c_str(), 1);
    platform::Settings::Reload();
  }
  void TearDown() override {
    // An empty env_ means SetPathBase never ran. The reload follows the unset, so that the address
    // does not stay on for the next test.
    if (!env_.empty()) {
      unsetenv(env_.c_str());
      platform::Settings::Reload();
    }
    StageResultTest::TearDown();
  }
  // The first clear of stage 5 with the video offer on for a fifth of a
  // total of 450 coins, its result counted up.
  void FirstClearWithTheVideoOffer() {
    platform::PlayerPrefs::SetInt("VideoCoinKey", 1);
    // At 100 the draw for the offer cannot fail, which keeps the tests that use this helper free
    // of chance.
    platform::PlayerPrefs::SetInt("VideoCoinDispKey", 100);
    platform::PlayerPrefs::SetInt("VideoCoinParcentKey", 20);
    // Four stored results make stage 5 the next one, so clearing it counts as a first clear.
    Cleared({3, 3, 3, 3});
    Play(5);
    ClearWith(2);
    StepSeconds(1);
    // The total is put in after the clear has run and just before AllEnd reads it: 450 * 20 / 100
    // gives the bonus of 90 that the tests expect.
    c->totalCoinCity = 450;
    c->AllEnd(false);
    StepSeconds(1);
  }
  // Name of the variable set by SetPathBase; empty while there is nothing to undo.
  std::string env_;
};

TEST_F(StageEndTest, GameOverPaysItsSingleRowAndOffersNoVideo) {
  // Switch, draw and percentage are all turned up, so none of the three is what keeps the button
  // hidden.
  platform::PlayerPrefs::SetInt("VideoCoinKey", 1);
  platform::PlayerPrefs::SetInt("VideoCoinDispKey", 100);
  platform::PlayerPrefs::SetInt("VideoCoinParcentKey", 100);
  Cleared(std::vector<int>(21, 3));
  SetLevel(1);
  Play(21);
  // Read before the loss, since the row's coins are paid while the time steps.
  const int coins = owner->data.coinNum;
  LoseWithoutOffer();  // the opened window ends the stage
  // 27 is the game-over pay for stage 21 at level 1. The label and the balance are both checked,
  // because ShowCoinRows writes the one and adds to the other separately.
  EXPECT_EQ(CoinText(0), "+27");
  EXPECT_TRUE(CoinShown(0));
  for (size_t row : {1u, 2u, 3u}) EXPECT_FALSE(CoinShown(row)) << row;
  EXPECT_EQ(owner->data.coinNum - coins, 27);
  EXPECT_FALSE(c->adCmButton->activeSelf());
  EXPECT_TRUE(c->clearCageHomeObject->activeSelf());
  EXPECT_EQ(c->clearNonCageNextLabel->text(),
            LocalizationCustom::Get("17", LocalizationCustom::LocalizeType::Normal));
  // A game over has its own home button, and hides this one even though the stars are under three.
  EXPECT_FALSE(c->clearCageRetrySameObject->activeSelf());
}

// The end shows one group of result buttons, the one the player's setting
// picks, and the way back beside it; none shows before the end.
TEST_F(StageEndTest, TheEndShowsTheOneButtonGroupTheSettingPicks) {
  for (bool toTown : {true, false}) {
    SCOPED_TRACE(toTown ? "to the town" : "to the stages");
    owner->SetHarvestNotification(SaveData::HarvestNotificationType::StageClearAfterCage, toTown);
    Cleared({3, 3, 3, 3});
    Play(5);
    ClearWith(3);
    engine::Transform* back = c->resultWindow->window->transform().Find("EndButtons/StageBack");
    ASSERT_NE(back, nullptr);
    // Opens the window without ending the stage, to catch the buttons in the state before AllEnd;
    // they have to be hidden here for the checks after it to mean anything.
    c->OpenResult();
    EXPECT_FALSE(c->clearCageObject->activeInHierarchy());
    EXPECT_FALSE(c->clearNonCageObject->activeInHierarchy());
    EXPECT_FALSE(back->gameObject()->activeInHierarchy());
    c->AllEnd(false);
    // The two groups are checked against opposite values, so showing both or neither fails in
    // either round.
    EXPECT_EQ(c->clearCageObject->activeInHierarchy(), toTown);
    EXPECT_EQ(c->clearNonCageObject->activeInHierarchy(), !toTown);
    EXPECT_TRUE(back->gameObject()->activeInHierarchy());
    EXPECT_FALSE(c->clearCageHomeObject->activeInHierarchy()) << "a clear has no home button";
  }
}

// The result window covers the stage: what the result shows, the level
// meter included, lies on its frame, for a clear under three stars and for
// a game over alike.
TEST_F(StageEndTest, TheResultShowsEverythingOnItsWindowsFrame) {
  auto inside = [](engine::Rect part, engine::Rect frame) {
    // World bounds come from float arithmetic; the slack lets a part that lies exactly on the
    // frame's edge pass.
    constexpr float kSlack = 0.01f;
    return part.xMin() >= frame.xMin() - kSlack && part.xMax() <= frame.xMax() + kSlack &&
           part.yMin() >= frame.yMin() - kSlack && part.yMax() <= frame.yMax() + kSlack;
  };
  for (bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "two stars");
    Cleared({3, 3, 3, 3});
    Play(5);
    if (gameOver) {
      LoseWithoutOffer();
    } else {
      ClearWith(2);
      StepSeconds(1);
      // The clear calls AllEnd by hand, while the loss above has already reached it within its two
      // seconds.
      c->AllEnd(false);
      Step();
    }
    engine::GameObject* panel = c->resultWindow->window->gameObject();
    ASSERT_TRUE(panel->activeInHierarchy());
    const auto* frame =
        panel->transform().Find("Frame")->gameObject()->GetComponent<engine::ui::Widget>();
    const engine::Rect bounds = frame->worldBounds();
    std::vector<engine::ui::Widget*> parts = panel->GetComponentsInChildren<engine::ui::Widget>();
    // A clear must show the level meter, or its bounds would go unchecked; after a game over it
    // may be hidden.
    ASSERT_TRUE(c->levelMeter->gameObject()->activeInHierarchy() || gameOver);
    // The meter's widgets are gathered through the controller, so they are checked wherever the
    // meter hangs in the scene.
    for (auto* w : c->levelMeter->GetComponentsInChildren<engine::ui::Widget>()) parts.push_back(w);
    int shown = 0;
    for (const engine::ui::Widget* w : parts) {
      if (w == frame || !w->isActiveAndEnabled()) continue;
      // An empty text draws nothing.
      if (auto* label = dynamic_cast<const engine::ui::Label*>(w); label && label->text().empty())
        continue;
      ++shown;
      EXPECT_TRUE(inside(w->worldBounds(), bounds)) << w->gameObject()->name();
    }
    // Without this count the loop could pass by finding nothing to check.
    EXPECT_GT(shown, 5);
  }
}

// The end buttons that only some ends show speak the player's language:
// under three stars the same stage again, after a game over the house.
TEST_F(StageEndTest, TheRetryAndHomeCaptionsAreInThePlayersLanguage) {
  // One row per language, with the captions expected on the retry button and on the home button.
  const struct {
    const char* language;
    const char* retry;
    const char* home;
  } cases[] = {{"Japanese", "もう一度", "おうち"}, {"English", "Try again", "House"}};
  auto caption = [](engine::GameObject* button) {
    return button->transform()
        .Find("Caption")
        ->gameObject()
        ->GetComponent<engine::ui::Label>()
        ->text();
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.language);
    // These captions follow the language of the button texts, which is set apart from that of the
    // normal texts.
    LocalizationCustom::SetLanguage(t.language, LocalizationCustom::LocalizeType::Button);
    Cleared({3, 3, 3, 3});
    Play(5);
    // Two stars, since three would hide the button for the same stage.
    ClearWith(2);
    c->AllEnd(false);
    Step();
    ASSERT_TRUE(c->clearNonCageRetrySameObject->activeInHierarchy());
    EXPECT_EQ(caption(c->clearNonCageRetrySameObject.get()), t.retry);
    // The second half needs a loss, the one end that shows the home button.
    Cleared(std::vector<int>(21, 3));
    Play(21);
    LoseWithoutOffer();
    ASSERT_TRUE(c->clearCageHomeObject->activeInHierarchy());
    EXPECT_EQ(caption(c->clearCageHomeObject.get()), t.home);
  }
  // The language outlives this test, so the one the others expect is put back.
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Button);
}

TEST_F(StageEndTest, VideoOfferNeedsAtLeastOneCoinOfBonus) {
  platform::PlayerPrefs::SetInt("VideoCoinKey", 1);
  platform::PlayerPrefs::SetInt("VideoCoinDispKey", 100);
  platform::PlayerPrefs::SetInt("VideoCoinParcentKey", 20);
  struct Case {
    int total, bonus;
    bool shown;
  };
  // 450 * 20 / 100 is 90 coins. 4 * 20 is 80, which the division turns into 0, so that offer stays
  // hidden.
  for (Case t : {Case{450, 90, true}, Case{4, 0, false}}) {
    Cleared({3, 3, 3, 3});
    Play(5);
    ClearWith(2);
    // Overwrites what the clear itself earned, so the bonus depends on the table alone.
    c->totalCoinCity = t.total;
    c->AllEnd(false);
    EXPECT_EQ(c->adCmCoinNum, t.bonus);
    EXPECT_EQ(c->adCmButton->activeSelf(), t.shown) << t.total;
  }
}

// On a first clear the video offer shows with the next-stage ribbon and the
// end buttons: it lies on none of them, and its caption, in either language,
// stays inside the button at a size still read easily.
TEST_F(StageEndTest, TheVideoOfferLiesClearOfTheResultsButtonsWithItsCaptionInside) {
  const auto within = [](engine::Rect part, engine::Rect whole) {
    return part.xMin() >= whole.xMin() && part.xMax() <= whole.xMax() &&
           part.yMin() >= whole.yMin() && part.yMax() <= whole.yMax();
  };
  for (const char* language : {"Japanese", "English"}) {
    SCOPED_TRACE(language);
    // The offer's caption is built from normal texts, so this is the language to switch, not that
    // of the buttons.
    LocalizationCustom::SetLanguage(language, LocalizationCustom::LocalizeType::Normal);
    FirstClearWithTheVideoOffer();
    ASSERT_TRUE(c->adCmButton->activeInHierarchy());
    // The ribbon has to be up, or the test would miss the most crowded form of the window.
    ASSERT_FALSE(c->resultWindow->retryLogo->spriteName().empty()) << "the next-stage ribbon";
    const engine::Rect offer = c->adCmButton->GetComponent<engine::ui::Widget>()->worldBounds();

    const engine::ui::Label& caption = *c->adCmTitleLabel;
    EXPECT_TRUE(within(caption.worldBounds(), offer)) << caption.text();
    // 14 is the smallest size the fitting may pick; together with the bounds above this shows that
    // the text fits without going below it.
    EXPECT_GE(caption.fontSize, 14);

    engine::GameObject* panel = c->resultWindow->window->gameObject();
    for (const engine::ui::Widget* w : panel->GetComponentsInChildren<engine::ui::Widget>()) {
      const engine::GameObject* go = w->gameObject();
      // The frame lies behind everything and would overlap any offer, so it is left out along with
      // whatever is not shown.
      if (go->name() == "Frame" || !w->isActiveAndEnabled()) continue;
      // The offer's own widget and its direct children naturally lie on it.
      if (go == c->adCmButton.get() || go->transform().parent() == &c->adCmButton->transform())
        continue;
      if (auto* label = dynamic_cast<const engine::ui::Label*>(w); label && label->text().empty())
        continue;
      // A sprite without a name has no picture to cover.
      if (auto* sprite = dynamic_cast<const engine::ui::SpriteWidget*>(w);
          sprite && sprite->spriteName().empty())
        continue;
      const engine::Rect both = engine::ui::Intersect(offer, w->worldBounds());
      // An overlap needs both sides above zero; parts that merely touch along an edge pass.
      EXPECT_FALSE(both.width > 0 && both.height > 0) << go->name() << " under the video offer";
    }
  }
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
}

TEST_F(StageEndTest, FirstVideoWithADiamondChancePaysADiamond) {
  // One percent is enough for the first-video rule, which asks for a chance above zero, yet so
  // small that a plain draw would almost never explain the diamond.
  platform::PlayerPrefs::SetInt("VideoDiamondParcentKey", 1);
  Cleared({3, 3, 3, 3});
  Play(5);
  ClearWith(2);
  // Set by hand so that the unchanged coin balance below means something: with a bonus of 0 it
  // would hold either way.
  c->adCmCoinNum = 90;
  const int diamonds = owner->data.diamondPoint, coins = owner->data.coinNum;
  c->AdCmGetCoin();
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_EQ(owner->data.coinNum, coins);
  // The mark is now spent, which is why the later videos below depend on the draw.
  EXPECT_EQ(owner->data.adCmDiamondFirst, 1);
  const auto logs = Sent("/history/insertUserAction", 1);
  EXPECT_EQ(Value(logs[0].form, "action_category"), "2001");
  // Later videos draw: with 1 % nearly always coins.
  int coinVideos = 0;
  // The first video's rule is over, so each round is a draw of its own. Fewer than 15 coin rewards
  // would take at least six diamonds in 20 draws at one percent, less than one chance in ten
  // million.
  for (int i = 0; i < 20; ++i) {
    const int before = owner->data.coinNum;
    c->AdCmGetCoin();
    // The comparison counts as 1 when the balance rose, so this counts the videos paid in coins.
    coinVideos += owner->data.coinNum > before;
  }
  EXPECT_GE(coinVideos, 15);
}

TEST_F(StageEndTest, VideoCoinsShowOnTheTotalRow) {
  Cleared({3, 3, 3, 3});
  Play(5);
  ClearWith(2);
  c->AllEnd(false);
  // Replaces the bonus after AllEnd, which works it out anew and would overwrite an earlier value.
  c->adCmCoinNum = 90;
  c->AdCmGetCoin();
  c->AdCmWindowClose();
  // The total is read from the controller, as it depends on what this clear earned; the bonus is
  // the 90 set above.
  EXPECT_EQ(CoinText(3), "[321E0E]" + std::to_string(c->totalCoinCity) + " + [FF0000]90");
  c->AdCmWindowClose();  // once per reward
  EXPECT_EQ(CoinText(3), "[321E0E]" + std::to_string(c->totalCoinCity) + " + [FF0000]90");
}

// Tapped, the offer pays at once (no video network plays one) and shows
// its reward; closing that shows the bonus on the coins' total.
TEST_F(StageEndTest, TheTappedVideoOfferShowsItsRewardAndThenTheBonusOnTheTotal) {
  FirstClearWithTheVideoOffer();
  ASSERT_TRUE(c->adCmButton->activeInHierarchy());
  const int coins = owner->data.coinNum;
  testkit::TapWidget(scene.root, c->adCmButton.get(), [&] { Step(); });
  StepSeconds(1);
  // The 90 coins are there before the reward window is closed: the payment hangs on the tap, and
  // closing the window changes what is shown.
  EXPECT_EQ(owner->data.coinNum, coins + 90);
  EXPECT_FALSE(c->adCmButton->activeSelf());
  ASSERT_TRUE(c->adCmWindow->openFlag());
  EXPECT_EQ(c->adCmCoinLabel->text(), "x90");
  // Closes the window by its own button, so the test also covers the way from that button to the
  // bonus text.
  engine::GameObject* ok = c->adCmWindow->window->transform().Find("Close")->gameObject();
  testkit::TapWidget(scene.root, ok, [&] { Step(); });
  StepSeconds(1);
  EXPECT_FALSE(c->adCmWindow->openFlag());
  EXPECT_EQ(CoinText(3), "[321E0E]450 + [FF0000]90");
  // The label gives the percentage of the setting, 20, not the 90 coins.
  EXPECT_EQ(c->adCmParcent->text(), "+20%");
}

TEST_F(StageEndTest, StageItemSlotsFollowTheirCountInTheTable) {
  // Stage 2 gives a pet, stages 3, 4 and 6 a house slot each.
  owner->mstStageItemList = {{1, 2, 1, 16}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 6, 0, 0}};
  struct Case {
    int capacity, after;
  };
  // A capacity of 3 takes the fourth slot, 4 is already full for this row, and 1 grows by a single
  // slot to 2, not straight to 4.
  for (Case t : {Case{3, 4}, Case{4, 4}, Case{1, 2}}) {
    Cleared({3, 3, 3, 3, 3});
    Play(6);
    owner->data.catCapacityCurrent = t.capacity;
    ClearWith(2);
    // Without a first clear CheckGetCityItem returns at once, and the case with 4 slots would pass
    // for the wrong reason.
    ASSERT_TRUE(StageModeManager::firstClearFlag);
    c->CheckGetCityItem();
    EXPECT_EQ(owner->data.catCapacityCurrent, t.after) << t.capacity;
    // The window opens just when a slot was given, so the full capacity of 4 must leave it closed.
    EXPECT_EQ(c->getStageItemWidnow->IsOpen(), t.capacity < 4);
  }
}

TEST_F(StageEndTest, StageItemPetIsGivenOnlyWhenNotOwned) {
  owner->mstStageItemList = {{1, 5, 1, 16}};
  // The owned round comes first; the other one then empties the item table to take the pet away
  // again. Both reload the pets, since the check looks at the loaded list and not at the table.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    if (owned) {
      access->InsertDataItem(ORMAccess::CategoryType::Cat, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             ORMAccess::UseFlagType::Get);
      owner->LoadUserCat();
    } else {
      ASSERT_TRUE(db.ExecuteScript("DELETE FROM Tbl_User_Item;"));
      owner->LoadUserCat();
    }
    Cleared({3, 3, 3, 3});
    Play(5);
    ClearWith(2);
    c->CheckGetCityItem();
    EXPECT_EQ(c->getStageItemWidnow->IsOpen(), !owned);
    // Holds in both rounds: the pet was there before, or has just been given.
    EXPECT_TRUE(owner->CheckHaveCat(16));
  }
  // The one report comes from the round in which the pet was new, and names the pet's id.
  const auto reports = Sent("/history/insertUserAction2", 1);
  EXPECT_EQ(Value(reports[0].form, "action_state02"), "16");
}

using UserStageStarsTest = StageEndTest;

TEST_F(UserStageStarsTest, ALowerResultReplacesTheStoredStarsAndTheLikeIsAskedOnce) {
  SetPathBase();
  // Marks the stage as another player's, so AllEnd stores its stars under Psid and skips the
  // normal rewards.
  StageModeManager::CreateFlag = true;
  StageModeManager::Psid = "42";
  Play(1);
  // The stars are set directly, since AllEnd looks only at the total and the stage need not be
  // played out.
  c->starTotal = 3;
  c->AllEnd(false);
  EXPECT_TRUE(c->likeWindow->IsOpen());
  EXPECT_EQ(access->LoadStageCreate(42)->Stage_Data, 3);
  // An upload would arrive with some delay, so the check waits before it takes the empty list as
  // an answer. On a first clear nothing is sent until the player has chosen.
  EXPECT_TRUE(SentAfterAWhile("/user/updatePostingStage").empty());

  Play(1);
  c->starTotal = 1;
  // A fraction close to the next second shows that the time is cut and not rounded: 12 is expected
  // below, not 13.
  c->playTime = 12.9f;
  c->AllEnd(false);
  EXPECT_FALSE(c->likeWindow->IsOpen());
  EXPECT_EQ(access->LoadStageCreate(42)->Stage_Data, 1);  // replaced, though lower
  // The repeat clear reports by itself, with good at 0, as the window did not ask.
  const auto likes = Sent("/user/updatePostingStage", 1);
  EXPECT_EQ(likes[0].form, (Pairs{{"device_id", "dev-1"},
                                  {"psId", "42"},
                                  {"star", "1"},
                                  {"play_time", "12"},
                                  {"score", "0"},
                                  {"good", "0"}}));
  // The answer as the like window would give it; the exact text "Yes" is what turns good into 1.
  c->LikePosting("Yes");
  EXPECT_EQ(Value(Sent("/user/updatePostingStage", 2)[1].form, "good"), "1");
  StageModeManager::CreateFlag = false;
  StageModeManager::Psid.clear();
}

TEST_F(StageEndTest, UserStageWithAnUnreadableIdStoresNothingAndGoesOn) {
  StageModeManager::CreateFlag = true;
  // The text starts with a valid number, so it shows that the whole text has to be one: storing
  // under 42 would fail the test.
  StageModeManager::Psid = "42; DROP TABLE Tbl_Stage";
  Play(1);
  c->starTotal = 2;
  c->AllEnd(false);
  EXPECT_FALSE(c->likeWindow->IsOpen());
  EXPECT_TRUE(access->GetStageList(100).empty());
  EXPECT_TRUE(Logged("not a number"));
  // The failed id ends the storing alone; AllEnd goes on and still gives the player buttons to
  // leave by.
  EXPECT_TRUE(c->clearNonCageObject->activeSelf() || c->clearCageObject->activeSelf());
  StageModeManager::CreateFlag = false;
  StageModeManager::Psid.clear();
}

TEST_F(StageEndTest, EditedStageIsPostedWithItsText) {
  SetPathBase();
  StageModeManager::TryFlag = true;
  StageHandOver::createStageData() = "5,20,0,0,0,0";
  Play(1);
  // One star is the least that opens the window for handing the stage in.
  c->starTotal = 1;
  c->AllEnd(false);
  EXPECT_TRUE(c->stagedataWindow->IsOpen());
  // Sent by a direct call; the text has to arrive as it was put into the hand-over.
  c->PostingStage();
  const auto posts = Sent("/user/insertPostingStage", 1);
  EXPECT_EQ(posts[0].form, (Pairs{{"device_id", "dev-1"}, {"stage_data", "5,20,0,0,0,0"}}));
  StageModeManager::TryFlag = false;
}

TEST_F(UserStageStarsTest, AHigherResultReplacesTheStoredStarsToo) {
  StageModeManager::CreateFlag = true;
  StageModeManager::Psid = "7";
  // Rising stars under the same id: the second round finds the 1 of the first and has to replace
  // it with 3.
  for (int stars : {1, 3}) {
    Play(1);
    c->starTotal = stars;
    c->AllEnd(false);
    EXPECT_EQ(access->LoadStageCreate(7)->Stage_Data, stars);
  }
  StageModeManager::CreateFlag = false;
  StageModeManager::Psid.clear();
}

// The forced game over's gift is not a development-build feature.
TEST_F(UserStageStarsTest, TheDiamondGiftComesInAReleaseBuild) {
  // The build flag is global, so its value is kept and put back at the end.
  const bool before = Debug::isDebugBuild();
  Debug::set_isDebugBuild(false);
  Play(5);
  const int diamonds = owner->data.diamondPoint;
  // Sets the gift's mark by hand and loses in the ordinary way, so the gift is seen to hang on the
  // mark alone.
  c->gameOverItemGet = true;
  LoseWithoutOffer();
  EXPECT_TRUE(c->gameOver);
  StepSeconds(2);
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_TRUE(c->itemGetWindow->IsOpen());
  Debug::set_isDebugBuild(before);
}

TEST_F(StageEndTest, DiamondGiftOfTheForcedGameOverIsLogged) {
  Play(5);
  const int diamonds = owner->data.diamondPoint;
  // Here the forced game over sets everything off itself, and no mark is set by the test.
  c->GameOverForcing();
  StepSeconds(2);  // the banner, the window, the end
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_TRUE(c->itemGetWindow->IsOpen());
  const auto logs = Sent("/history/insertUserItems", 1);
  // The whole form is compared. The three user states are the amount, the diamonds before and the
  // diamonds after, so a report made from the wrong balance fails.
  EXPECT_EQ(logs[0].form, (Pairs{{"device_id", "dev-1"},
                                 {"item_category", "21"},
                                 {"item_id", "2"},
                                 {"coin_type", "5"},
                                 {"coin_usage", "0"},
                                 {"coin_before", "0"},
                                 {"coin_after", "0"},
                                 {"user_state01", "1"},
                                 {"user_state02", std::to_string(diamonds)},
                                 {"user_state03", std::to_string(diamonds + 1)},
                                 {"app_ver", "3"}}));
}

// Runs each way out of the result from a fresh scene, pressing twice, and compares the scene
// loaded and the hand-over values the next scene will read.
TEST_F(StageEndTest, LeaveRoutes) {
  // How the stage ended before the route is taken; several routes branch on it.
  enum class After { FirstClear, Replay, GameOver };
  struct Case {
    const char* name;
    std::function<void(StageModeManager*)> route;
    After after;
    const char* scene;
    // `motion` is the move to the next stage, seen in autoNextStageOpen; `readyOpen` is the ready
    // window waiting in the next scene.
    bool motion, readyOpen;
    // 0 means that the route leaves the value alone, as the loop sets it to 0 beforehand.
    int sameStage;
    // True for the routes that a first press locks, so that two presses load one scene.
    bool singleShot;
  };
  // Without the scene loader, an unguarded route loads again on a second press.
  const Case cases[] = {
      {"Retry, first clear", &StageModeManager::Retry, After::FirstClear, "Stage", true, false, 0,
       true},
      {"Retry, replay", &StageModeManager::Retry, After::Replay, "Stage", false, true, 5, true},
      {"Retry, game over", &StageModeManager::Retry, After::GameOver, "Cage", false, false, 0,
       true},
      {"RetryMenu", &StageModeManager::RetryMenu, After::Replay, "Stage", false, false, 5, true},
      {"RetryCity", &StageModeManager::RetryCity, After::FirstClear, "Stage", false, false, 0,
       true},
      {"RetryCity, game over", &StageModeManager::RetryCity, After::GameOver, "Stage", false, false,
       5, true},
      {"RetrySameStage", &StageModeManager::RetrySameStage, After::FirstClear, "Stage", false,
       false, 5, true},
      {"ReturnHome", &StageModeManager::ReturnHome, After::Replay, "Cage", false, false, 0, false},
      {"StageBack, first clear", &StageModeManager::StageBack, After::FirstClear, "Cage", true,
       false, 0, false},
  };

  owner->data.harvestNotification = 256;  // a clear leads back to the stages
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Cleared({3, 3, 3, 3});
    // A fifth stored result makes stage 5 one cleared before, which turns the same clear into a
    // replay.
    if (t.after == After::Replay) Cleared({3, 3, 3, 3, 1});
    Play(5);
    if (t.after == After::GameOver) {
      LoseWithoutOffer();
    } else {
      ClearWith(2);
    }
    // Cleared after the stage has ended and right before the route, so whatever is found
    // afterwards was written by the route itself.
    StageHandOver::autoNextStageOpen() = false;
    StageHandOver::ReadyWindowStartOpen() = false;
    StageHandOver::SameStage() = 0;
    loaded.clear();
    t.route(c);
    t.route(c);  // a second press
    Step();
    // Two presses give one load on a locked route and two on an open one, each time of the
    // expected scene.
    EXPECT_EQ(loaded, std::vector<std::string>(t.singleShot ? 1 : 2, t.scene));
    EXPECT_EQ(StageHandOver::autoNextStageOpen(), t.motion);
    EXPECT_EQ(StageHandOver::ReadyWindowStartOpen(), t.readyOpen);
    EXPECT_EQ(StageHandOver::SameStage(), t.sameStage);
    if (t.motion) {
      // Asking for the motion must use up the first clear, or the next way out would ask for it
      // again.
      EXPECT_FALSE(StageModeManager::firstClearFlag);
    }
    scene = StageScene{};  // the load took the scene
  }
}

}  // namespace
