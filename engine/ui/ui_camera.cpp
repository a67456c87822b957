/*
 * Turns each frame's touches and pointer position into messages to widget objects. ProcessEvents
 * hands a new finger to Began, which raycasts and records a TouchInfo, later movement to Moved and
 * the lift to Ended; Hover then follows the pointer. They share one State, which also answers
 * UiCamera's static queries. Cameras and Raycast refill scratch lists in that State, so a list
 * must not be relied on across another call.
 */
#include "engine/ui/ui_camera.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/own_tree.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

struct State {
  std::map<int, UiCamera::TouchInfo> touches;  // by finger, while held
  std::set<int> releasedThisFrame;             // lifted this frame, still the UI's
  // Points into `touches` or at the copy ProcessEvents makes for a lifted finger, so it holds only
  // during a message.
  const UiCamera::TouchInfo* current = nullptr;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  ControlScheme scheme = ControlScheme::Touch;
  // Scratch for the queries of every frame (hover), kept so that their
  // storage is reused: nothing is allocated while the pointer rests.
  std::vector<UiCamera*> cameras;
  std::vector<RaycastHit2D> hits2d;
  std::vector<RaycastHit> hits3d;
};

State& Events() {
  return ServiceState<State>();
}

void Notify(GameObject* go, const char* name, const Value& v, const UiCamera::TouchInfo* t) {
  if (!IsAlive(go)) return;
  // Saved and restored because messages can nest: a handler of OnPress that changes the selection
  // sends OnSelect with no touch, and afterwards the press is current again.
  const UiCamera::TouchInfo* before = Events().current;
  Events().current = t;
  go->SendMessage(name, v);
  Events().current = before;
}

// UI cameras that can take events, highest depth first (equal depths in
// the order they were made). The list is scratch: the next call refills it.
const std::vector<UiCamera*>& Cameras() {
  auto& out = Events().cameras;
  out.clear();
  Tracked<UiCamera>::ForEach([&](UiCamera* c) {
    if (c->alive() && c->gameObject() && c->isActiveAndEnabled() && c->camera() &&
        c->camera()->isActiveAndEnabled())
      out.push_back(c);
  });
  // std::sort does not keep equal items in order, so the id settles ties the same way every frame.
  std::sort(out.begin(), out.end(), [](UiCamera* a, UiCamera* b) {
    float da = a->camera()->depth, db = b->camera()->depth;
    return da > db || (da == db && a->GetInstanceID() < b->GetInstanceID());
  });
  return out;
}

// A widget clipped away by its panel cannot be touched there.
bool Clipped(const GameObject* go, Vector2 point) {
  Widget* w = go->GetComponent<Widget>();
  // An object without a widget is judged by the nearest panel found from it upwards; with no panel
  // nothing is clipped.
  Panel* p = w ? w->panel() : go->GetComponentInParent<Panel>();
  if (!p) return false;
  bool clipped = false;
  Rect clip = p->worldClipRect(clipped);
  return clipped && !clip.Contains(point);
}

int DrawOrderOf(const GameObject* go) {
  // An object with no living widget keeps the lowest order: it loses to widgets but can still be
  // hit when alone.
  int best = std::numeric_limits<int>::min();
  for (const auto& c : go->components())
    if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->alive())
      best = std::max(best, w->drawOrder());
  return best;
}

void Select(GameObject* go) {
  if (Events().selected == go) return;
  GameObject* old = Events().selected.get();
  // Stored before the messages, so a handler asking for the selected object already gets the new
  // one.
  Events().selected = go;
  Notify(old, "OnSelect", false, nullptr);
  Notify(go, "OnSelect", true, nullptr);
}

