/*
 * Keeps an on/off value and shows it through the alpha of the active sprite. Clicks and code both
 * change it through set_value, which also turns off the rest of a group.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"

namespace engine::ui {

Toggle* Toggle::current = nullptr;

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* t : FindObjectsOfType<Toggle>())
    if (t->group == group && t->value_) return t;
  return nullptr;
}

void Toggle::Start() {
  if (!started_) {
    started_ = true;
    value_ = startsActive;
  }
  Show();
}

void Toggle::OnCloned(const CloneMap& map) {
  activeSprite = map.Map(activeSprite);
  RemapTargets(onChange, map);
}

void Toggle::set_value(bool on) {
  // Marks the value as chosen even when it is unchanged, so a later Start does not replace it with
  // startsActive.
  started_ = true;
  if (value_ == on) return;
  value_ = on;
  // The others are set to false, which never enters this branch, so the calls do not recurse
  // further. Their onChange lists run before this toggle's own.
  if (on && group > 0)
    for (Toggle* t : FindObjectsOfType<Toggle>(true))
      if (t != this && t->group == group) t->set_value(false);
  Show();
  ExecuteAs(current, this, onChange);
}

void Toggle::Show() {
  if (Widget* w = activeSprite.get()) w->set_alpha(value_ ? 1.0f : 0.0f);
}

void Toggle::OnClick() {
  if (group > 0 && value_) return;  // a radio button stays on
  set_value(!value_);
}

const MethodTable* Toggle::GetMethods() const {
  static const MethodTable table(Behaviour::GetMethods(), {Method("OnClick", &Toggle::OnClick)});
  return &table;
}

}  // namespace engine::ui
