// A routine started from a frame slot before Update (here, a click in the UI
// events slot) waits for the next frame number like any other.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class ClickWaits : public Behaviour {
 public:
  int started = -1, resumed = -1;
  Routine WaitAFrame() {
    started = Time::frameCount;
    co_await NextFrame{};
    resumed = Time::frameCount;
  }
  void OnPress(bool down) {
    if (down) StartCoroutine(WaitAFrame());
  }
  const MethodTable* GetMethods() const override {
    static const MethodTable table(Behaviour::GetMethods(),
                                   {Method("OnPress", &ClickWaits::OnPress)});
    return &table;
  }
};

class SlotRoutineTest : public testkit::EngineTest {};

TEST_F(SlotRoutineTest, RoutineStartedByATouchResumesInTheNextFrame) {
  UiRoot* root = UiRoot::Create();  // 450 x 800 screen, centre (225, 400)
  auto* s = AddChild<SpriteWidget>(root->gameObject(), "Target");
  s->SetDimensions(100, 100);
  FitCollider(s);
  auto* w = s->gameObject()->AddComponent<ClickWaits>();
  Step();
  InputDevice::TouchDown(0, {225, 400});
  Step(3);
  ASSERT_GT(w->started, 0);
  EXPECT_EQ(w->resumed, w->started + 1);
}

}  // namespace
}  // namespace engine::ui
