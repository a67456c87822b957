// Touches reaching widgets through the UI camera.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

// Logs the widget messages its object receives.
class EventLog : public Behaviour {
 public:
  // Messages in order of arrival. Tests compare the whole list where order matters, and back() or
  // a count where only the outcome does; back() needs at least one entry.
  std::vector<std::string> seen;
  void OnClick() { seen.push_back("click"); }
  void OnPress(bool down) { seen.push_back(down ? "press" : "release"); }
  void OnDrag() {
    // currentTouch() is dereferenced, so this handler may run only while the UI camera is
    // delivering a touch. The cast drops the fraction, so a delta of 30.0 logs as "drag 30";
    // vertical movement is not logged.
    seen.push_back("drag " + std::to_string(int(UiCamera::currentTouch()->delta.x)));
  }
  void OnDragOut() { seen.push_back("out"); }
  void OnHover(bool over) { seen.push_back(over ? "hover" : "unhover"); }
  void OnSelect(bool on) { seen.push_back(on ? "select" : "deselect"); }
  void TouchEventDown() { seen.push_back("world down"); }
  // Handlers are called by name, so a new one has to be listed here as well as declared. The table
  // is built on the first call, chains to the base class's table and is shared by every log.
  const MethodTable* GetMethods() const override {
    static const MethodTable table(
        Behaviour::GetMethods(),
        {Method("OnClick", &EventLog::OnClick), Method("OnPress", &EventLog::OnPress),
         Method("OnDrag", &EventLog::OnDrag), Method("OnDragOut", &EventLog::OnDragOut),
         Method("OnHover", &EventLog::OnHover), Method("OnSelect", &EventLog::OnSelect),
         Method("TouchEventDown", &EventLog::TouchEventDown)});
    return &table;
  }
};

// The town side: a camera that sends "TouchEventDown" to what its ray hits,
// leaving alone touches the widgets took.
class WorldTouches : public Behaviour {
 public:
  void Update() override {
    for (const Touch& t : Input::touches()) {
      // Only the frame in which a finger lands counts, so a held finger sends one message. The UI
      // check goes by finger id, which ties the decision to this touch and not to others that are
      // down.
      if (t.phase != TouchPhase::Began || UiCamera::IsTouchOverUi(t.fingerId)) continue;
      // The camera is looked up on this same object and dereferenced, so this behaviour has to be
      // added to an object that carries a Camera.
      auto hit = Physics2D::GetRayIntersection(GetComponent<Camera>()->ScreenPointToRay(t.position),
                                               Physics2D::kInfinity, kWorldCullingMask);
      if (hit) hit.collider->gameObject()->SendMessage("TouchEventDown");
    }
  }
};

// The usual cycle of a test: build the widgets, Step() so they start, feed InputDevice, Step()
// again so a frame sees the input, then read the logs. Positions are given in units from the
// screen's centre throughout.
class EventsTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = UiRoot::Create();  // 450 x 800 screen, one unit a pixel, centre (225, 400)
  }
  // A widget with a collider and a log at (x, y) units from the centre.
  EventLog* Target(GameObject* parent, const std::string& name, float x, float y, int w, int h,
                   int depth = 0) {
    // The size is set before FitCollider() so that the collider matches w by h. Where targets
    // overlap, the one with the higher depth is meant to take the touch.
    auto* s = AddChild<SpriteWidget>(parent, name);
    s->SetDimensions(w, h);
    s->depth = depth;
    s->transform().set_localPosition({x, y, 0});
    FitCollider(s);
    return s->gameObject()->AddComponent<EventLog>();
  }
  // From centre units to screen pixels, y upwards: Screen(-50, 0) is (175, 400).
  static Vector2 Screen(float x, float y) { return {225 + x, 400 + y}; }
  // Down and up get a frame each, so the press is handled before the release arrives. It uses
  // finger 0, which must not already be down.
  void Tap(Vector2 p) {
    InputDevice::TouchDown(0, p);
    Step();
    InputDevice::TouchUp(0);
    Step();
  }
  UiRoot* root = nullptr;
};