// Screen pixels to the scroll view's local units.
Vector2 ToLocal(const UiCamera::TouchInfo& t, Vector2 screenDelta) {
  float k = t.camera ? t.camera->pixelsPerUnit() : 1;
  Vector3 s = t.scroll->transform().parent() ? t.scroll->transform().parent()->lossyScale()
                                             : Vector3(1, 1, 1);
  // Pixels become world units, then units of the view's parent: 30 pixels at 2 pixels per unit
  // under a scale of 0.5 give 30 / 2 / 0.5 = 30. A scale of 0 counts as 1 to avoid dividing by
  // zero.
  return {screenDelta.x / k / (s.x != 0 ? s.x : 1), screenDelta.y / k / (s.y != 0 ? s.y : 1)};
}

void Began(const Touch& touch) {
  UiCamera::TouchInfo& t = Events().touches[touch.fingerId];
  t = {};
  t.fingerId = touch.fingerId;
  t.pos = touch.position;
  Camera* cam = nullptr;
  GameObject* hit = UiCamera::Raycast(touch.position, &cam);
  // A finger that lands on nothing is forgotten, so its later moves are ignored even over a
  // widget. It also clears the selection.
  if (!hit) {
    Events().touches.erase(touch.fingerId);
    Select(nullptr);
    return;
  }
  t.pressed = hit;
  t.current = hit;
  t.camera = cam;
  // Kept for the whole touch, so the same view scrolls on when the finger leaves it.
  t.scroll = hit->GetComponentInParent<ScrollView>();
  if (t.scroll) t.scroll->Press(true);
  Notify(hit, "OnPress", true, &t);
  Select(hit);
}

void Moved(UiCamera::TouchInfo& t, const Touch& touch, float threshold) {
  t.delta = touch.position - t.pos;
  t.pos = touch.position;
  if (t.delta == Vector2(0, 0)) return;
  t.totalDelta += t.delta;
  GameObject* under = UiCamera::Raycast(t.pos);
  // Sent only on the step from inside to outside; coming back and leaving again sends it again.
  if (t.current == t.pressed.get() && under != t.pressed.get())
    Notify(t.pressed.get(), "OnDragOut", {}, &t);
  t.current = under;
  // Compares the net distance from the press, not the path: 8 pixels right and 8 back make 0. Once
  // started, a drag stays one until the lift.
  if (!t.dragStarted && t.totalDelta.magnitude() > threshold) {
    t.dragStarted = true;
    Notify(t.pressed.get(), "OnDragStart", {}, &t);
  }
  if (!t.dragStarted) return;
  // Gets this frame's movement only. With a threshold of 10, two moves of 6 start the drag on the
  // second and scroll by 6, not 12.
  if (t.scroll) t.scroll->Drag(ToLocal(t, t.delta));
  Notify(t.pressed.get(), "OnDrag", {}, &t);
}

void Ended(UiCamera::TouchInfo& t, bool canceled) {
  GameObject* pressed = t.pressed.get();
  if (t.scroll) t.scroll->Press(false);
  Notify(pressed, "OnPress", false, &t);
  if (t.dragStarted) Notify(pressed, "OnDragEnd", {}, &t);
  // A drag that scrolled the list is no click on the row it began on.
  bool scrolled = t.dragStarted && t.scroll;
  // Without a scroll view, even a dragged press clicks if the object last found under the finger
  // is the pressed one.
  if (!canceled && !scrolled && pressed && t.current == pressed) Notify(pressed, "OnClick", {}, &t);
}

void Hover() {
  // While there are touches nothing counts as hovered, so the object hovered before is told that
  // the pointer left.
  GameObject* now = Input::touchCount() == 0 ? UiCamera::Raycast(Input::mousePosition()) : nullptr;
  if (Events().hovered == now) return;
  GameObject* old = Events().hovered.get();
  Events().hovered = now;
  Notify(old, "OnHover", false, nullptr);
  Notify(now, "OnHover", true, nullptr);
}

