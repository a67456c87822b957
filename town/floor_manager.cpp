/*
 * Shows one floor as released or locked and plays its short warning. ExtensionManager passes the
 * released ids to Initialize; a tap on a locked floor goes back to the manager, which may answer
 * through SetWarningText. From then on Update moves the warning through its timed phases until it
 * hides.
 */
#include "town/floor_manager.h"

#include <algorithm>

#include "engine/core/messages.h"
#include "engine/core/time.h"
#include "engine/ui/tweener.h"
#include "shell/main_manager.h"
#include "town/city_tutorial.h"
#include "town/extension_manager.h"

const engine::Color FloorManager::onFloorColor{167 / 255.0f, 192 / 255.0f, 67 / 255.0f, 1};
const engine::Color FloorManager::offFloorColor{119 / 255.0f, 158 / 255.0f, 62 / 255.0f, 1};

namespace {
constexpr int kReleasedOrder = -996, kLockedOrder = -997;

bool Has(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
void Show(const engine::Ref<engine::GameObject>& o, bool show) {
  if (o) o->SetActive(show);
}
}  // namespace

// Floors lie three to a row, so the remainders stop a step from wrapping: 4 does not border 3.
// Floor 5 gives 4, 2, 6 and 8. n + 3 has no upper bound; an id past the last floor simply matches
// nothing in a released list.
std::vector<int> FloorManager::Neighbours(int n) {
  std::vector<int> out;
  if (n % 3 != 1) out.push_back(n - 1);
  if (n > 3) out.push_back(n - 3);
  if (n % 3 != 0) out.push_back(n + 1);
  out.push_back(n + 3);
  return out;
}

bool FloorManager::TouchesReleased(int n, const std::vector<int>& released) {
  for (int id : Neighbours(n))
    if (Has(released, id)) return true;
  return false;
}

void FloorManager::Initialize(const std::vector<int>& released) {
  isRelease_ = Has(released, floorId);
  // The collider is active only on a locked floor.
  Show(floorCollider, !isRelease_);
  Show(billboardObject, TouchesReleased(floorId, released));
  if (engine::SpriteRenderer* r = floorSpriteRenderer.get()) {
    r->color = isRelease_ ? onFloorColor : offFloorColor;
    r->sortingOrder = isRelease_ ? kReleasedOrder : kLockedOrder;
  }
}

void FloorManager::TapFloorExtension() {
  if (CityTutorial::Tutorial() || ExtensionManager::VisitMode() || isRelease_) return;
  if (ExtensionManager* e = extensionManager.get()) e->OpenExtensionWindow(this);
}

void FloorManager::SetWarningText(const std::string& text) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("NotExtension"));
  if (warningLabel) warningLabel->text = text;
  // Starting again from phase 0 lets a second tap restart a warning still on screen.
  warningCount = 0;
  warningIdx = 0;
  Show(warningObject, true);
  warningAction = true;
  // Drawn at once, so the old position and alpha do not show until the next Update.
  ShowWarningPhase();
}

void FloorManager::SetExtensionEffect() {
  Show(extensionEffect, true);
}

void FloorManager::SetArrow(bool show) {
  const bool on = show && isRelease_;
  Show(arrowObject, on);
  if (!on || !arrowObject) return;
  if (auto* tween = arrowObject->GetComponent<engine::ui::PositionTweener>()) {
    // Rewound first, so the arrows switched on together by SetFloorArrow also move in step.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void FloorManager::ShowWarningPhase() {
  engine::TextRenderer* label = warningLabel.get();
  if (!label) return;
  const float t = std::clamp(warningCount / warningTime[size_t(warningIdx)], 0.0f, 1.0f);
  float y = 0, alpha = 1;
  // The text rises from warningBottom to 0 while fading in, rests, then moves to warningTop while
  // fading out. Halfway through the first phase it is at half of warningBottom with alpha 0.5.
  if (warningIdx == 0) {
    y = warningBottom * (1 - t);
    alpha = t;
  } else if (warningIdx == 2) {
    y = warningTop * t;
    alpha = 1 - t;
  }
  engine::Vector3 p = label->transform().localPosition();
  p.y = y;
  label->transform().set_localPosition(p);
  label->color.a = alpha;
}

void FloorManager::Update() {
  if (!warningAction) return;
  warningCount += engine::Time::deltaTime;
  if (warningCount >= warningTime[size_t(warningIdx)]) {
    warningCount = 0;
    if (++warningIdx >= int(warningTime.size())) {
      warningAction = false;
      warningIdx = 0;
      Show(warningObject, false);
      // Returns before drawing, since warningIdx is 0 again and would show the first phase.
      return;
    }
  }
  ShowWarningPhase();
}

const engine::MethodTable* FloorManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("TapFloorExtension", &FloorManager::TapFloorExtension),
       engine::Method("SetExtensionEffect", &FloorManager::SetExtensionEffect)});
  return &table;
}