TEST_F(EventsTest, AClickOnAButtonAboveATownColliderReachesTheButtonOnly) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->transform().set_localPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->cullingMask = kWorldCullingMask;
  camObject->AddComponent<WorldTouches>();
  GameObject* house = GameObject::Create("House");
  // The house stays at its default position in front of the camera, large enough on screen to lie
  // under both taps below. Only the button decides which of them reaches it.
  house->AddComponent<BoxCollider2D>()->size = {4, 4};
  auto* houseLog = house->AddComponent<EventLog>();

  EventLog* log = Target(root->gameObject(), "Button", 0, 0, 200, 80);
  auto* button = log->gameObject()->AddComponent<Button>();
  int clicks = 0;
  // The callback holds a reference to the local counter, so frames that may call it have to run
  // before the test returns.
  button->onClick.push_back(Callback([&] { ++clicks; }));
  Step();
  Tap(Screen(10, 10));
  EXPECT_EQ(clicks, 1);
  // Selection comes with the press, not with the click, and the click follows the release. The
  // exact comparison also shows that a still finger sends no drag.
  EXPECT_EQ(log->seen, (std::vector<std::string>{"press", "select", "release", "click"}));
  EXPECT_TRUE(houseLog->seen.empty());

  Tap(Screen(0, 150));  // beside the button: the town gets it
  EXPECT_EQ(houseLog->seen, std::vector<std::string>{"world down"});
  EXPECT_EQ(clicks, 1);
  // The second tap is above the button's top edge at y = 40. Touching no widget still takes the
  // selection away.
  EXPECT_EQ(log->seen.back(), "deselect");
}

TEST_F(EventsTest, TheTopWidgetTakesTheTouchAndDisabledButtonsIgnoreIt) {
  EventLog* back = Target(root->gameObject(), "Back", 0, 0, 400, 400, 0);
  // Both targets are centred, so the tap at (0, 0) is inside both colliders and depth 5 against 0
  // settles it.
  EventLog* front = Target(root->gameObject(), "Front", 0, 0, 100, 100, 5);
  Step();
  Tap(Screen(0, 0));
  EXPECT_EQ(front->seen.back(), "click");
  EXPECT_TRUE(back->seen.empty());

  auto* button = front->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.push_back(Callback([&] { ++clicks; }));
  Step();
  button->set_isEnabled(false);
  // No Step() comes between: the state and the colour change inside set_isEnabled() itself.
  EXPECT_EQ(button->state(), Button::State::Disabled);
  EXPECT_EQ(front->GetComponent<SpriteWidget>()->color, button->disabledColor);
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(back->seen.back(), "click");  // the collider is off: the touch falls through
  button->set_isEnabled(true);
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, AThreeDBoxColliderTakesTouchesAndServesAsTheButtonsCollider) {
  EventLog* back = Target(root->gameObject(), "Back", 0, 0, 400, 400, 0);
  auto* label = AddChild<Label>(root->gameObject(), "Caption");
  label->depth = 5;
  auto* box = label->gameObject()->AddComponent<BoxCollider>();
  // With the centre below, the box spans x from -120 to 0 and y from 0 to 30. The tap at (-100,
  // 20) is inside; the one at (20, 20) is past the right edge.
  box->size = {120, 30, 1};
  box->center = {-60, 15, 0};  // fitted to a bottom-right pivot
  auto* log = label->gameObject()->AddComponent<EventLog>();
  auto* button = label->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.push_back(Callback([&] { ++clicks; }));
  Step();
  EXPECT_EQ(label->GetComponent<BoxCollider2D>(), nullptr);  // none fitted beside it

  Tap(Screen(-100, 20));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log->seen.back(), "click");
  EXPECT_TRUE(back->seen.empty());
  Tap(Screen(20, 20));  // outside the box: the widget behind
  EXPECT_EQ(back->seen.back(), "click");

  // The button switches off the 3D box it adopted, at once and without a frame in between.
  button->set_isEnabled(false);
  EXPECT_FALSE(box->enabled());
  Tap(Screen(-100, 20));
  EXPECT_EQ(clicks, 1);
  // One click from the tap beside the box, one from the tap on the disabled button.
  EXPECT_EQ(std::count(back->seen.begin(), back->seen.end(), "click"), 2);  // fell through
}

TEST_F(EventsTest, PressColoursAndDraggingOutCancelsTheClick) {
  EventLog* log = Target(root->gameObject(), "Button", 0, 0, 100, 100);
  auto* button = log->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.push_back(Callback([&] { ++clicks; }));
  Step();
  auto* sprite = log->GetComponent<SpriteWidget>();
  InputDevice::TouchDown(0, Screen(0, 0));
  Step();
  EXPECT_EQ(sprite->color, button->pressed);
  // The button reaches from -50 to 50, so this move is a drag that stays on it; the next one
  // leaves it.
  InputDevice::TouchMove(0, Screen(30, 0));
  Step();
  InputDevice::TouchMove(0, Screen(200, 0));
  Step();
  // The colour returns as soon as the finger leaves, while it is still down.
  EXPECT_EQ(sprite->color, button->defaultColor());
  InputDevice::TouchUp(0);
  Step();
  EXPECT_EQ(clicks, 0);
  // Leaving is reported before the drag that caused it, and that drag's delta is 200 - 30 = 170.
  // The pressed object keeps getting drags and the release after the finger has left, but no
  // click.
  EXPECT_EQ(log->seen,
            (std::vector<std::string>{"press", "select", "drag 30", "out", "drag 170", "release"}));
}

