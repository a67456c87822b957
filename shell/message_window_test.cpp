/*
 * Drives MessageWindow through opens, closes, slides, scaling and auto-close in simulated time,
 * and reads back which objects are active. The fixture puts the component on one object and the
 * window it shows on another, then adds a backdrop, an object hidden during tweens and the
 * manager's display filter. Finish calls reach a recorder by object and method name, so the tests
 * compare plain strings. Most checks come in pairs: one right after a request, one after enough
 * stepped time for the animation to end. The later tests cover the sample scene and the list of
 * live windows.
 */
#include "shell/message_window.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "shell/message_window_sample.h"
#include "shell/shell_fixture.h"

namespace {

// Counts the finish calls it receives; "Grow" adds one more "Ran" to the
// window's open list while that list is walked.
class FinishRecorder : public engine::Behaviour {
 public:
  // Kept in call order, since one test compares the whole vector and not only the counts.
  std::vector<std::string> calls;
  // Must be set before "Grow" is called, because Grow dereferences it without a check.
  MessageWindow* growInto = nullptr;
  void Ran(std::string text) { calls.push_back("Ran:" + text); }
  // The append can reallocate the vector that the window is walking at that moment, so the walk
  // must not hold iterators or references into it.
  void Grow() {
    calls.push_back("Grow");
    growInto->openFinishMethodList.emplace_back(gameObject(), "Ran", "added");
  }
  // Finish entries name their method by string, and this table links those strings to the members.
  // It starts from the base class's table, so inherited names stay reachable.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Ran", &FinishRecorder::Ran),
                                            engine::Method("Grow", &FinishRecorder::Grow)});
    return &table;
  }
};

// Opening and Closing are the spans in which a tween is still running; Enter produces them by
// returning before any time is stepped.
enum class State { Closed, Opening, Open, Closing };

class MessageWindowTest : public ShellTest {
 protected:
  // The window is switched off before the component receives it, so each test starts closed. Its
  // rest position is off the origin, so a slide that ended at zero instead of at the rest place
  // would fail.
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell([this](MainManager& m) {
      filter = engine::GameObject::Create("DisplayFillter");
      filter->SetActive(false);
      m.displayFillter = filter;
    });
    auto* listener = engine::GameObject::Create("Listener");
    recorder = listener->AddComponent<FinishRecorder>();
    windowObject = engine::GameObject::Create("Window");
    windowObject->transform().set_localPosition({10, 20, 0});
    windowObject->SetActive(false);
    auto* owner = engine::GameObject::Create("WindowOwner");
    w = owner->AddComponent<MessageWindow>();
    w->window = windowObject;
    backdrop = engine::GameObject::Create("Backdrop");
    backdrop->SetActive(false);
    w->fillter = backdrop;
    hidden = engine::GameObject::Create("Hidden");
    // The null entry makes the opens and closes of these tests pass over an empty reference as
    // well.
    w->tweenInvisibleObjects = {hidden, nullptr};
    // The third argument arrives as Ran's text, so the recorder stores "Ran:open" or "Ran:close".
    w->openFinishMethodList.emplace_back(listener, "Ran", "open");
    w->closeFinishMethodList.emplace_back(listener, "Ran", "close");
    Step();
  }

  // Matches whole entries: Runs("open") counts "Ran:open" and ignores "Ran:added".
  int Runs(const std::string& which) const {
    return int(std::count(recorder->calls.begin(), recorder->calls.end(), "Ran:" + which));
  }

  // Brings the window into `s` with the current kinds.
  void Enter(State s) {
    // Expects a closed window. Opening and Closing return with the tween just started, while Open
    // first steps one second, longer than the animation takes.
    if (s == State::Closed) return;
    w->Open();
    if (s == State::Opening) return;
    StepSeconds(1);
    if (s == State::Open) return;
    w->Close();
  }

  engine::GameObject* filter = nullptr;
  engine::GameObject* windowObject = nullptr;
  engine::GameObject* backdrop = nullptr;
  engine::GameObject* hidden = nullptr;
  MessageWindow* w = nullptr;
  FinishRecorder* recorder = nullptr;
};

