// The result window opens over two frames; its panel ignores requests
// during a tween and runs its finish action once.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "play/result_window.h"
#include "play/score.h"
#include "testing/engine_fixture.h"

namespace {

// Counts the completion messages it receives.
class Receiver : public engine::Behaviour {
 public:
  int opened = 0, closed = 0;
  void Opened() { ++opened; }
  void Closed() { ++closed; }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Opened", &Receiver::Opened), engine::Method("Closed", &Receiver::Closed)});
    return &table;
  }
};

// Wires a result window, its panel, one hidden object and one message receiver by hand, without a
// stage, so that each test controls the score and the panel directly.
class ResultWindowTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::CreationBatch batch;
    result = engine::GameObject::Create("ResultWindow")->AddComponent<ResultWindow>();
    filter = engine::GameObject::Create("Filter");
    result->Filter = filter;
    engine::GameObject* panel = engine::GameObject::Create("Window");
    panel->transform().SetParent(&result->transform());
    window = panel->AddComponent<Window>();
    // Set here so that the 0.4 s waits below outlast the tween whatever the default is.
    window->openCloseTime = 0.25f;
    hidden = engine::GameObject::Create("Buttons");
    window->tweenInvisibleObjects.push_back(hidden);
    receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    // These strings must match the names in the receiver's method table.
    window->completeMessages.push_back({receiver->gameObject(), "Opened", "Closed"});
    result->window = window;
    score = engine::GameObject::Create("Score")->AddComponent<Score>();
    result->score = score;
  }
  float ScaleY() const { return window->transform().localScale().y; }

  ResultWindow* result = nullptr;
  Window* window = nullptr;
  engine::GameObject* filter = nullptr;
  engine::GameObject* hidden = nullptr;
  Receiver* receiver = nullptr;
  Score* score = nullptr;
};

TEST_F(ResultWindowTest, InitHidesEverythingAndCollapsesThePanel) {
  result->InitOpenAnimation();
  EXPECT_FALSE(result->gameObject()->activeSelf());
  EXPECT_FALSE(filter->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  // Exactly 0, the value Init sets, not the tiny height at which a closing tween ends.
  EXPECT_EQ(ScaleY(), 0);
}

TEST_F(ResultWindowTest, OpenFillsTheScoreOnTheNextFrameAndUnfoldsOnce) {
  result->InitOpenAnimation();
  int finishes = 0;
  window->openFinish = [&] { ++finishes; };
  score->currentValue = 4200;
  // A slowed clock, to show that Open puts the scale back to 1.
  engine::Time::timeScale = 0.5f;
  result->Open();
  result->Open();  // a second request in the same frame
  EXPECT_TRUE(result->gameObject()->activeSelf());
  EXPECT_TRUE(filter->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1);
  // Open has only marked the window; the panel's own flag changes with the next frame.
  EXPECT_FALSE(window->openFlag);
  Step();
  EXPECT_TRUE(window->openFlag);
  // One frame into the unfolding the object is still hidden; it appears when the tween ends.
  EXPECT_FALSE(hidden->activeSelf());
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
  EXPECT_TRUE(hidden->activeSelf());
  // One finish and one message for two requests: the second was dropped, not queued.
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(receiver->opened, 1);
  EXPECT_TRUE(window->tweenFinish);
}

TEST_F(ResultWindowTest, ThePanelIgnoresRequestsWhileTweeningOrInTheWrongState) {
  window->Init();
  // Without an earlier Open, openFlag is false and Close returns early. tweenFinish staying true
  // shows that no tween was started.
  window->Close();  // collapsed: ignored
  EXPECT_FALSE(window->openFlag);
  EXPECT_TRUE(window->tweenFinish);
  window->Open();
  StepSeconds(0.4f);
  window->Close();
  Step();
  EXPECT_FALSE(hidden->activeSelf());  // hidden at once
  window->Open();                      // while closing: ignored
  StepSeconds(0.4f);
  EXPECT_FALSE(window->openFlag);
  // Not compared with 0, because the closing tween stops at a height of 0.00001.
  EXPECT_LT(ScaleY(), 0.001f);
  EXPECT_EQ(receiver->closed, 1);
  // Still 1: the Open refused during the fold is not made up for afterwards.
  EXPECT_EQ(receiver->opened, 1);
}

// The action is read when the tween ends, not when Open is called, so replacing it midway takes
// effect and the former one is lost.
TEST_F(ResultWindowTest, OnlyTheLastAssignedFinishRuns) {
  window->Init();
  int first = 0, last = 0;
  window->openFinish = [&] { ++first; };
  window->Open();
  window->openFinish = [&] { ++last; };
  StepSeconds(0.4f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
}

}  // namespace
