// Story talks: the table, opening and finishing, line placement, the OK
// button of the newest line, and the scroll.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/block_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "engine/ui/ui_root.h"
#include "play/stage_show.h"
#include "play/talk_event.h"
#include "stages/world_manager.h"
#include "testing/engine_fixture.h"

namespace {

// Each test opens a talk by stage number on a real board and show, then reads the public state of
// TalkEvent. The counter in the finish list tells how often a talk has reported its end.
class TalkEventTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The world mode is static and outlives a test, so it is set here and again in TearDown.
    // Otherwise the Event1 case below would leak into the tests that run after it.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
    board = engine::ui::AddChild<BlockManager>(root->gameObject(), "Board");
    talk = BuildStageShow(root->gameObject(), board).talkEvent;
    talk->finishCallMethods.push_back([this] { ++finished; });
  }
  void TearDown() override {
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(1);
    EngineTest::TearDown();
  }
  void Open(int stage, bool clear) {
    WorldManager::SetStageNumber(stage);
    talk->Open(clear);
  }
  // Clicks the OK button of the newest line, as the player does.
  void ClickOk() {
    // The last entry of indexList is the newest line. An ASSERT leaves just this helper when it
    // fails, so the calling test still runs on with its failure recorded.
    TalkEventIndex* line = talk->indexList.back();
    ASSERT_TRUE(line->okButton->gameObject()->activeInHierarchy());
    // The click goes straight to the button's receivers by method name, without any touch position
    // or hit test.
    for (const auto& s : line->okButton->sendObjects)
      s.sendObject->SendMessage(engine::MessageName(s.methodName), s.stringParam);
  }
  BlockManager* board = nullptr;
  TalkEvent* talk = nullptr;
  int finished = 0;
};

