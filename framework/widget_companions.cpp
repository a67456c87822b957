/*
 * Keeps widgets and what sits beside them in step, mostly by comparing and then writing. The
 * per-frame methods read a source (text, pivot, drawing size, material queue), and several compare
 * it with the current or last applied state before they write. Sizes go through DrawingSize,
 * DivideByRate and SetScaledDimensions, so a dependent widget is brought back to its source's
 * scale before the comparison. References a component needs are filled by TakeOwn from its own
 * object, in editor steps or on enabling. Click handlers are published by name through GetMethods.
 */
#include "framework/widget_companions.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/reset_static.h"

namespace WidgetUtility {
engine::Vector2 DrawingSize(const engine::ui::Widget* widget) {
  if (!widget) return {0, 0};
  engine::Rect r = widget->drawingDimensions();
  return {r.width, r.height};
}
}  // namespace WidgetUtility

namespace {

using engine::ui::Pivot;
using WidgetUtility::DrawingSize;

// A size divided by a rate axis by axis; 0 for an axis whose rate is 0.
engine::Vector2 DivideByRate(engine::Vector2 size, engine::Vector2 rate) {
  return {rate.x == 0 ? 0 : size.x / rate.x, rate.y == 0 ? 0 : size.y / rate.y};
}

// Sizes `widget` to rate times `size`, each axis truncated toward zero.
void SetScaledDimensions(engine::ui::Widget& widget, engine::Vector2 rate, engine::Vector2 size) {
  // The casts drop the fraction: 200 x 80 at rate (1, 0.5) gives 200 x 40, while 5 at rate 0.5
  // gives 2.
  widget.SetDimensions(static_cast<int>(rate.x * size.x), static_cast<int>(rate.y * size.y));
}

// Fills an unset reference with the component of type T on the same object. A reference that is
// already set is kept, so one assigned by hand to another object survives.
template <class T>
void TakeOwn(engine::Component& self, engine::Ref<T>& field) {
  if (!field) field = self.GetComponent<T>();
}

}  // namespace

// WidgetButton

void WidgetButton::OnClick() {
  // Calling an empty std::function throws, so each action is tested first. Any combination may be
  // set, and those that are set all run on the same click.
  if (clickAction) clickAction();
  if (clickActionInt) clickActionInt(intValue);
  if (clickActionString) clickActionString(stringValue);
  if (clickCallMethod && clickCallMethod->target) clickCallMethod->Call();
}

void WidgetButton::On() {
  if (engine::BoxCollider* c = targetCollider.get()) c->set_enabled(true);
  if (auto* b = background.get()) b->color = engine::Color(1, 1, 1, 1);
  if (auto* l = label.get()) l->color = engine::Color(1, 1, 1, 1);
}

void WidgetButton::Off() {
  if (engine::BoxCollider* c = targetCollider.get()) c->set_enabled(false);
  if (auto* b = background.get()) b->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
  if (auto* l = label.get()) l->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
}

const engine::MethodTable* WidgetButton::GetMethods() const {
  // Built once, on the first call, and chained to the base table. The entry is what lets
  // SendMessage("OnClick") reach this method by name.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &WidgetButton::OnClick)});
  return &table;
}

void WidgetButtonEnabled::OnClick() {
  // Applies the stored flag and does not flip it, so repeated clicks leave the target in the same
  // state.
  if (engine::Component* t = target.get()) t->set_enabled(_enabled);
}

const engine::MethodTable* WidgetButtonEnabled::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &WidgetButtonEnabled::OnClick)});
  return &table;
}

// WidgetLabelCollider

void WidgetLabelCollider::Set() {
  engine::ui::Label* l = targetLabel.get();
  engine::BoxCollider* c = targetCollider.get();
  if (!l || !c) return;
  // The text and pivot are recorded here for Update to compare. The null check comes first, so
  // with no collider nothing is recorded and Update tries again on later frames.
  oldText = l->text();
  oldPivot = l->pivot;
  const engine::Vector2 printed = l->printedSize();
  c->size = {printed.x, printed.y, c->size.z};
  const float w = c->size.x, h = c->size.y;
  // The centre is measured from the pivot, with y pointing up. A text of 100 x 20 with pivot
  // TopLeft extends right and down, which gives (50, -10); BottomRight gives (-50, 10). Pivots in
  // the middle of an axis match no case in that axis's switch and keep 0.
  float cx = 0, cy = 0;
  switch (l->pivot) {
    case Pivot::TopLeft:
    case Pivot::Left:
    case Pivot::BottomLeft:
      cx = 0.5f * w;
      break;
    case Pivot::TopRight:
    case Pivot::Right:
    case Pivot::BottomRight:
      cx = -0.5f * w;
      break;
    default:
      break;
  }
  switch (l->pivot) {
    case Pivot::TopLeft:
    case Pivot::Top:
    case Pivot::TopRight:
      cy = -0.5f * h;
      break;
    case Pivot::BottomLeft:
    case Pivot::Bottom:
    case Pivot::BottomRight:
      cy = 0.5f * h;
      break;
    default:
      break;
  }
  // Only x and y are fitted; the depth of both centre and size stays as the collider had it.
  temp = {cx, cy, c->center.z};
  c->center = temp;
}

void WidgetLabelCollider::Update() {
  engine::ui::Label* l = targetLabel.get();
  if (l && (l->text() != oldText || l->pivot != oldPivot)) Set();
}

