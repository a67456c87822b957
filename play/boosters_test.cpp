/*
 * Plays the boosters on small trial boards through real taps and frames, and checks stock,
 * currency, flags, cells and the logs sent. Board builds the stage, Tap sends one touch,
 * StrikeToTheBlow runs a strike until its use is counted and FinishStrike lets the sprite fly
 * home. Splitting the strike there lets a test look at the struck cell before the board refills
 * it. Several tests change the balance between choosing a booster and using it, because payment
 * falls due only at use.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "play/stage_result_fixture.h"
#include "shell/message_window.h"
#include "shop/buy_check_window.h"

namespace {

using Type = BlockManager::Type;
constexpr const char* kItemLog = "/history/insertUserItems";

class BoostersTest : public StageResultTest {
 protected:
  void TearDown() override {
    // The flag is static and would carry the trial stage into later tests.
    StageModeManager::TryFlag = false;
    StageResultTest::TearDown();
  }
  // A trial stage of 20 moves on this board ("0" fills the rest).
  BlockManager* Board(std::string head) {
    // Counts characters, not bytes: a kana takes three bytes in UTF-8 but fills one cell. A full
    // board is 9 x 11 = 99 cells.
    const size_t cells = engine::utf8::Decode(head).size();
    if (cells < 99) head.append(99 - cells, '0');
    StageData::Table record = StageData::DefaultRecord();
    record[1] = "20";
    record[16] = head;
    // The trial record and its flag must be set before Play loads the stage.
    StageData::TryStageData = record;
    StageModeManager::TryFlag = true;
    Play(1);
    return c->blockManager.get();
  }
  // Takes the column first and the row second, the reverse of the storage order. (0, 0) is the
  // first cell of the board text and (8, 10) the last.
  Block* At(int x, int y) { return c->blockManager->blocks[size_t(y)][size_t(x)]; }
  // A finger lifted off at `offset` pixels from the cell's centre.
  void Tap(Block* cell, float offset = 0) {
    const engine::Vector3 at =
        c->blockManager->eyeCamera->WorldToScreenPoint(cell->transform().position());
    engine::InputDevice::MouseMove({at.x + offset, at.y});
    engine::InputDevice::MouseButton(0, true);
    // Press and release each get a frame of their own, since the boosters react to the frame in
    // which the button goes up.
    Step();
    engine::InputDevice::MouseButton(0, false);
    Step();
  }
  // Taps the cell and runs the strike up to its blow (the use is counted
  // there); the board then plays on and refills what the blow cleared.
  void StrikeToTheBlow(Block* cell) {
    // The use counter rises at the blow, so a change in it marks the exact frame. The limit of 300
    // frames ends the wait if no blow comes.
    const int used = d().itemUseTotal;
    Tap(cell);
    for (int i = 0; i < 300 && d().itemUseTotal == used; ++i) Step();
    ASSERT_EQ(d().itemUseTotal, used + 1);
  }
  // The hammer flies back.
  void FinishStrike() { StepSeconds(1); }
  SaveData::Data& d() { return owner->data; }
};

TEST_F(BoostersTest, StocklessHammerIsPaidAtTheStrike) {
  Board("");
  d().hammerPoint = 0;
  d().diamondPoint = 100;
  c->OnClickHammerButton();
  EXPECT_TRUE(c->useHammerFlag());
  EXPECT_TRUE(c->blockManager->stopFlag);
  // Entering the mode needs enough diamonds but takes none.
  EXPECT_EQ(d().diamondPoint, 100);  // nothing yet
  Block* cell = At(4, 5);
  StrikeToTheBlow(cell);
  // At the blow the cell is already released, while the hammer is still on its way back and holds
  // the clock.
  EXPECT_TRUE(c->hammerAnimeFlag);
  EXPECT_TRUE(c->TimeGaugeStop());
  EXPECT_TRUE(cell->releaseFlag);
  FinishStrike();
  EXPECT_EQ(d().diamondPoint, 80);
  // The bought hammer is used up at once, so the stock ends at 0 with 20 diamonds gone.
  EXPECT_EQ(d().hammerPoint, 0);
  EXPECT_FALSE(c->useHammerFlag());
  EXPECT_TRUE(c->hammerUse);
  EXPECT_FALSE(c->TimeGaugeStop());
  // The purchase is logged when the strike starts and the use at the blow, so they arrive in this
  // order.
  const auto logs = Sent(kItemLog, 2);
  EXPECT_EQ(Value(logs[0].form, "item_id"), "0");  // the purchase
  EXPECT_EQ(Value(logs[0].form, "coin_usage"), "20");
  EXPECT_EQ(logs[1].form, (Pairs{{"device_id", "dev-1"},
                                 {"item_category", "11"},
                                 {"item_id", "1"},
                                 {"coin_type", "1"},
                                 {"coin_usage", "0"},
                                 {"coin_before", "0"},
                                 {"coin_after", "0"},
                                 {"user_state01", "20"},
                                 {"user_state02", "1"},
                                 {"user_state03", "0"},
                                 {"app_ver", "3"}}));
  // Used once per play: dimmed and deaf.
  Step();
  EXPECT_EQ(c->hammerButtonSprite->color, c->halfAlpha);
  EXPECT_FALSE(c->restHammerText->gameObject()->activeSelf());
  EXPECT_FALSE(c->price->gameObject()->activeSelf());
}

TEST_F(BoostersTest, HammerShortAtTheStrikeStrikesNothing) {
  Board("");
  d().hammerPoint = 0;
  d().diamondPoint = 20;
  c->OnClickHammerButton();
  ASSERT_TRUE(c->useHammerFlag());
  // The price is 20, so the balance covered it on entering the mode and no longer does at the
  // strike.
  d().diamondPoint = 7;  // spent elsewhere while the mode was on
  Block* cell = At(4, 5);
  Tap(cell);
  // Leaves time for a strike to show itself, had one begun.
  StepSeconds(2.5f);
  EXPECT_FALSE(cell->releaseFlag);
  EXPECT_FALSE(c->hammerAnimeFlag);
  EXPECT_FALSE(c->useHammerFlag());
  EXPECT_FALSE(c->hammerUse);
  EXPECT_EQ(d().diamondPoint, 7);
  EXPECT_TRUE(c->buyCheckWindow->messageWindow->IsOpen());
  EXPECT_TRUE(SentAfterAWhile(kItemLog).empty());
}

TEST_F(BoostersTest, HammerWithoutStockOrMoneyOnlyPrompts) {
  Board("");
  d().hammerPoint = 0;
  // One diamond less than the price, so even the mode is refused.
  d().diamondPoint = 19;
  c->OnClickHammerButton();
  EXPECT_FALSE(c->useHammerFlag());
  EXPECT_TRUE(c->buyCheckWindow->messageWindow->IsOpen());
  EXPECT_TRUE(c->blockManager->stopFlag);  // the prompt pauses the board
}

TEST_F(BoostersTest, HammerTakesOneLifeOfATwoLifeCell) {
  // The letter n puts a two-life enemy in the first cell; plain blocks fill the rest.
  Board("n");
  Block* cell = At(0, 0);
  ASSERT_EQ(cell->type, int(Type::Enemy2));
  ASSERT_EQ(cell->lifePoint, 2);
  d().hammerPoint = 1;
  c->OnClickHammerButton();
  StrikeToTheBlow(cell);
  FinishStrike();
  EXPECT_EQ(cell->lifePoint, 1);
  EXPECT_FALSE(cell->releaseFlag);
  EXPECT_EQ(d().hammerPoint, 0);
  EXPECT_EQ(c->blockManager->catchBlockPrev, cell);
}

TEST_F(BoostersTest, TouchFarFromEveryCellKeepsTheMode) {
  Board("");
  d().hammerPoint = 1;
  c->OnClickHammerButton();
  Block* corner = At(0, 0);
  // 120 pixels to the left of the first column is outside the pick radius of 50, and no other cell
  // lies nearer.
  Tap(corner, -120);
  EXPECT_TRUE(c->useHammerFlag());
  EXPECT_FALSE(c->hammerAnimeFlag);
  EXPECT_EQ(d().hammerPoint, 1);
}

TEST_F(BoostersTest, ColourHammerRefusesRibbonsAndObstacles) {
  // The first cell is a ribbon and the second a wall. The ribbon is refused by its type, the wall
  // by its picture.
  Board("りg");
  d().colorhammerPoint = 2;
  for (Block* cell : {At(0, 0), At(1, 0)}) {
    c->OnClickColorHammerButton();
    ASSERT_TRUE(c->useColorHammerFlag());
    Tap(cell);
    EXPECT_FALSE(c->colorHammerAnimeFlag);
    // A refused cell takes no piece and leaves the mode on, so the next click on the button
    // switches it off.
    EXPECT_TRUE(c->useColorHammerFlag());
    c->OnClickColorHammerButton();  // leaves the mode
  }
  EXPECT_EQ(d().colorhammerPoint, 2);
}

TEST_F(BoostersTest, ColourHammerTurnsAColouredBlockIntoAColourRelease) {
  Board("");
  d().colorhammerPoint = 1;
  Block* cell = At(4, 5);
  c->OnClickColorHammerButton();
  StrikeToTheBlow(cell);
  // The type is checked at the blow, before the refill can replace the cell.
  EXPECT_EQ(cell->type, int(Type::SameColorRelease));
  EXPECT_TRUE(cell->releaseFlag);
  FinishStrike();
  EXPECT_EQ(d().colorhammerPoint, 0);
  EXPECT_EQ(c->colorHammmerCount, 0);
  EXPECT_FALSE(c->useColorHammerFlag());
  EXPECT_EQ(Value(Sent(kItemLog, 1)[0].form, "item_category"), "96");
  Step();
  EXPECT_EQ(c->colorHammerButtonSprite->color, c->halfAlpha);
  // The use count is 0 now, so the click is ignored before stock or money is looked at.
  c->OnClickColorHammerButton();
  EXPECT_FALSE(c->useColorHammerFlag());  // once per play
}

TEST_F(BoostersTest, RainbowOnABoardWithoutPlainBlocksTakesItsLastDraw) {
  Board(std::string(99, 'g'));  // walls only
  d().rainbowPoint = 2;
  c->OnClickRainbowButton();
  ASSERT_TRUE(c->useRainbowFlag());
  // The tap itself is valid. All 100 draws then end on walls, and the last of them is turned down.
  Tap(At(4, 5));
  EXPECT_TRUE(c->useRainbowFlag());  // a wall cannot take it: the mode stays
  EXPECT_EQ(d().rainbowPoint, 2);
  EXPECT_TRUE(SentAfterAWhile(kItemLog).empty());
}

TEST_F(BoostersTest, RainbowTurnsAPlainBlock) {
  Board(std::string(98, 'g') + "0");  // one plain block, bottom right
  d().rainbowPoint = 2;
  c->OnClickRainbowButton();
  // The tap lands on a wall, yet the plain block far away changes, because the tap does not choose
  // the target.
  Tap(At(4, 5));
  Block* plain = At(8, 10);
  EXPECT_TRUE(plain->releaseFlag);
  EXPECT_EQ(plain->changeType, int(Type::SameColorRelease));
  EXPECT_EQ(d().rainbowPoint, 1);
  EXPECT_FALSE(c->useRainbowFlag());
  const auto logs = Sent(kItemLog, 1);
  EXPECT_EQ(Value(logs[0].form, "item_category"), "12");
  // The two values are the stock before and after the use: 2, then 1.
  EXPECT_EQ(Value(logs[0].form, "user_state02"), "2");
  EXPECT_EQ(Value(logs[0].form, "user_state03"), "1");
}

TEST_F(BoostersTest, ShuffleWithoutColourCellsEndsAtOnceAndCounts) {
  Board(std::string(99, 'g'));
  d().shuffleNum = 1;
  c->OnClickShuffleButton();
  ASSERT_TRUE(c->shuffleCheckWindow->IsOpen());
  c->CheckYesShuffle();
  // With nothing to gather there is no tween, so the shuffle is over within the call itself, with
  // the piece spent and the board free.
  EXPECT_FALSE(c->shuffleAnime);
  EXPECT_TRUE(c->shuffleUse);
  EXPECT_EQ(d().shuffleNum, 0);
  EXPECT_FALSE(c->blockManager->stopFlag);
  EXPECT_TRUE(SentAfterAWhile(kItemLog).empty());  // from stock: no log
}

TEST_F(BoostersTest, ShuffleGathersAndDealsTheColours) {
  Board("");
  d().shuffleNum = 0;
  // Exactly the price of one shuffle, so the balance ends at 0.
  d().diamondPoint = 13;
  c->OnClickShuffleButton();
  c->CheckYesShuffle();
  EXPECT_EQ(d().diamondPoint, 0);
  EXPECT_TRUE(c->shuffleAnime);
  EXPECT_TRUE(c->TimeGaugeStop());
  StepSeconds(6);  // 99 cells gather 0.02 s apart, then go back the same way
  EXPECT_FALSE(c->shuffleAnime);
  EXPECT_TRUE(c->shuffleUse);
  // The moved part must be back at its zero offset, or the block would be drawn away from its
  // cell.
  EXPECT_EQ(At(4, 5)->moveObject->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  Step();
  EXPECT_EQ(c->shuffleButtonSprite->color, c->halfAlpha);
}

TEST_F(BoostersTest, ShuffleIsRefusedInAHammerMode) {
  Board("");
  d().hammerPoint = 1;
  d().shuffleNum = 1;
  c->OnClickHammerButton();
  // The hammer mode is on, so the click must not even open the question.
  c->OnClickShuffleButton();
  EXPECT_FALSE(c->shuffleCheckWindow->IsOpen());
  EXPECT_EQ(d().shuffleNum, 1);
}

TEST_F(BoostersTest, ShortBalanceAtTheShuffleChargesNothing) {
  Board("");
  d().shuffleNum = 0;
  d().diamondPoint = 13;
  c->OnClickShuffleButton();
  // Enough to open the question, one short when it is answered.
  d().diamondPoint = 12;
  c->CheckYesShuffle();
  EXPECT_FALSE(c->shuffleAnime);
  EXPECT_FALSE(c->shuffleUse);
  EXPECT_EQ(d().diamondPoint, 12);
  EXPECT_TRUE(c->buyCheckWindow->messageWindow->IsOpen());
}

}  // namespace

namespace {

// The struck cell fires as its kind does.
TEST_F(BoostersTest, HammerOnALineSpecialFiresItsLine) {
  Board("");
  Block* cell = At(4, 5);
  cell->SetType(int(Type::LineXRelease));
  d().hammerPoint = 1;
  c->OnClickHammerButton();
  StrikeToTheBlow(cell);
  // The whole row of 9 goes with the struck cell, while the cell above it, in another row, stays.
  for (int x = 0; x < 9; ++x) EXPECT_TRUE(At(x, 5)->releaseFlag) << x;
  EXPECT_FALSE(At(4, 4)->releaseFlag);
}

TEST_F(BoostersTest, ColourHammerClearsItsColourOrItsLastPartnersColour) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped);
    Board("");
    Block* cell = At(4, 5);
    Block* partner = At(5, 5);
    // The colour is read before the strike, since the blow changes the struck cell.
    const int colour = swapped ? partner->blockColor : cell->blockColor;
    // With a swap partner set, the partner's colour is cleared instead of the cell's own.
    if (swapped) cell->swapBlock = partner;
    d().colorhammerPoint = 1;
    c->OnClickColorHammerButton();
    StrikeToTheBlow(cell);
    for (auto& row : c->blockManager->blocks) {
      for (Block* b : row) {
        // The struck cell is left out because it is released in either case. Only plain blocks are
        // compared, each released exactly when its colour matches.
        if (b != cell && b->type == int(Type::Normal)) {
          EXPECT_EQ(b->releaseFlag, b->blockColor == colour);
        }
      }
    }
  }
}

}  // namespace