// Each request in each state: what is on right after the request, and where
// the window ends once every animation has run out.
struct Case {
  MessageWindow::TweenType kind;
  State state;
  bool open;           // the request
  bool filterOnAfter;  // display filter right after the request
  bool activeAtEnd;
  // Counted from after Enter, so an open still under way at the request shows up here: a close
  // asked for while Opening gives 1 open run and 0 close runs.
  int openRuns, closeRuns;  // finish calls made after the request
};

// Requests made during a tween are remembered by openFlag but do not turn the tween round. The row
// Slide_Down, Opening, close ends with the window active and its open call made, although openFlag
// reads false.
TEST_F(MessageWindowTest, EachRequestInEachStateFollowsTheWindowAndItsTween) {
  using T = MessageWindow::TweenType;
  const Case cases[] = {
      {T::Slide_Down, State::Closed, true, true, true, 1, 0},
      {T::Slide_Down, State::Closed, false, false, false, 0, 0},
      {T::Slide_Down, State::Opening, true, true, true, 1, 0},  // filter still on from the open
      {T::Slide_Down, State::Opening, false, true, true, 1, 0},
      {T::Slide_Down, State::Open, true, false, true, 0, 0},
      {T::Slide_Down, State::Open, false, true, false, 0, 1},
      {T::Slide_Down, State::Closing, true, true, false, 0, 1},
      {T::Slide_Down, State::Closing, false, true, false, 0, 1},
      {T::None, State::Closed, true, false, true, 1, 0},
      {T::None, State::Closed, false, false, false, 0, 0},
      {T::None, State::Open, true, false, true, 0, 0},
      {T::None, State::Open, false, false, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << int(c.kind) << " state " << int(c.state) << " open " << c.open);
    // Set before Enter, which itself opens and closes the window with these kinds.
    w->openTweenType = w->closeTweenType = c.kind;
    Enter(c.state);
    // Drops the calls made on the way into the state. An open that has already finished is thus
    // not counted, so the rows starting from Open expect 0 open runs.
    recorder->calls.clear();
    w->openFlag(c.open);
    EXPECT_EQ(filter->activeSelf(), c.filterOnAfter);
    EXPECT_EQ(w->openFlag(), c.open) << "openFlag keeps the value asked for";
    StepSeconds(1);
    EXPECT_EQ(windowObject->activeSelf(), c.activeAtEnd);
    EXPECT_EQ(backdrop->activeSelf(), c.activeAtEnd);
    EXPECT_EQ(hidden->activeSelf(), c.activeAtEnd);
    EXPECT_EQ(Runs("open"), c.openRuns);
    EXPECT_EQ(Runs("close"), c.closeRuns);
    EXPECT_FALSE(filter->activeSelf()) << "off at the end of every change";
    EXPECT_EQ(w->openFlag(), c.open);
    // Back to closed for the next case.
    w->closeTweenType = T::None;
    // Closing with None needs no tween, and it works even where openFlag is already false but the
    // window is still shown. The assert then ends the test, since the following rows would start
    // from the wrong state.
    w->Close();
    StepSeconds(1);
    ASSERT_FALSE(windowObject->activeSelf());
  }
}