TEST_F(TalkEventTest, TheTableHoldsFiftyFiveTalksOfOneToThreeRowsALine) {
  const auto& table = TalkEvent::eventDatas;
  ASSERT_EQ(table.size(), 55u);
  // A talk is keyed by stage and by whether it follows the clear, so one stage may appear twice.
  // The insert reports false for a repeated key.
  std::set<std::pair<int, bool>> keys;
  for (const auto& e : table) {
    EXPECT_TRUE(keys.insert({e.stageNumber, e.clearEventFlag}).second) << e.stageNumber;
    ASSERT_EQ(e.faces.size(), e.talks.size()) << e.stageNumber;
    for (size_t i = 0; i < e.talks.size(); ++i) {
      const std::string& t = e.talks[i];
      // Rows are line breaks plus one: a text with one break has two rows.
      const auto rows = std::count(t.begin(), t.end(), '\n') + 1;
      EXPECT_TRUE(rows >= 1 && rows <= 3) << e.stageNumber << " line " << i;
      EXPECT_FALSE(t.empty());
      // A face is an index into faceSpriteNames, so it has to stay below that list's size.
      EXPECT_TRUE(e.faces[i] >= 0 && e.faces[i] < int(TalkEvent::faceSpriteNames.size()));
    }
  }
  // Spot checks of the faces the table gives.
  auto faces = [&](int stage, bool clear) {
    for (const auto& e : table)
      if (e.stageNumber == stage && e.clearEventFlag == clear) return e.faces;
    // A missing talk gives an empty list, which fails the comparisons below instead of passing
    // unseen.
    return std::vector<int>{};
  };
  EXPECT_EQ(faces(1, false), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(faces(100, true), (std::vector<int>{0, 2, 3, 2}));
  EXPECT_EQ(faces(480, false), (std::vector<int>{7, 0, 7, 2, 0}));
  EXPECT_EQ(faces(500, false).size(), 20u);
  EXPECT_EQ(faces(500, true), (std::vector<int>{0, 3, 2}));
  EXPECT_EQ(table[0].talks[0], "ここが噂の財宝が隠されている\nという南国列島か");
}

TEST_F(TalkEventTest, WithoutATalkTheFinishListRunsOnceAndTheBoardStaysOn) {
  struct Case {
    const char* name;
    WorldManager::Mode mode;
    int stage;
    bool clear;
  };
  const Case cases[] = {
      {"stage 101 after its clear", WorldManager::Mode::Normal, 101, true},
      {"a stage without a talk", WorldManager::Mode::Normal, 7, false},
      {"another world", WorldManager::Mode::Event1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finished = 0;
    // The finish list is empty after each run, as checked below, so every case needs a new entry
    // and a new count.
    talk->finishCallMethods = {[this] { ++finished; }};
    WorldManager::worldMode = c.mode;
    Open(c.stage, c.clear);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(talk->finishCallMethods.empty());
    EXPECT_TRUE(board->enabled());
    EXPECT_FALSE(talk->gameObject()->activeSelf());
    EXPECT_TRUE(talk->indexList.empty());
  }
}

TEST_F(TalkEventTest, LinesSlideInStackAndOnlyTheNewestTakesOk) {
  Open(1, false);
  EXPECT_FALSE(board->enabled());
  EXPECT_TRUE(talk->gameObject()->activeSelf());
  ASSERT_EQ(talk->indexList.size(), 1u);
  // Lines are placed relative to the original line's own position, so the expected places are
  // offsets from it.
  const engine::Vector3 home = talk->indexOriginal->transform().localPosition();
  TalkEventIndex* first = talk->indexList[0];
  EXPECT_EQ(first->faceSprite->spriteName(), "chara_user");
  // The slide starts 480 to the right and ends at the line's place.
  Step();
  // One frame into the slide the line must still be more than 1 unit to the right of its resting
  // x, home plus 80.
  EXPECT_GT(first->transform().localPosition().x, home.x + 80 + 1);
  StepSeconds(1.1f);
  EXPECT_EQ(first->transform().localPosition(), (home + engine::Vector3{80, 0, 0}));
  ClickOk();
  ASSERT_EQ(talk->indexList.size(), 2u);
  TalkEventIndex* second = talk->indexList[1];
  StepSeconds(1.1f);
  EXPECT_EQ(second->transform().localPosition(), (home + engine::Vector3{0, -120, 0}));
  EXPECT_EQ(second->faceSprite->spriteName(), "chara_normal_1");
  EXPECT_EQ(second->talkLabel->text(), "やいやい！\nてめえどこの海のもんだ！");
  EXPECT_FALSE(first->okButton->gameObject()->activeSelf());
  // Stage 1 has the faces 0, 1, 0 and so three lines. This click brings up the third, and the next
  // one ends the talk.
  ClickOk();
  EXPECT_EQ(finished, 0);
  ClickOk();  // after the last line
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(talk->indexList.empty());
  EXPECT_EQ(talk->currentIndex, -1);
  EXPECT_TRUE(board->enabled());
  EXPECT_FALSE(talk->gameObject()->activeSelf());
  // A second talk runs only what was added since.
  Open(20, true);
  EXPECT_EQ(talk->indexList.size(), 1u);
  talk->Next();
  // The counter left the list when the first talk finished, so the count stays at 1.
  EXPECT_EQ(finished, 1);
}

TEST_F(TalkEventTest, TheTwentyLineTalkScrollsFromTheFifthLine) {
  Open(500, false);
  // Open shows the first line and three calls add three more. Four lines fit without moving the
  // container.
  for (int i = 1; i < 4; ++i) talk->Next();
  Step(5);
  EXPECT_EQ(talk->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  talk->Next();  // the fifth line
  const float before = talk->transform().localPosition().y;
  Step();
  // Each physics step takes 0.3 of the way to 120.
  const float after = talk->transform().localPosition().y;
  EXPECT_GT(after, before);
  EXPECT_LT(after, 120);
  // Each step leaves 0.7 of the gap: from 0, the first reaches 36 and the second 61.2. After 27
  // steps less than 0.01 of the 120 is left.
  StepSeconds(1);
  EXPECT_NEAR(talk->transform().localPosition().y, 120, 0.01f);
  for (int i = 5; i < 20; ++i) talk->Next();
  StepSeconds(1);
  // Each line past the fourth scrolls by one line height: twenty lines give 20 - 4 = 16 heights of
  // 120, or 1920.
  EXPECT_NEAR(talk->transform().localPosition().y, 16 * 120, 0.01f);
  EXPECT_EQ(talk->indexList.size(), 20u);
}

}  // namespace
