/*
 * Drives TouchEventCamera with simulated touches and checks which objects hear which messages, and
 * in what order. A test places cameras and targets, feeds InputDevice and steps frames; the
 * receivers on the targets append to one shared list, which Take returns and empties. Input has to
 * be set before the frame that should see it. The cases cover the distance limit, empty space,
 * cancelled touches, several cameras, destroyed targets and widgets that block the touch.
 */
#include "framework/touch_event_camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::InputDevice;
using engine::Vector2;

// Shared by all receivers, which is what lets a test compare the order of messages across objects;
// SetUp empties it between tests.
std::vector<std::string> heard;  // "object:message", in order

struct Receiver : engine::Behaviour {
  void Note(const char* m) { heard.push_back(gameObject()->name() + ":" + m); }
  void Down() { Note("Down"); }
  void Stationary() { Note("Stationary"); }
  void Move() { Note("Move"); }
  void Up() { Note("Up"); }
  // Messages arrive by name, so these strings must match the ones TouchEventCamera sends. The
  // table is static and extends the one of Behaviour.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(), {engine::Method("TouchEventDown", &Receiver::Down),
                                  engine::Method("TouchEventStationary", &Receiver::Stationary),
                                  engine::Method("TouchEventMove", &Receiver::Move),
                                  engine::Method("TouchEventUp", &Receiver::Up)});
    return &table;
  }
};

// Screen 450 x 800; a camera of size 5 shows 80 pixels per unit, so the
// screen centre (225, 400) is the world origin and 5 % of the height is 40 px.
class TouchTest : public testkit::EngineTest {
 protected:
  static constexpr Vector2 kCentre{225, 400};
  // World (-2.56, 4.75) by the scale above, well outside a target at the origin.
  static constexpr Vector2 kEmpty{20, 780};

  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    // The pixel positions in the tests hold for this size alone; another height would change both
    // the scale and the 40 px limit.
    engine::Screen::SetResolution(450, 800);
  }
  TouchEventCamera* MakeCamera(const std::string& name, float x, bool managed = false) {
    auto* g = GameObject::Create(name);
    g->transform().set_position({x, 0, -10});
    g->AddComponent<engine::Camera>();
    auto* t = g->AddComponent<TouchEventCamera>();
    t->managed = managed;
    return t;
  }
  GameObject* MakeTarget(const std::string& name, float x, float y = 0) {
    auto* g = GameObject::Create(name);
    g->transform().set_position({x, y, 0});
    // Three units are 240 px, so a target at the origin covers x 105 to 345 and y 280 to 520 on
    // the screen.
    g->AddComponent<engine::BoxCollider>()->size = {3, 3, 1};
    g->AddComponent<Receiver>();
    return g;
  }
  void Frame() { Step(); }
  // Emptying the list here means that the next check sees just the messages sent since this one.
  std::vector<std::string> Take() {
    auto out = heard;
    heard.clear();
    return out;
  }
  using Heard = std::vector<std::string>;
};

TEST_F(TouchTest, HeldStillSendsDownThenStationaryEveryFrame) {
  MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  EXPECT_EQ(Take(), Heard{"Pet:Down"});
  // One touch held in place brings one message a frame, so three frames give three.
  Step(3);
  EXPECT_EQ(Take(), (Heard{"Pet:Stationary", "Pet:Stationary", "Pet:Stationary"}));
  InputDevice::TouchUp(0);
  Frame();
  EXPECT_EQ(Take(), Heard{"Pet:Up"});
}

