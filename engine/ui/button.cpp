/*
 * Paints a button's state onto its target widget and runs its click list. The events listed in the
 * method table end in SetState or in the onClick list, and act only while isEnabled() holds, which
 * rests on the collider as well as on the button itself.
 */
#include "engine/ui/button.h"

#include "engine/physics/collider.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/widget.h"

namespace engine::ui {

Button* Button::current = nullptr;

BoxCollider2D* FitCollider(Widget* widget) {
  if (!widget) return nullptr;
  GameObject* go = widget->gameObject();
  auto* box = go->GetComponent<BoxCollider2D>();
  if (!box) box = go->AddComponent<BoxCollider2D>();
  Rect r = widget->drawingDimensions();
  box->offset = r.center();
  box->size = {r.width, r.height};
  return box;
}

// The 2D collider, else a 3D one: either takes the touches.
Behaviour* Button::collider() const {
  if (auto* c = GetComponent<Collider2D>()) return c;
  return GetComponent<Collider>();
}

Widget* Button::target() const {
  GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
  return go ? go->GetComponent<Widget>() : nullptr;
}

void Button::Start() {
  if (Widget* w = target()) {
    // Read before the SetState below, which would otherwise paint the disabled colour first and
    // have it kept as the default.
    defaultColor_ = w->color;
    if (auto* s = dynamic_cast<SpriteWidget*>(w); s && normalSprite.empty())
      normalSprite = s->spriteName();
  }
  if (!collider()) FitCollider(GetComponent<Widget>());
  if (!isEnabled()) SetState(State::Disabled);
}

void Button::OnCloned(const CloneMap& map) {
  tweenTarget = map.Map(tweenTarget);
  RemapTargets(onClick, map);
}

bool Button::isEnabled() const {
  auto* c = collider();
  return enabled() && c && c->enabled();
}

void Button::set_isEnabled(bool on) {
  if (auto* c = collider()) c->set_enabled(on);
  SetState(on ? (hovered_ ? State::Hover : State::Normal) : State::Disabled);
}

void Button::set_defaultColor(Color c) {
  defaultColor_ = c;
  SetState(state_);
}

void Button::SetState(State s) {
  state_ = s;
  Widget* w = target();
  if (!w) return;
  const Color colors[] = {defaultColor_, hover, pressed, disabledColor};
  // The State value is the index here and into the names below, so both arrays must keep the
  // enum's order.
  w->color = colors[int(s)];
  if (auto* sprite = dynamic_cast<SpriteWidget*>(w)) {
    const std::string* names[] = {&normalSprite, &hoverSprite, &pressedSprite, &disabledSprite};
    // A state without its own sprite falls back to normalSprite; with that empty too, the sprite
    // is left alone.
    const std::string& name = names[int(s)]->empty() ? normalSprite : *names[int(s)];
    if (!name.empty()) sprite->set_spriteName(name);
  }
}

void Button::OnClick() {
  if (!isEnabled()) return;
  ExecuteAs(current, this, onClick);
}

void Button::OnPress(bool down) {
  if (!isEnabled()) return;
  SetState(down ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void Button::OnHover(bool over) {
  // Kept even while disabled, so that set_isEnabled(true) can go straight to Hover. A held press
  // keeps its look until OnPress(false) reads this flag.
  hovered_ = over;
  if (isEnabled() && state_ != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void Button::OnDragOut() {
  // Unlike a release, this ignores hovered_, which stays as OnHover last set it.
  if (isEnabled()) SetState(State::Normal);
}

const MethodTable* Button::GetMethods() const {
  static const MethodTable table(
      Behaviour::GetMethods(),
      {Method("OnClick", &Button::OnClick), Method("OnPress", &Button::OnPress),
       Method("OnHover", &Button::OnHover), Method("OnDragOut", &Button::OnDragOut)});
  return &table;
}

}  // namespace engine::ui
