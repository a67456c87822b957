/*
 * Blocks touches with four boxes arranged around a rectangular hole. Each layout pass asks target
 * for its object, turns that object's colliders into a screen rectangle, clips it to the UI
 * camera's pixels and places the boxes from the result. Enabling the mask and each LateUpdate run
 * the same pass, which starts afresh and reuses nothing from the one before.
 */
#include "town/tutorial_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The faint dim of the blocked part of the screen.
const engine::Color kDim{0, 0, 0, 0.3f};

// A bounding box grown point by point; any tells a box without points from one lying at the
// origin.
struct Span {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  void Add(Vector3 p) {
    // The first point sets both corners, since growing from the zero defaults would pull the
    // origin into the box.
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
      return;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
};

}  // namespace

TutorialMask* TutorialMask::Create(engine::GameObject* parent, const std::string& name,
                                   engine::Camera* uiCamera, engine::Camera* worldCamera,
                                   int panelDepth) {
  engine::GameObject* go = engine::ui::CreateChild(parent, name);
  go->AddComponent<engine::ui::Panel>()->depth = panelDepth;
  auto* mask = go->AddComponent<TutorialMask>();
  mask->uiCamera = uiCamera;
  mask->worldCamera = worldCamera;
  const char* names[] = {"Above", "Below", "Left", "Right"};
  for (size_t i = 0; i < mask->blockers.size(); ++i) {
    auto* box = engine::ui::SolidBox(go, names[i], kDim, 1, 1);
    engine::ui::FitCollider(box);
    mask->blockers[i] = box;
  }
  // The target can be filled in before activation, as OnEnable lays the boxes out at once.
  go->SetActive(false);
  return mask;
}

std::optional<Rect> TutorialMask::ScreenRectOf(const engine::GameObject& control) const {
  // The control's layer picks the camera, because the same position projects to different pixels
  // through each.
  engine::Camera* camera =
      control.layer() == engine::ui::kLayer ? uiCamera.get() : worldCamera.get();
  if (!camera) return std::nullopt;
  Span span;
  auto add = [&](Vector3 world) { span.Add(camera->WorldToScreenPoint(world)); };
  for (const engine::Collider2D* c : control.GetComponentsInChildren<engine::Collider2D>()) {
    if (!c->Participates()) continue;
    const Rect b = c->bounds();
    add({b.xMin(), b.yMin(), c->transform().position().z});
    add({b.xMax(), b.yMax(), c->transform().position().z});
  }
  for (const engine::BoxCollider* c : control.GetComponentsInChildren<engine::BoxCollider>()) {
    if (!c->enabled()) continue;
    // Corners go through the transform one by one, so a rotated or scaled box still gets a
    // rectangle that encloses its middle plane.
    for (float sx : {-0.5f, 0.5f})
      for (float sy : {-0.5f, 0.5f})
        add(c->transform().TransformPoint(
            {c->center.x + sx * c->size.x, c->center.y + sy * c->size.y, c->center.z}));
  }
  if (!span.any) return std::nullopt;
  // The origin moves out by Margin, so the size needs it twice: 100 x 60 pixels become 108 x 68.
  return Rect{span.x0 - Margin, span.y0 - Margin, span.x1 - span.x0 + 2 * Margin,
              span.y1 - span.y0 + 2 * Margin};
}

void TutorialMask::Place(engine::ui::TextureWidget* box, Rect r) const {
  if (!box) return;
  const bool shown = r.width > 0 && r.height > 0;
  box->gameObject()->SetActive(shown);
  if (!shown) return;
  // Edges on whole pixels, so that neighbouring boxes meet without a gap or
  // an overlap (a doubled dim shows as a dark line); then the screen corners
  // in the mask's own units.
  const float x0 = std::round(r.xMin()), y0 = std::round(r.yMin());
  // A shared edge rounds alike in both boxes: at 179.4, one ends and the other begins at 179.
  const float x1 = std::round(r.xMax()), y1 = std::round(r.yMax());
  const Vector3 a = transform().InverseTransformPoint(uiCamera->ScreenToWorldPoint({x0, y0, 0}));
  const Vector3 b = transform().InverseTransformPoint(uiCamera->ScreenToWorldPoint({x1, y1, 0}));
  box->transform().set_localPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  box->SetDimensions(int(std::lround(std::abs(b.x - a.x))), int(std::lround(std::abs(b.y - a.y))));
  engine::ui::FitCollider(box);
}

void TutorialMask::Layout() {
  if (!uiCamera) return;
  const Rect screen = uiCamera->pixelRect();
  // Cleared first, so a missing, inactive or off-screen control falls through to the full block.
  hole_.reset();
  engine::GameObject* control = target ? target() : nullptr;
  if (control && control->activeInHierarchy())
    if (std::optional<Rect> r = ScreenRectOf(*control)) {
      const Rect h = engine::ui::Intersect(*r, screen);
      if (h.width > 0 && h.height > 0) hole_ = h;
    }
  if (!hole_) {
    Place(blockers[0].get(), screen);
    for (size_t i = 1; i < blockers.size(); ++i) Place(blockers[i].get(), {});
    return;
  }
  const Rect& h = *hole_;
  // With a 450 x 800 screen and a hole of x 71 to 179, y 566 to 634, the boxes measure 450 x 166,
  // 450 x 566, 71 x 68 and 271 x 68. A hole touching a screen edge gives a box of zero size there,
  // which Place hides.
  Place(blockers[0].get(), {screen.xMin(), h.yMax(), screen.width, screen.yMax() - h.yMax()});
  Place(blockers[1].get(), {screen.xMin(), screen.yMin(), screen.width, h.yMin() - screen.yMin()});
  Place(blockers[2].get(), {screen.xMin(), h.yMin(), h.xMin() - screen.xMin(), h.height});
  Place(blockers[3].get(), {h.xMax(), h.yMin(), screen.xMax() - h.xMax(), h.height});
}

void TutorialMask::OnEnable() {
  Layout();
}

void TutorialMask::LateUpdate() {
  Layout();
}