TEST_F(EventsTest, HoverFollowsTheMouseWithoutAButton) {
  EventLog* log = Target(root->gameObject(), "Item", 0, 0, 100, 100);
  InputDevice::MouseMove(Screen(0, 0));
  Step();
  // Well past the item's edge at x = 50, with nothing else there to hover, so the hovered object
  // becomes null.
  InputDevice::MouseMove(Screen(300, 0));
  Step();
  EXPECT_EQ(log->seen, (std::vector<std::string>{"hover", "unhover"}));
  EXPECT_EQ(UiCamera::hoveredObject(), nullptr);
}

TEST_F(EventsTest, DraggingARowScrollsItsListAndIsNoClick) {
  GameObject* go = CreateChild(root->gameObject(), "List");
  auto* panel = go->AddComponent<Panel>();
  panel->clipping = Clipping::Clip;
  panel->clipSize = {300, 200};
  auto* view = go->AddComponent<ScrollView>();
  std::vector<EventLog*> rows;
  // Row centres run 75, 25, -25 and so on down to -375, with 5 units between rows. That is far
  // taller than the 200 unit clip, so there is something to scroll.
  for (int i = 0; i < 10; ++i) rows.push_back(Target(go, "Row", 0, 75 - 50 * i, 280, 45));
  Step();
  InputDevice::TouchDown(0, Screen(0, 75));
  Step();
  // Four moves of 20 units take the finger 80 units up.
  for (int i = 1; i <= 4; ++i) {
    InputDevice::TouchMove(0, Screen(0, 75 + 20 * i));
    Step();
  }
  InputDevice::TouchUp(0);
  Step();
  // A loose bound on purpose of the 80 units travelled: the list has to follow the finger, not
  // match it exactly.
  EXPECT_GT(view->transform().localPosition().y, 50);
  EXPECT_EQ(std::count(rows[0]->seen.begin(), rows[0]->seen.end(), "click"), 0);
  // A tap without moving still clicks the row under the finger.
  Step(120);
  Tap(Screen(0, 0));
  // Which row is under the centre depends on where the list came to rest, so clicks are summed
  // over all rows. Resting at 80, it would be row 3, centred at 75 - 150 + 80 = 5. The earlier
  // drag must not have left a click on any row either.
  int clicked = 0;
  for (EventLog* r : rows) clicked += int(std::count(r->seen.begin(), r->seen.end(), "click"));
  EXPECT_EQ(clicked, 1);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(EventsTest, TogglesFlipAndRadioGroupsKeepOneOn) {
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // Centres at -120, 0 and 120 with a width of 100 leave gaps of 20, so a tap meets one option
    // only.
    EventLog* log = Target(root->gameObject(), "Option", -120 + 120.0f * i, 0, 100, 100);
    auto* t = log->gameObject()->AddComponent<Toggle>();
    t->group = 1;
    // Set before the first Step(), as the starting state is read when the toggle starts.
    t->startsActive = i == 0;
    t->activeSprite = AddChild<SpriteWidget>(log->gameObject(), "Check");
    toggles.push_back(t);
  }
  int changes = 0;
  // Attached before the toggles start, so the count of 2 further down also shows that taking the
  // starting state does not call onChange.
  for (Toggle* t : toggles) t->onChange.push_back(Callback([&] { ++changes; }));
  Step();
  EXPECT_EQ(Toggle::GetActiveToggle(1), toggles[0]);
  Tap(Screen(120, 0));
  EXPECT_EQ(Toggle::GetActiveToggle(1), toggles[2]);
  EXPECT_FALSE(toggles[0]->value());
  EXPECT_EQ(toggles[0]->activeSprite->alpha(), 0.0f);
  EXPECT_EQ(toggles[2]->activeSprite->alpha(), 1.0f);
  EXPECT_EQ(changes, 2);  // one off, one on
  Tap(Screen(120, 0));    // the one that is on stays on
  EXPECT_TRUE(toggles[2]->value());
  EXPECT_EQ(changes, 2);

  // No group is set here, so unlike the options above a second tap may turn it off.
  EventLog* single = Target(root->gameObject(), "Sound", 0, 200, 100, 100);
  auto* sound = single->gameObject()->AddComponent<Toggle>();
  Step();
  Tap(Screen(0, 200));
  EXPECT_TRUE(sound->value());
  Tap(Screen(0, 200));
  EXPECT_FALSE(sound->value());
}

