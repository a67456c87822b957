/*
 * Queues touch, mouse, key and text events through InputDevice, runs frames with Step, and checks
 * what Input then reports to game code. An injected event shows only once a frame has run, so the
 * tests inject, step, and then read. PhaseLog is a component that records from inside Update, for
 * tests that care about the whole sequence of phases and not just the state after the last frame.
 * The later tests cover the event queue itself: Reset, Hold and fast-forward.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/due.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Input;
using engine::InputDevice;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Records the first touch's phase as game code sees it in Update.
class PhaseLog : public engine::Behaviour {
 public:
  // Grows only in frames with a touch, so it can be shorter than counts: the first test ends with
  // five phases and six counts.
  std::vector<TouchPhase> phases;
  std::vector<int> counts;
  void Update() override {
    // Pushed before the touch check, so that a frame without touches still leaves a 0.
    counts.push_back(Input::touchCount());
    if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
  }
};

class InputTest : public testkit::EngineTest {};

TEST_F(InputTest, InjectedTouchGoesThroughBeganStationaryMovedEnded) {
  // Made before the first Step, or its Update would miss the frame in which the touch begins.
  auto* rec = engine::GameObject::Create("rec")->AddComponent<PhaseLog>();
  InputDevice::TouchDown(3, {10, 20});
  Step();
  Step();
  InputDevice::TouchMove(3, {15, 18});
  Step();
  InputDevice::TouchMove(3, {15, 18});  // no change of place: stationary
  Step();
  InputDevice::TouchUp(3);
  Step();
  Step();
  EXPECT_EQ(rec->phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                     TouchPhase::Stationary, TouchPhase::Ended}));
  // The ended touch is still listed in the fifth frame; the count falls to 0 only in the sixth.
  EXPECT_EQ(rec->counts, (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

TEST_F(InputTest, TouchRecordsPositionDeltaAndFinger) {
  InputDevice::TouchDown(7, {10, 20});
  Step();
  InputDevice::TouchMove(7, {12, 20});
  InputDevice::TouchMove(7, {15, 25});  // two moves in one frame add up
  Step();
  engine::Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 7);
  EXPECT_EQ(t.position, (Vector2{15, 25}));
  // Measured from the place shown in the previous frame: 15 - 10 and 25 - 20. The stop at {12, 20}
  // was never shown in a frame and leaves no trace.
  EXPECT_EQ(t.deltaPosition, (Vector2{5, 5}));
  EXPECT_NEAR(t.deltaTime, engine::Engine::kFixedStep, 1e-6);
  EXPECT_EQ(Input::mousePosition(), (engine::Vector3{15, 25, 0}));  // the pointer follows
  // An index past the end gives a touch with finger 0, not the finger 7 that is down.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);                        // outside the list
}

TEST_F(InputTest, TapWithinOneFrameStillReportsBeganThenEnded) {
  InputDevice::TouchDown(0, {5, 5});
  InputDevice::TouchUp(0);
  InputDevice::TouchDown(0, {6, 6});  // a second tap waits its turn
  InputDevice::TouchUp(0);
  std::vector<TouchPhase> seen;
  // Four phases need four frames, since a finger shows one phase per frame; the fifth step lets
  // the last Ended touch leave the list.
  for (int i = 0; i < 5; ++i) {
    Step();
    if (Input::touchCount()) seen.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                           TouchPhase::Ended}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, CancelledFirstTouchLeavesTheSecondInOrder) {
  InputDevice::TouchDown(1, {1, 1});
  Step();
  InputDevice::TouchCancel(1);
  // Another finger does not have to wait: the cancel of finger 1 and the start of finger 2 show in
  // the same frame.
  InputDevice::TouchDown(2, {50, 50});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 2 has moved from index 1 to index 0, so only fingerId identifies a touch from one frame
  // to the next.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, MouseIsTheFirstTouchAndThePointer) {
  InputDevice::MouseMove({100, 200});
  Step();
  EXPECT_EQ(Input::touchCount(), 0);  // hovering is no touch
  EXPECT_EQ(Input::mousePosition(), (engine::Vector3{100, 200, 0}));
  // Pressed without a new move: the touch must begin where the pointer was hovering, at {100,
  // 200}.
  InputDevice::MouseButton(0, true);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
  InputDevice::MouseMove({110, 200});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  InputDevice::MouseButton(0, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // In the release frame the button already reads as up, while its touch is still listed, as
  // Ended.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The right button is only a button.
  InputDevice::MouseButton(1, true);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysGoDownHeldAndUpAndEscapeIsTheBackKey) {
  // One KeyPress spans two frames: down and held in the first, up in the second, so game code that
  // polls once a frame sees both edges.
  InputDevice::KeyPress(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  InputDevice::KeyDown(KeyCode::A);
  // No KeyUp was sent, so the key stays held, but its down edge belonged to the first of these
  // three frames.
  Step(3);
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  InputDevice::TypeText("ねこ");
  Step();
  EXPECT_EQ(Input::inputString(), "ねこ");
  Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, QuickSecondTapCountsTwo) {
  InputDevice::TouchDown(0, {10, 10});
  Step();
  InputDevice::TouchUp(0);
  Step(3);
  // Two units away from the first tap and a few frames after it, which is still near and soon
  // enough to count as a second tap.
  InputDevice::TouchDown(0, {12, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
  InputDevice::TouchUp(0);
  Step(60);  // a second later
  // At the same place as the tap before, so only the time that passed can bring the count back to
  // 1.
  InputDevice::TouchDown(0, {12, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, ResetDropsHeldTouchesAndQueuedEvents) {
  InputDevice::TouchDown(0, {1, 1});
  Step();
  // Left in the queue without a Step, while the touch above is already live: Reset has to drop
  // both kinds of state.
  InputDevice::KeyDown(KeyCode::Escape);
  engine::Engine::Reset();
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace

TEST_F(InputTest, HeldEventsWaitAndThenArriveInOrder) {
  auto* rec = engine::GameObject::Create("rec")->AddComponent<PhaseLog>();
  InputDevice::Hold(true);
  InputDevice::TouchDown(0, {5, 6});
  InputDevice::TouchUp(0);
  InputDevice::KeyPress(KeyCode::Escape);
  // Frames run during the hold, yet none of them takes an event from the queue.
  Step(5);
  EXPECT_TRUE(rec->phases.empty());
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  InputDevice::Hold(false);
  // In their order, each as a frame can show it: the touch begins, then
  // ends as the key goes down, then the key comes up.
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{5, 6}));
  // The key was queued behind the TouchUp, which waits for the next frame, and it must not
  // overtake it.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(rec->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

namespace {
// Something due 100 frames from now, as a wait would be.
struct DueLater : engine::DueSource {
  // Registered for exactly its own lifetime, so the object has to stay in scope for as long as the
  // steps should see it.
  DueLater() { engine::due::Add(this); }
  ~DueLater() override { engine::due::Remove(this); }
  // A constant, not a countdown: it is 100 frames from whichever frame asks.
  int FramesUntilDue() const override { return 100; }
};
}  // namespace

TEST_F(InputTest, UnderFastForwardQueuedEventsArriveInTheirOwnFrames) {
  auto* rec = engine::GameObject::Create("rec")->AddComponent<PhaseLog>();
  Step();  // a frame, so that the frame time is known
  DueLater later;
  engine::Time::fastForward = true;
  const int start = engine::Time::frameCount;
  InputDevice::TouchDown(0, {5, 6});
  InputDevice::TouchUp(0);
  InputDevice::KeyPress(KeyCode::Escape);
  // The frames of normal speed: the touch begins, then ends as the key goes
  // down, then the key comes up; nothing waits after that.
  Step();
  // Queued events keep fast-forward from jumping: the step advances one frame, not 100.
  EXPECT_EQ(engine::Time::frameCount, start + 1);
  EXPECT_EQ(Input::touchCount(), 1);
  Step();
  EXPECT_EQ(engine::Time::frameCount, start + 2);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_EQ(engine::Time::frameCount, start + 3);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Step();
  // The queue is empty now, so a single Step jumps to the due time: 3 + 100 = 103.
  EXPECT_EQ(engine::Time::frameCount, start + 103);
  EXPECT_EQ(rec->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, ResetEndsAHold) {
  InputDevice::Hold(true);
  engine::Engine::Reset();
  // Checked before any Step: the hold ends within Reset itself, not at the next frame.
  EXPECT_FALSE(InputDevice::held());
  InputDevice::TouchDown(0, {1, 1});
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
}