TEST_F(TouchTest, StationaryUpToFivePercentThenMoveAndBack) {
  MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  Take();
  struct Case {
    Vector2 to;
    const char* expected;
  };
  // All these points lie on Pet, so the distance from the point of the down decides the result,
  // not the distance from the previous case. The last one shows that a Move does not stick: 10 px
  // from the start is Stationary again.
  const Case cases[] = {
      {{225, 440}, "Pet:Stationary"},                            // exactly 0.05 of the height
      {{225, 441}, "Pet:Move"},       {{249, 433}, "Pet:Move"},  // 24, 33: 40.8 px
      {{249, 432}, "Pet:Stationary"},                            // 24, 32: 40 px
      {{225, 410}, "Pet:Stationary"},                            // back within 5 %
  };
  for (const auto& c : cases) {
    InputDevice::TouchMove(0, c.to);
    Frame();
    EXPECT_EQ(Take(), Heard{c.expected}) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(TouchTest, NothingOverEmptySpaceAndNoUpThere) {
  MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  InputDevice::TouchMove(0, kEmpty);
  Frame();
  // The finger lifts where the ray hits nothing, so Pet never learns that the touch ended.
  InputDevice::TouchUp(0);
  Frame();
  EXPECT_EQ(Take(), Heard{"Pet:Down"});
  // A touch that begins on empty space sends no down either.
  InputDevice::TouchDown(0, kEmpty);
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TouchTest, SlideOntoTargetMeasuresFromEarlierDown) {
  MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  MakeTarget("Far", 0, -4);  // screen y -40 to 200
  InputDevice::TouchDown(0, kCentre);
  Frame();
  InputDevice::TouchUp(0);
  Frame();
  Take();
  // This touch begins on empty space, so the measuring point stays at (225, 400) from the first
  // one. The next two positions are 20 px and 250 px from it, 0.025 and 0.3125 of the height,
  // hence Stationary and then Move, though neither object got a down from this touch.
  InputDevice::TouchDown(0, kEmpty);
  Frame();
  InputDevice::TouchMove(0, {225, 420});  // 20 px from the earlier down point
  Frame();
  InputDevice::TouchMove(0, {225, 150});  // onto another object: far from that point
  Frame();
  EXPECT_EQ(Take(), (Heard{"Pet:Stationary", "Far:Move"}));
}

TEST_F(TouchTest, CancelledFirstTouchIsSkipped) {
  MakeCamera("Cam", 0);
  MakeTarget("Building", 0);
  InputDevice::TouchDown(0, kEmpty);
  Frame();
  // The next frame has finger 0 cancelled and finger 1 just begun; the camera must pass over the
  // first and judge the second.
  InputDevice::TouchCancel(0);
  InputDevice::TouchDown(1, kCentre);
  Frame();
  EXPECT_EQ(Take(), Heard{"Building:Down"});
}

TEST_F(TouchTest, AllTouchesCancelledIsWait) {
  TouchEventCamera* cam = MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  // The finger was still over Pet, yet a cancelled touch ends without an up message.
  InputDevice::TouchCancel(0);
  Frame();
  EXPECT_EQ(cam->event, TouchEventCamera::Event::Wait);
  EXPECT_EQ(Take(), Heard{"Pet:Down"});
}

TEST_F(TouchTest, OrderAcrossCameras) {
  // Unmanaged cameras in component order; managed ones in the manager's list order.
  MakeCamera("CamA", 0);
  // A hundred units apart, the cameras see one target each, and the same screen point maps to A
  // for one and to B for the other.
  MakeCamera("CamB", 100);
  MakeTarget("A", 0);
  MakeTarget("B", 100);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  EXPECT_EQ(Take(), (Heard{"A:Down", "B:Down"}));

  // Starts again from an empty engine, so the unmanaged cameras above cannot add messages to the
  // managed part.
  engine::Engine::Reset();
  heard.clear();
  TouchEventCamera* a = MakeCamera("CamA", 0, true);
  TouchEventCamera* b = MakeCamera("CamB", 100, true);
  MakeTarget("A", 0);
  MakeTarget("B", 100);
  auto* manager = GameObject::Create("Manager")->AddComponent<TouchEventCameraManager>();
  // B stands first although CamA was created first, so the expected order can come from the list
  // alone. The null entry checks that the manager skips empty references.
  manager->touchEventCameraList = {b, nullptr, a};
  InputDevice::TouchDown(0, kCentre);
  Frame();
  EXPECT_EQ(Take(), (Heard{"B:Down", "A:Down"}));
}

TEST_F(TouchTest, ManagedCameraWithoutManagerDoesNothing) {
  // The camera's own Update still runs, but it asks for unmanaged work and is turned away.
  MakeCamera("Cam", 0, true);
  MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TouchTest, DestroyedTargetGetsNothing) {
  MakeCamera("Cam", 0);
  GameObject* pet = MakeTarget("Pet", 0);
  InputDevice::TouchDown(0, kCentre);
  Frame();
  engine::Destroy(pet);
  Frame();  // destroyed at the end of this frame, after its stationary message
  // The finger stays down where Pet stood, and two more frames must add nothing.
  Step(2);
  EXPECT_EQ(Take(), (Heard{"Pet:Down", "Pet:Stationary"}));
}

}  // namespace

// A window's widget above a pet takes the touch; the pet hears nothing.
TEST_F(TouchTest, WidgetAboveTargetBlocksTheTouch) {
  MakeCamera("Cam", 0);
  MakeTarget("Pet", 0);
  auto* root = engine::ui::UiRoot::Create();
  auto* panel = engine::ui::AddChild<engine::ui::SpriteWidget>(root->gameObject(), "Window");
  // The window is centred over Pet and covers the touch point.
  panel->SetDimensions(200, 200);
  engine::ui::FitCollider(panel);
  Step();
  InputDevice::TouchDown(0, kCentre);
  // Covers the down and a held frame; with the up below, all three phases must be blocked.
  Step(2);
  InputDevice::TouchUp(0);
  Step();
  EXPECT_TRUE(Take().empty());

  // Beside the window the pet is reached as before.
  panel->transform().set_localPosition({0, 300, 0});
  Step();
  // The same screen point as before, so the window's new place is what lets the touch through.
  InputDevice::TouchDown(0, kCentre);
  Frame();
  EXPECT_EQ(Take(), Heard{"Pet:Down"});
}