TEST_F(EventsTest, SliderTakesItsValueFromTheFingerInSteps) {
  // Made without FitCollider(), unlike the other targets: the touch below can only arrive if the
  // slider sees to a collider itself.
  auto* track = AddChild<SpriteWidget>(root->gameObject(), "Slider");
  track->SetDimensions(200, 20);
  auto* slider = track->gameObject()->AddComponent<Slider>();
  auto* fill = AddChild<SpriteWidget>(track->gameObject(), "Fill");
  fill->type = SpriteWidget::Type::Filled;
  slider->foregroundWidget = fill;
  GameObject* thumb = CreateChild(track->gameObject(), "Thumb");
  slider->thumb = thumb;
  // Outside the slider's range of 0 to 1, so a callback that never ran cannot pass for a value.
  float seen = -1;
  // Slider::current names the slider whose callback is running; read it inside the callback only.
  slider->onChange.push_back(Callback([&] { seen = Slider::current->value(); }));
  Step();
  InputDevice::TouchDown(0, Screen(-50, 0));  // a quarter along the track
  Step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  EXPECT_NEAR(fill->fillAmount, 0.25f, 1e-3f);
  EXPECT_NEAR(thumb->transform().localPosition().x, -50, 1e-3f);
  EXPECT_NEAR(seen, 0.25f, 1e-3f);
  // Unclamped this would be (300 + 100) / 200 = 2; the value stops at 1. The finger keeps control
  // of the slider beyond the track's end.
  InputDevice::TouchMove(0, Screen(300, 0));  // dragged past the end
  Step();
  EXPECT_EQ(slider->value(), 1.0f);
  InputDevice::TouchUp(0);
  Step();
  // Five steps are the values 0, 0.25, 0.5, 0.75 and 1. Setting 0.3 gives 0.3 * 4 = 1.2, which
  // rounds to step 1, or 0.25.
  slider->numberOfSteps = 5;
  slider->set_value(0.3f);
  EXPECT_EQ(slider->value(), 0.25f);
}

TEST_F(EventsTest, TextInputTypesUpToItsLimitAndSubmits) {
  EventLog* log = Target(root->gameObject(), "Name", 0, 0, 300, 60);
  auto* input = log->gameObject()->AddComponent<TextInput>();
  auto* label = AddChild<Label>(log->gameObject(), "Text");
  input->label = label;
  input->defaultText = "名前を入力";
  input->characterLimit = 4;
  std::vector<std::string> changes;
  std::string submitted;
  input->onChange.push_back(Callback([&] { changes.push_back(TextInput::current->value()); }));
  input->onSubmit.push_back(Callback([&] { submitted = TextInput::current->value(); }));
  Step();
  EXPECT_EQ(label->text(), "名前を入力");
  Tap(Screen(0, 0));
  EXPECT_TRUE(input->isSelected());
  InputDevice::TypeText("ab");
  Step();
  // "abc" is three units of four, and the emoji would make five. Typing stops there, so the "d" is
  // dropped too although it would fit alone.
  InputDevice::TypeText("c😀d");  // the emoji takes two units: only "c" fits
  Step();
  EXPECT_EQ(input->value(), "abc");
  InputDevice::KeyPress(KeyCode::Backspace);
  Step(2);
  EXPECT_EQ(input->value(), "ab");
  // Two units are left after the backspace, so only "[F" is taken. Brackets count as ordinary
  // characters.
  InputDevice::TypeText("[FF0000]");
  Step();
  EXPECT_EQ(input->value(), "ab[F");
  EXPECT_FALSE(label->supportEncoding);  // the player's text is shown as typed
  InputDevice::KeyPress(KeyCode::Return);
  Step(2);
  EXPECT_EQ(submitted, "ab[F");
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(label->text(), "ab[F");
  // One entry per frame that changed the value, not per character: "ab" came in as one. The second
  // "ab" is the backspace, and submitting adds nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab", "ab[F"}));
  // The second emoji would reach four units, so the cut falls before it; the "x" behind it is not
  // pulled forward.
  EXPECT_EQ(LimitUtf16("😀😀x", 3), "😀");
  // The literal is split because "a" and "b" are hex digits and would otherwise be read as part of
  // the \x9F escape.
  EXPECT_EQ(LimitUtf16("\xF0\x9F"
                       "ab",
                       2),
            "\xF0\x9F"
            "a");  // a cut sequence is one unit
}