// WidgetLabelDimensionsWithSprite

void WidgetLabelDimensionsWithSprite::EditorStart() {
  TakeOwn(*this, label);
  TakeOwn(*this, sprite);
}

void WidgetLabelDimensionsWithSprite::EditorUpdate() {
  engine::ui::Label* l = label.get();
  engine::ui::SpriteWidget* s = sprite.get();
  if (!l || !s) return;
  // Dividing by the rate puts the label in sprite units. With rate (1, 0.5), a 200 x 40 label
  // becomes (200, 80) and matches a 200 x 80 sprite, so it is left alone.
  labelSize = DivideByRate(DrawingSize(l), rate);
  spriteSize = DrawingSize(s);
  if (spriteSize != labelSize) SetScaledDimensions(*l, rate, spriteSize);
}

// WidgetLabelLocalization

Velkor::CountryCode& WidgetLabelLocalization::Country() {
  struct S {
    Velkor::CountryCode country = Velkor::CountryCode::JP;
  };
  return ResetStatic<S>().country;
}

void WidgetLabelLocalization::Set(Velkor::CountryCode c) {
  // Stored even without a label, so a later Set() can still apply it. Any code other than US
  // selects `jp`.
  country = c;
  if (engine::ui::Label* l = label.get()) l->set_text(c == Velkor::CountryCode::US ? us : jp);
}

void WidgetLabelLocalization::EditorReset() {
  TakeOwn(*this, label);
}

void WidgetLabelLocalization::OnEnable() {
  // Replaces this component's own `country` with the shared one, so a choice made through Set
  // lasts until the next enabling.
  Set(Country());
}

// WidgetRenderFront

void WidgetRenderFront::OnEnable() {
  TakeOwn(*this, _renderer);
}

void WidgetRenderFront::Update() {
  engine::Renderer* r = _renderer.get();
  // The queue is written to the shared material, so whatever else uses that material gets it too.
  // Checking in every Update also restores the value if something changes it or swaps the
  // material.
  if (r && r->sharedMaterial && r->sharedMaterial->renderQueue != RenderQueue)
    r->sharedMaterial->renderQueue = RenderQueue;
}

// WidgetSpriteCollider

void WidgetSpriteCollider::EditorStart() {
  TakeOwn(*this, sprite);
  TakeOwn(*this, collider);
}

void WidgetSpriteCollider::Fit() {
  engine::ui::SpriteWidget* s = sprite.get();
  engine::BoxCollider* c = collider.get();
  if (editor || !s || !c) return;
  const engine::Rect r = s->drawingDimensions();
  if (s->pivot == oldPivot && rate == oldRate && c->size.x == r.width && c->size.y == r.height)
    return;
  // The centre is that of the unscaled rectangle, and `rate` stretches the box evenly around it. A
  // rectangle at (0, 0) of 40 x 20 with rate (2, 1) gives centre (20, 10) and size 80 x 20.
  c->center = {r.x + r.width / 2, r.y + r.height / 2, 0};
  c->size = {rate.x * r.width, rate.y * r.height, c->size.z};
  oldRate = rate;
  oldPivot = s->pivot;
}

// WidgetSpriteLinkScale

void WidgetSpriteLinkScale::EditorStart() {
  TakeOwn(*this, target);
}

void WidgetSpriteLinkScale::Link() {
  engine::ui::SpriteWidget* o = origin.get();
  engine::ui::SpriteWidget* t = target.get();
  if (!o || !t) return;
  originSize = DrawingSize(o);
  // Same comparison in origin units: at rate 0.5 a target 100 wide counts as 200 and matches an
  // origin of 200.
  targetSize = DivideByRate(DrawingSize(t), rate);
  if (originSize != targetSize) SetScaledDimensions(*t, rate, originSize);
}

void WidgetSpriteLinkScale::LateUpdate() {
  if (!editor) Link();
}

// WidgetToggleSprite

void WidgetToggleSprite::OnClick() {
  engine::ui::SpriteWidget* t = target.get();
  if (!t || on.empty() || off.empty()) return;
  // The `else` matters: two separate tests would switch "on" to "off" and straight back. A name
  // that is neither of the two is left as it is.
  if (t->spriteName() == on)
    t->set_spriteName(off);
  else if (t->spriteName() == off)
    t->set_spriteName(on);
}

const engine::MethodTable* WidgetToggleSprite::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &WidgetToggleSprite::OnClick)});
  return &table;
}

void InputName::Update() {
  engine::ui::Label* from = uiLabel.get();
  engine::ui::Label* to = textMesh.get();
  if (from && to) to->set_text(from->text());
}

void LabelEraseNewLine::Start() {
  label = GetComponent<engine::ui::Label>();
}

void LabelEraseNewLine::Update() {
  engine::ui::Label* l = label.get();
  // Searching first avoids copying and setting the text on frames without a line feed.
  if (!l || l->text().find('\n') == std::string::npos) return;
  std::string t = l->text();
  std::erase(t, '\n');
  l->set_text(std::move(t));
}

void ProgressBar::Update() {
  if (!start) return;
  const engine::Vector3 e = transform().eulerAngles();
  // The turn adds to the current z angle, so stopping and restarting continues from where it
  // stood; x and y are forced to 0. At -1 turn a second, a quarter second adds -90 degrees.
  transform().set_eulerAngles({0, 0, e.z + SPEED * 360.0f * engine::Time::deltaTime});
}
