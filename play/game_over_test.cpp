/*
 * Plays lost stages on the result fixture and checks the save data, the windows and the logs that
 * were sent. The usual path is Play, then Fail for the state of a loss, then ContinueAnimation for
 * the banner and the offer, and at last Continue or OpenGameOver as the player's answer. Fail has
 * to come before Continue, which does nothing while resultFlag is down. Waiting steps between the
 * calls let the banners and windows run, since the next stage of the sequence is started by the
 * end of a tween.
 */
#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "play/stage_hand_over.h"
#include "play/stage_result_fixture.h"
#include "play/star_manager.h"
#include "ranking/ranking_managers.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "shop/diamond_shop.h"

namespace {

constexpr const char* kItemLog = "/history/insertUserItems";
constexpr const char* kActionLog = "/history/insertUserAction2_2";

class GameOverContinueTest : public StageResultTest {
 protected:
  // The stage has just been lost: the failure test froze it.
  void Fail() {
    // Continue returns at once without resultFlag; the two board flags are there for it to take
    // back.
    c->resultFlag = true;
    c->blockManager->stopFlag = true;
    c->blockManager->swapEndFlag = true;
  }
  // The turn-end banner and its tween's call: the offer or the game over.
  void FailAndOffer() {
    Fail();
    c->ContinueAnimation();
    StepSeconds(2);  // the banner bounces, the offer opens
  }
  bool Offered() { return c->continueWindow->IsOpen(); }
  // The game-over banner has played and its window is up.
  bool GameOverShown() {
    StepSeconds(2);
    // The gameOver flag is raised only for ordinary plays outside events, so an active window is
    // accepted as well.
    return c->gameOver || c->resultWindow->gameObject()->activeSelf();
  }
};

TEST_F(GameOverContinueTest, EachContinueWithoutAClearGivesOneMoreMove) {
  Play(5);
  ASSERT_GT(c->restTouchTotal, 0);
  // Ten tickets cover all seven continues, so the diamonds do not come into it and 3 tickets
  // remain.
  owner->data.continuePoint = 10;
  std::vector<int> moves;
  for (int play = 0; play < 7; ++play) {
    Fail();
    c->Continue();
    EXPECT_FALSE(c->resultFlag);
    EXPECT_FALSE(c->blockManager->stopFlag);
    moves.push_back(c->restTouchValue);
  }
  // The first continue gives 5 moves with a bonus of 0. The stored bonus stops at 5, which is why
  // the sixth and the seventh both give 10.
  EXPECT_EQ(moves, (std::vector<int>{5, 6, 7, 8, 9, 10, 10}));
  EXPECT_EQ(owner->data.plusContinue, 5);
  EXPECT_EQ(owner->data.continuePoint, 3);
  // A clear of a map stage starts the bonus again.
  SetScore(Line(5, StageData::DataOffset::Star1));
  c->resultFlag = true;
  c->OpenClear();
  EXPECT_EQ(owner->data.plusContinue, 0);
}

TEST_F(GameOverContinueTest, TimedStageGetsFifteenSecondsUpToItsMaximum) {
  struct Case {
    float max, left, after;
  };
  // 0 plus 15 stays below 60; 50 plus 15 would be 65 and is held at 60; a gauge of 10 cannot take
  // the whole 15.
  for (Case t : {Case{60, 0, 15}, Case{60, 50, 60}, Case{10, 0, 10}}) {
    Play(5);
    // The continue of the case before raised the bonus to 1. Without this reset the next one would
    // give 6 moves instead of 5.
    owner->data.plusContinue = 0;
    c->timeGauge->gameObject()->SetActive(true);  // a timed stage shows its gauge
    c->timeGauge->maxTime = t.max;
    c->timeGauge->restTime = t.left;
    // The count is read before the loss, to show that a stage without a move limit keeps it
    // unchanged.
    const int moves = c->restTouchValue;
    owner->data.continuePoint = 1;
    Fail();
    c->Continue();
    Step();  // the gauge keeps within its maximum
    EXPECT_FLOAT_EQ(c->timeGauge->restTime, t.after) << t.max << " " << t.left;
    EXPECT_EQ(c->restTouchValue, c->restTouchTotal > 0 ? 5 : moves);
  }
}

TEST_F(GameOverContinueTest, OneTicketPaysTheContinueAndIsLogged) {
  Play(5);
  owner->data.continuePoint = 1;
  // The diamonds would cover the price too, so their unchanged balance shows that the ticket is
  // spent first.
  owner->data.diamondPoint = 100;
  FailAndOffer();
  ASSERT_TRUE(Offered());
  c->Continue();
  EXPECT_EQ(owner->data.continuePoint, 0);
  EXPECT_EQ(owner->data.diamondPoint, 100);
  EXPECT_EQ(c->continueCount, 1);
  EXPECT_TRUE(c->eventContinueFlag);
  const auto logs = Sent(kItemLog, 1);
  // The coin fields are 0 because a ticket paid and no diamonds moved.
  EXPECT_EQ(logs[0].form, (Pairs{{"device_id", "dev-1"},
                                 {"item_category", "3"},
                                 {"item_id", "1"},
                                 {"coin_type", "5"},
                                 {"coin_usage", "0"},
                                 {"coin_before", "0"},
                                 {"coin_after", "0"},
                                 {"user_state01", "5"},
                                 {"user_state02", "1"},
                                 {"user_state03", "0"},
                                 {"app_ver", "3"}}));
}

TEST_F(GameOverContinueTest, WithoutTicketThePriceIsTakenAndTheBoughtTicketUsed) {
  Play(5);
  owner->data.continuePoint = 0;
  // The price here is 25, so 30 leaves 5. The purchase adds a ticket and the continue uses it, so
  // the stock ends at 0 again and two logs go out.
  owner->data.diamondPoint = 30;
  Fail();
  c->Continue();
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(owner->data.continuePoint, 0);
  // Both logs leave in the same frame; they may arrive in either order.
  auto logs = Sent(kItemLog, 2);
  // The purchase carries item_id 0, and the swap puts it first whichever log arrived earlier.
  if (Value(logs[0].form, "item_id") != "0") std::swap(logs[0], logs[1]);
  EXPECT_EQ(Value(logs[0].form, "item_id"), "0");  // the purchase
  EXPECT_EQ(Value(logs[0].form, "coin_before"), "30");
  EXPECT_EQ(Value(logs[1].form, "item_id"), "1");  // the continue
  EXPECT_EQ(Value(logs[1].form, "user_state03"), "0");
}

TEST_F(GameOverContinueTest, ShortBalanceChargesNothingAndPrompts) {
  Play(5);
  owner->data.continuePoint = 0;
  // 24 is one short of the price, the closest balance that must be refused.
  owner->data.diamondPoint = 24;
  FailAndOffer();
  c->Continue();
  StepSeconds(0.5f);
  EXPECT_EQ(owner->data.diamondPoint, 24);
  EXPECT_TRUE(c->resultFlag);
  // The offer stays open behind the purchase prompt and the loss still stands, so the player can
  // buy and try again.
  EXPECT_TRUE(Offered());
  EXPECT_TRUE(c->buyCheckWindow->messageWindow->IsOpen());
  EXPECT_EQ(c->buyCheckWindow->currencyType, 0);
  // Waiting a while before looking catches a log that would be sent late.
  EXPECT_TRUE(SentAfterAWhile(kItemLog).empty());
}

TEST_F(GameOverContinueTest, SecondFailureOffersNothing) {
  Play(5);
  // A second ticket is left on purpose: the offer is missing because of the continue already made,
  // not for want of tickets.
  owner->data.continuePoint = 2;
  FailAndOffer();
  ASSERT_TRUE(Offered());
  c->Continue();
  StepSeconds(0.5f);
  FailAndOffer();
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(GameOverShown());
  EXPECT_TRUE(c->gameOver);
  EXPECT_EQ(owner->data.continuePoint, 1);
}

TEST_F(GameOverContinueTest, GivingUpShowsTheGameOverWindowAndLogsIt) {
  Play(5);
  const int lost = owner->data.stageGameOverTotal;
  FailAndOffer();
  // The values are set once the offer is up, so the log can be compared with known numbers.
  c->restTouchValue = 0;
  c->playTime = 61.5f;
  ASSERT_TRUE(Offered());
  c->OpenGameOver();
  StepSeconds(2.5f);  // the offer closes, the game-over banner bounces
  EXPECT_TRUE(c->gameOver);
  EXPECT_TRUE(c->resultWindow->gameObject()->activeSelf());
  EXPECT_EQ(c->resultWindow->resultLogo->spriteName(), "efect_5");
  EXPECT_EQ(owner->data.stageGameOverTotal, lost + 1);
  EXPECT_TRUE(StageHandOver::ReadyWindowStartOpen());
  Pairs form = Sent(kActionLog, 1)[0].form;
  // Whole seconds played, counted on through the banners.
  const int played = std::stoi(Value(form, "action_state03"));
  // The play time starts at 61.5 and runs on for at most the 2.5 seconds stepped above, which
  // gives 64 at most.
  EXPECT_GE(played, 62);
  EXPECT_LE(played, 64);
  EXPECT_EQ(form, (Pairs{{"device_id", "dev-1"},
                         {"action_category", "5"},
                         {"action_state01", "5"},
                         {"action_state02", "0"},
                         {"action_state03", std::to_string(played)},
                         {"user_state01", "0"},
                         {"user_state02", std::to_string(c->restTouchTotal)},
                         {"user_state03", std::to_string(c->score->currentValue)},
                         {"user_state04", "0"},
                         {"app_ver", "3"}}));
}

TEST_F(GameOverContinueTest, EndlessEventGivingUpIsScoredAsItsResult) {
  Play(1);
  // The flag turns giving up into a result: the score of 777 is saved for the ranking, gameOver
  // stays down and the log has category 10 instead of 5.
  StageData::endlessEventFlag = true;
  SetScore(777);
  FailAndOffer();
  ASSERT_TRUE(Offered());
  c->OpenGameOver();
  EXPECT_EQ(EventRankingManager::SavedScores(), std::vector<int>{777});
  EXPECT_FALSE(c->gameOver);
  EXPECT_EQ(Value(Sent(kActionLog, 1)[0].form, "action_category"), "10");
  // The flag is static and would carry over into the tests that follow.
  StageData::endlessEventFlag = false;
}

TEST_F(GameOverContinueTest, TryPlayFailsStraightToItsWindowAndLogsTheFailure) {
  Play(1);
  StageModeManager::TryFlag = true;
  // With three tickets in stock, only the try play itself can be the reason that no offer appears.
  owner->data.continuePoint = 3;
  FailAndOffer();
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(c->resultWindow->gameObject()->activeSelf());
  EXPECT_EQ(c->createResultWindowBackButton->nextSceneName, "CreateStage");
  EXPECT_EQ(c->starManager->starTotal, 0);
  const auto logs = Sent("/history/insertUserAction_2", 1);
  EXPECT_EQ(logs[0].form,
            (Pairs{{"device_id", "dev-1"}, {"action_category", "3"}, {"app_ver", "3"}}));
  // A try sends its own short log, and the ordinary game-over log must not follow it.
  EXPECT_TRUE(SentAfterAWhile(kActionLog).empty());
  StageModeManager::TryFlag = false;
}

TEST_F(GameOverContinueTest, StalemateOffersNothingEvenWithATicket) {
  Play(5);
  // The tickets are there to show that a stalemate skips the offer and spends none of them.
  owner->data.continuePoint = 3;
  Fail();
  c->Stalemate();
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(GameOverShown());
  EXPECT_TRUE(c->gameOver);
  EXPECT_EQ(owner->data.continuePoint, 3);
}

TEST_F(GameOverContinueTest, TestControlsActInDevelopmentBuildsOnly) {
  // The release build comes first, where the control must leave both flags down. The development
  // build comes last, so the steps after the loop play out its forced game over.
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    Debug::set_isDebugBuild(development);
    Play(5);
    c->GameOverForcing();
    EXPECT_EQ(c->forcing, development);
    EXPECT_EQ(c->gameOverItemGet, development);
  }
  StepSeconds(2);
  EXPECT_TRUE(c->gameOver);
  EXPECT_TRUE(SentAfterAWhile(kActionLog).empty());  // forced: no game-over log
}

TEST_F(GameOverContinueTest, OfferShowsTicketsOrThePrice) {
  Play(5);
  // The price has to be stored before InitFlag, which carries it into the catalogue; the label
  // then reads "x40".
  platform::PlayerPrefs::SetInt("ContinuePriceKey", 40);
  DiamondShop::InitFlag();  // the stored price reaches the catalogue
  owner->data.continuePoint = 0;
  owner->data.plusContinue = 2;
  FailAndOffer();
  // The labels are refreshed by the running frames, so a step is needed before they are read, and
  // another after the stock changes below.
  Step();
  EXPECT_FALSE(c->restContinueLabel->gameObject()->activeSelf());
  EXPECT_TRUE(c->diamondValueObject->activeSelf());
  EXPECT_EQ(c->continuePriceLabel->text(), "x40");
  EXPECT_EQ(c->continuePriceSprite->spriteName(), "diamond");
  EXPECT_EQ(c->ticketPlusNum->text(), "+2");
  owner->data.continuePoint = 2;
  Step();
  EXPECT_EQ(c->restContinueLabel->text(), "x2");
  EXPECT_FALSE(c->diamondValueObject->activeSelf());
}

}  // namespace