TEST_F(MessageWindowTest, ASlideMovesInLocalSpaceAndHidesObjectsOnlyWhileItRuns) {
  w->openTweenType = w->closeTweenType = MessageWindow::TweenType::Slide_Right;
  w->Open();
  EXPECT_FALSE(hidden->activeSelf());
  // The slide starts 480 to the right of the rest place: 10 + 480 = 490. It is read before any
  // time is stepped, so the window must be placed within Open itself.
  EXPECT_EQ(windowObject->transform().localPosition().x, 490.0f);
  // The tween is keyed to the window object, not to the object that holds the component.
  EXPECT_TRUE(engine::tween::IsRunning(windowObject));
  StepSeconds(1);
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_FLOAT_EQ(windowObject->transform().localPosition().x, 10.0f);
  w->Close();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(windowObject->transform().localPosition().x, 490.0f) << "leaves to the right";
  // A Scale open sets only the scale: the window shows where the slide left it.
  w->openTweenType = MessageWindow::TweenType::Scale;
  w->Open();
  EXPECT_FLOAT_EQ(windowObject->transform().localScale().x, 0.1f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(windowObject->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(windowObject->transform().localPosition().x, 490.0f);
}

TEST_F(MessageWindowTest, NoneRunsTheOpenListBeforeActivatingAndWalksAddedEntries) {
  // Starts as true, so the check below also fails if "Look" is never called.
  bool activeDuringCall = true;
  struct Probe : engine::Behaviour {
    bool* seen = nullptr;
    engine::GameObject* watched = nullptr;
    void Look() { *seen = watched->activeSelf(); }
    const engine::MethodTable* GetMethods() const override {
      static const engine::MethodTable table(Behaviour::GetMethods(),
                                             {engine::Method("Look", &Probe::Look)});
      return &table;
    }
  };
  auto* probe = recorder->gameObject()->AddComponent<Probe>();
  probe->seen = &activeDuringCall;
  probe->watched = windowObject;
  recorder->growInto = w;
  // Replaces the fixture's "open" entry. Both methods are looked up on the same object, though
  // they belong to two different components.
  w->openFinishMethodList = {{recorder->gameObject(), "Look"}, {recorder->gameObject(), "Grow"}};
  w->Open();
  EXPECT_FALSE(activeDuringCall) << "the open list runs before the window is shown";
  // Grow runs second and appends a third entry, and the same walk goes on to reach it. Look leaves
  // no trace in this vector.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Grow", "Ran:added"}));
  EXPECT_EQ(w->openFinishMethodList.size(), 3u) << "kept without the clear flag";
  w->Close();
  // The second open runs the three kept entries, and Grow appends once more on the way. The list
  // must still end up empty, so clearing has to follow the walk.
  w->finishMethodClearFlag = true;
  w->Open();
  EXPECT_TRUE(w->openFinishMethodList.empty());
}

// Of the 2.5 s, 2.0 pass before the pause and none during it. Another 0.4 makes 2.4, still open,
// and the last 0.2 makes 2.6, past the limit.
TEST_F(MessageWindowTest, AutoCloseCountsActiveFramesOnlyAndEachOpenRearmsIt) {
  w->autoCloseTime = 2.5f;
  w->Open();
  StepSeconds(2.0f);
  // Switches off the component's object. The window is a separate object and stays active, as the
  // check after the pause confirms.
  w->gameObject()->SetActive(false);  // the countdown pauses
  StepSeconds(2.0f);
  w->gameObject()->SetActive(true);
  EXPECT_TRUE(windowObject->activeSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(windowObject->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(windowObject->activeSelf());
  w->Open();
  StepSeconds(2.4f);
  EXPECT_TRUE(windowObject->activeSelf()) << "re-armed by the open";
  w->autoCloseTime = 0;
  // The time is changed first, so the fresh open arms with 0.
  w->Close();
  w->Open();
  StepSeconds(10);
  EXPECT_TRUE(windowObject->activeSelf()) << "0 never closes";
}

TEST_F(MessageWindowTest, ReadsItsOwnObjectBeforeTheWindowIsSetAndStopsTheCameraOnlyWhenShown) {
  auto* shown = engine::GameObject::Create("Shown");
  auto* plain = shown->AddComponent<MessageWindow>();
  EXPECT_TRUE(plain->openFlag()) << "its own object is active";
  EXPECT_TRUE(plain->StopsCamera());
  EXPECT_FALSE(w->openFlag()) << "a window set in the scene data reads false until asked";
  EXPECT_FALSE(w->StopsCamera());
  w->Open();
  EXPECT_TRUE(w->StopsCamera());
  // Disabling the component is enough to release the camera, even though the window object is
  // still active.
  w->set_enabled(false);
  EXPECT_FALSE(w->StopsCamera());
}

TEST_F(MessageWindowTest, TheAccountWindowsDriveItThroughTheShellWindowInterface) {
  ShellWindow* shellWindow = w;
  EXPECT_FALSE(shellWindow->IsOpen());
  shellWindow->Open();
  // Read before any time passes: the interface reports the request and does not wait for the
  // tween.
  EXPECT_TRUE(shellWindow->IsOpen()) << "the value asked for, while the animation runs";
  StepSeconds(1);
  EXPECT_TRUE(windowObject->activeSelf());
  shellWindow->Close();
  EXPECT_FALSE(shellWindow->IsOpen());
  StepSeconds(1);
  EXPECT_FALSE(windowObject->activeSelf());

  auto* shown = engine::GameObject::Create("Shown");
  EXPECT_TRUE(static_cast<ShellWindow*>(shown->AddComponent<MessageWindow>())->IsOpen())
      << "without a window set, its own object's state";
}

TEST_F(MessageWindowTest, AWindowWithoutTheManagerSkipsTheDisplayFilter) {
  manager->gameObject()->SetActive(false);
  engine::Destroy(manager->gameObject());
  Step();
  ASSERT_EQ(MainManager::instance(), nullptr);
  // An animated kind is needed here, since the table above shows that None leaves the filter off
  // even with a manager present.
  w->openTweenType = MessageWindow::TweenType::Scale;
  w->Open();
  StepSeconds(1);
  EXPECT_TRUE(windowObject->activeSelf());
  EXPECT_EQ(Runs("open"), 1);
}

}  // namespace

namespace {

TEST_F(MessageWindowTest, TheSampleSceneOpensItsWindowAndItsOkButtonClosesIt) {
  RegisterMessageWindowSample();
  engine::Scenes::LoadScene(kMessageWindowSampleName);
  StepSeconds(1);
  engine::GameObject* body = engine::GameObject::Find("Window");
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->activeInHierarchy());
  EXPECT_EQ(engine::GameObject::Find("Count")->GetComponent<engine::ui::Label>()->text(), "3");
  // Sends the click as a message by name, so the button's own handler chain is exercised without
  // pointer input.
  engine::GameObject::Find("OK")->SendMessage("OnClick");
  StepSeconds(1);
  EXPECT_FALSE(body->activeSelf());
}

}  // namespace

namespace {

TEST_F(MessageWindowTest, TheRegistryHoldsEveryLiveWindowInactiveOnesTooAndDropsDestroyedOnes) {
  auto* sleeping = engine::GameObject::Create("Sleeping");
  sleeping->SetActive(false);
  // The component joins an object that is already inactive, so being listed cannot depend on the
  // object being active.
  MessageWindow* inactive = sleeping->AddComponent<MessageWindow>();
  auto* gone = engine::GameObject::Create("Gone")->AddComponent<MessageWindow>();
  MessageWindow* copy = engine::Instantiate(w, nullptr);
  std::vector<engine::Ref<MessageWindow>> all;
  MessageWindow::CollectAll(all);
  // Compares addresses and does not dereference `x`, which allows it to be asked about a window
  // that has been destroyed.
  auto holds = [&](const MessageWindow* x) {
    return std::any_of(all.begin(), all.end(), [&](const auto& r) { return r.get() == x; });
  };
  EXPECT_TRUE(holds(w));
  EXPECT_TRUE(holds(inactive));
  EXPECT_TRUE(holds(gone));
  EXPECT_TRUE(holds(copy)) << "a clone joins";
  engine::Destroy(gone->gameObject());
  // The frame step lies between the destroy request and the new collection, so the removal has
  // been carried out by then.
  Step();
  MessageWindow::CollectAll(all);
  EXPECT_FALSE(holds(gone));
  EXPECT_TRUE(holds(w));
}

}  // namespace