void ProcessEvents() {
  const auto& cams = Cameras();
  bool anyCamera = !cams.empty();  // taken now: the touches below refill the list
  // The topmost camera's threshold serves all fingers, whichever camera took the press.
  float threshold = anyCamera ? cams.front()->dragThreshold : 10;
  Events().releasedThisFrame.clear();
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) {
      Began(touch);
      continue;
    }
    auto it = Events().touches.find(touch.fingerId);
    // Not in the map: the finger went down outside the UI.
    if (it == Events().touches.end()) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // Copied because the entry is erased before the handlers run. The id goes into
      // releasedThisFrame first, so IsTouchOverUi still holds for them and for the rest of the
      // frame.
      UiCamera::TouchInfo t = it->second;
      Events().touches.erase(it);
      Events().releasedThisFrame.insert(touch.fingerId);
      Ended(t, touch.phase == TouchPhase::Canceled);
    } else {
      Moved(it->second, touch, threshold);
    }
  }
  if (anyCamera) Hover();
}

// Right after the input slot: events read this frame's touches.
const FrameSlot kSlot(Slot::UiEvents, &ProcessEvents, &ResetServiceState<State>);

}  // namespace

UiCamera::UiCamera() = default;

ControlScheme UiCamera::currentScheme() {
  return Events().scheme;
}
void UiCamera::set_currentScheme(ControlScheme s) {
  Events().scheme = s;
}

const UiCamera::TouchInfo* UiCamera::currentTouch() {
  return Events().current;
}
GameObject* UiCamera::hoveredObject() {
  return Events().hovered.get();
}
GameObject* UiCamera::selectedObject() {
  return Events().selected.get();
}
void UiCamera::set_selectedObject(GameObject* go) {
  Select(go);
}

bool UiCamera::IsTouchOverUi(int fingerId) {
  return Events().touches.contains(fingerId) || Events().releasedThisFrame.contains(fingerId);
}

bool UiCamera::IsOverUi(Vector2 screen) {
  return Raycast(screen) != nullptr;
}

GameObject* UiCamera::Raycast(Vector2 screen, Camera** camera) {
  // The first camera with a hit ends the search, so a lower camera's widget never wins by draw
  // order.
  for (UiCamera* ui : Cameras()) {  // nothing below refills the list
    Camera* cam = ui->camera();
    if (!cam->pixelRect().Contains(screen)) continue;
    int mask = cam->cullingMask & ui->eventReceiverMask;
    Ray ray = cam->ScreenPointToRay(screen);
    // The top widget wins; of equal ones the nearest, 2D colliders before 3D.
    GameObject* best = nullptr;
    int bestOrder = 0;
    float bestDistance = 0;
    auto consider = [&](GameObject* go, Vector2 point, float distance) {
      // Dropped before ranking, so a clipped widget does not block what lies behind it.
      if (!own_tree::Shows(*cam, go->transform()) || Clipped(go, point)) return;
      int order = DrawOrderOf(go);
      // Order comes before distance: 2001 at distance 900 beats 1005 at 10. On a full tie the
      // first one considered stays.
      if (!best || order > bestOrder || (order == bestOrder && distance < bestDistance))
        best = go, bestOrder = order, bestDistance = distance;
    };
    Physics2D::GetRayIntersectionNonAlloc(ray, Events().hits2d, Physics2D::kInfinity, mask);
    for (const RaycastHit2D& h : Events().hits2d)
      consider(h.collider->gameObject(), h.point, h.distance);
    Physics::RaycastNonAlloc(ray, Events().hits3d, Physics::kInfinity, mask);
    for (const RaycastHit& h : Events().hits3d)
      consider(h.collider->gameObject(), {h.point.x, h.point.y}, h.distance);
    if (best) {
      // Written only on a hit; after a miss the caller's pointer is unchanged.
      if (camera) *camera = cam;
      return best;
    }
  }
  return nullptr;
}

Vector3 UiCamera::ScreenToWorld(Vector2 screen) {
  Camera* cam =
      Events().current && Events().current->camera ? Events().current->camera.get() : nullptr;
  if (!cam) {
    const auto& cams = Cameras();
    if (!cams.empty()) cam = cams.front()->camera();
  }
  // With no camera at all the pixels are returned as they are, with z 0.
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3(screen.x, screen.y, 0);
}

}  // namespace engine::ui
