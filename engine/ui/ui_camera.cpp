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
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

struct State {
  std::map<int, UiCamera::TouchInfo> touches;  // by finger, while held
  std::set<int> releasedThisFrame;             // lifted this frame, still the UI's
  const UiCamera::TouchInfo* current = nullptr;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  ControlScheme scheme = ControlScheme::Touch;
};

State& S() {
  return ServiceState<State>();
}

void Notify(GameObject* go, const char* name, const Value& v, const UiCamera::TouchInfo* t) {
  if (!IsAlive(go)) return;
  const UiCamera::TouchInfo* before = S().current;
  S().current = t;
  go->SendMessage(name, v);
  S().current = before;
}

// UI cameras that can take events, highest depth first.
std::vector<UiCamera*> Cameras() {
  std::vector<UiCamera*> out;
  for (UiCamera* c : Tracked<UiCamera>::All())
    if (c->alive() && c->gameObject() && c->isActiveAndEnabled() && c->camera() &&
        c->camera()->isActiveAndEnabled())
      out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](UiCamera* a, UiCamera* b) {
    return a->camera()->depth > b->camera()->depth;
  });
  return out;
}

// A widget clipped away by its panel cannot be touched there.
bool Clipped(const GameObject* go, Vector2 point) {
  Widget* w = go->GetComponent<Widget>();
  Panel* p = w ? w->panel() : go->GetComponentInParent<Panel>();
  if (!p) return false;
  bool clipped = false;
  Rect clip = p->worldClipRect(clipped);
  return clipped && !clip.Contains(point);
}

struct Hit {
  GameObject* object;
  Vector2 point;
  float distance;
};

// The objects whose 2D or 3D colliders the ray meets, nearest first.
std::vector<Hit> HitsUnder(const Ray& ray, int mask) {
  std::vector<Hit> hits;
  for (const RaycastHit2D& h : Physics2D::GetRayIntersectionAll(ray, Physics2D::kInfinity, mask))
    hits.push_back({h.collider->gameObject(), h.point, h.distance});
  for (const RaycastHit& h : Physics::RaycastAll(ray, Physics::kInfinity, mask))
    hits.push_back({h.collider->gameObject(), {h.point.x, h.point.y}, h.distance});
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  return hits;
}

int DrawOrderOf(const GameObject* go) {
  int best = std::numeric_limits<int>::min();
  for (Widget* w : go->GetComponents<Widget>()) best = std::max(best, w->drawOrder());
  return best;
}

void Select(GameObject* go) {
  if (S().selected == go) return;
  GameObject* old = S().selected.get();
  S().selected = go;
  Notify(old, "OnSelect", false, nullptr);
  Notify(go, "OnSelect", true, nullptr);
}

// Screen pixels to the scroll view's local units.
Vector2 ToLocal(const UiCamera::TouchInfo& t, Vector2 screenDelta) {
  float k = t.camera ? t.camera->pixelsPerUnit() : 1;
  Vector3 s = t.scroll->transform().parent() ? t.scroll->transform().parent()->lossyScale()
                                             : Vector3(1, 1, 1);
  return {screenDelta.x / k / (s.x != 0 ? s.x : 1), screenDelta.y / k / (s.y != 0 ? s.y : 1)};
}

void Began(const Touch& touch) {
  UiCamera::TouchInfo& t = S().touches[touch.fingerId];
  t = {};
  t.fingerId = touch.fingerId;
  t.pos = touch.position;
  Camera* cam = nullptr;
  GameObject* hit = UiCamera::Raycast(touch.position, &cam);
  if (!hit) {
    S().touches.erase(touch.fingerId);
    Select(nullptr);
    return;
  }
  t.pressed = hit;
  t.current = hit;
  t.camera = cam;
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
  if (t.current == t.pressed.get() && under != t.pressed.get())
    Notify(t.pressed.get(), "OnDragOut", {}, &t);
  t.current = under;
  if (!t.dragStarted && t.totalDelta.magnitude() > threshold) {
    t.dragStarted = true;
    Notify(t.pressed.get(), "OnDragStart", {}, &t);
  }
  if (!t.dragStarted) return;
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
  if (!canceled && !scrolled && pressed && t.current == pressed) Notify(pressed, "OnClick", {}, &t);
}

void Hover() {
  GameObject* now = Input::touchCount() == 0 ? UiCamera::Raycast(Input::mousePosition()) : nullptr;
  if (S().hovered == now) return;
  GameObject* old = S().hovered.get();
  S().hovered = now;
  Notify(old, "OnHover", false, nullptr);
  Notify(now, "OnHover", true, nullptr);
}

void ProcessEvents() {
  auto cams = Cameras();
  float threshold = cams.empty() ? 10 : cams.front()->dragThreshold;
  S().releasedThisFrame.clear();
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) {
      Began(touch);
      continue;
    }
    auto it = S().touches.find(touch.fingerId);
    if (it == S().touches.end()) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      UiCamera::TouchInfo t = it->second;
      S().touches.erase(it);
      S().releasedThisFrame.insert(touch.fingerId);
      Ended(t, touch.phase == TouchPhase::Canceled);
    } else {
      Moved(it->second, touch, threshold);
    }
  }
  if (!cams.empty()) Hover();
}

// Right after the input slot: events read this frame's touches.
const FrameSlot kSlot(Slot::UiEvents, &ProcessEvents, &ResetServiceState<State>);

}  // namespace

UiCamera::UiCamera() = default;

ControlScheme UiCamera::currentScheme() {
  return S().scheme;
}
void UiCamera::set_currentScheme(ControlScheme s) {
  S().scheme = s;
}

const UiCamera::TouchInfo* UiCamera::currentTouch() {
  return S().current;
}
GameObject* UiCamera::hoveredObject() {
  return S().hovered.get();
}
GameObject* UiCamera::selectedObject() {
  return S().selected.get();
}
void UiCamera::set_selectedObject(GameObject* go) {
  Select(go);
}

bool UiCamera::IsTouchOverUi(int fingerId) {
  return S().touches.contains(fingerId) || S().releasedThisFrame.contains(fingerId);
}

bool UiCamera::IsOverUi(Vector2 screen) {
  return Raycast(screen) != nullptr;
}

GameObject* UiCamera::Raycast(Vector2 screen, Camera** camera) {
  for (UiCamera* ui : Cameras()) {
    Camera* cam = ui->camera();
    if (!cam->pixelRect().Contains(screen)) continue;
    int mask = cam->cullingMask & ui->eventReceiverMask;
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (const Hit& h : HitsUnder(cam->ScreenPointToRay(screen), mask)) {  // the top widget wins
      GameObject* go = h.object;
      if (Clipped(go, h.point)) continue;
      int order = DrawOrderOf(go);
      if (!best || order > bestOrder) best = go, bestOrder = order;
    }
    if (best) {
      if (camera) *camera = cam;
      return best;
    }
  }
  return nullptr;
}

Vector3 UiCamera::ScreenToWorld(Vector2 screen) {
  Camera* cam = S().current && S().current->camera ? S().current->camera.get() : nullptr;
  if (!cam) {
    auto cams = Cameras();
    if (!cams.empty()) cam = cams.front()->camera();
  }
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3(screen.x, screen.y, 0);
}

}  // namespace engine::ui