TEST_F(EventsTest, DigitsOnlyTextInputRefusesOtherCharacters) {
  EventLog* log = Target(root->gameObject(), "Budget", 0, 0, 300, 60);
  auto* input = log->gameObject()->AddComponent<TextInput>();
  input->label = AddChild<Label>(log->gameObject(), "Text");
  input->digitsOnly = true;
  input->characterLimit = 3;
  Step();
  Tap(Screen(0, 0));
  InputDevice::TypeText("1a-2.");
  Step();
  EXPECT_EQ(input->value(), "12");
  InputDevice::TypeText("五 ３9");  // wide digits are not digits; the limit holds
  Step();
  EXPECT_EQ(input->value(), "129");
  // Values set from code pass the same digit filter as typed ones; the minus and the "e" are
  // dropped. With digitsOnly off the minus stays.
  input->set_value("-4e5");
  EXPECT_EQ(input->value(), "45");
  input->digitsOnly = false;
  input->set_value("-4");
  EXPECT_EQ(input->value(), "-4");
}

TEST_F(EventsTest, PopupListOpensAboveEverythingAndChoosesAnItem) {
  EventLog* log = Target(root->gameObject(), "Popup", 0, 100, 200, 40, 60);
  auto* popup = log->gameObject()->AddComponent<PopupList>();
  popup->items = {"Japanese", "English", "Chinese", "Taiwan"};
  popup->itemHeight = 40;
  auto* caption = AddChild<Label>(log->gameObject(), "Caption");
  popup->textLabel = caption;
  // Covers -200 to 200 both ways, so it lies under the popup and its open list; depth 50 against
  // 60 keeps it behind.
  EventLog* behind = Target(root->gameObject(), "Behind", 0, 0, 400, 400, 50);
  std::string chosen;
  popup->onChange.push_back(Callback([&] { chosen = PopupList::current->value(); }));
  Step();
  // With no choice made yet, the first item is the value and the caption shows it.
  EXPECT_EQ(caption->text(), "Japanese");
  Tap(Screen(0, 100));
  EXPECT_TRUE(popup->isOpen());
  EXPECT_TRUE(PopupList::IsAnyPopupOpen());
  // The list starts under the popup's bottom edge (y = 80): row 2 at 80 - 40 * 1.5.
  behind->seen.clear();
  Tap(Screen(0, 20));
  EXPECT_EQ(chosen, "English");
  EXPECT_EQ(caption->text(), "English");
  EXPECT_FALSE(PopupList::IsAnyPopupOpen());
  EXPECT_TRUE(behind->seen.empty());
  // Open again and click beside the list: it closes with the value kept.
  Tap(Screen(0, 100));
  // Below the list, whose four rows end at 80 - 4 * 40 = -80.
  Tap(Screen(190, -300));
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(popup->value(), "English");
  EXPECT_TRUE(behind->seen.empty());
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(EventsTest, ClonedRowsPointAtTheirOwnParts) {
  EventLog* log = Target(root->gameObject(), "Row", 0, 0, 200, 50);
  auto* icon = AddChild<SpriteWidget>(log->gameObject(), "Icon");
  auto* button = log->gameObject()->AddComponent<Button>();
  button->tweenTarget = icon->gameObject();
  // This callback names an object and a method. The log that has OnClick is added only on the next
  // line, so the name cannot be bound to it here.
  button->onClick.push_back(Callback(icon->gameObject(), "OnClick"));
  icon->gameObject()->AddComponent<EventLog>();
  // Both references lead to a child of the row being copied, so the copy has to be redirected to
  // its own icon instead of sharing the first one.
  GameObject* copy = Instantiate(log->gameObject(), &root->transform());
  // Moved up by 200 so that the two rows, each 50 high, do not overlap and the tap meets the copy
  // alone.
  copy->transform().set_localPosition({0, 200, 0});
  Step();
  auto* copied = copy->GetComponent<Button>();
  GameObject* copiedIcon = copy->transform().Find("Icon")->gameObject();
  EXPECT_EQ(copied->tweenTarget.get(), copiedIcon);
  Tap(Screen(0, 200));
  // The icon has no collider of its own, so this single entry comes through the copied button's
  // callback, not straight from the touch.
  EXPECT_EQ(copiedIcon->GetComponent<EventLog>()->seen, std::vector<std::string>{"click"});
  EXPECT_TRUE(icon->GetComponent<EventLog>()->seen.empty());
}

}  // namespace
}  // namespace engine::ui
