#pragma once
// Showing, hiding and labelling through references that may be unset or
// destroyed: those are left alone and read as hidden.
//
//   engine::ui::Show(lockIcon, false);     // an object or a component's object
//   if (engine::ui::Shown(checkSprite)) ...
//   engine::ui::SetText(stageNumLabel, "STAGE");

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"

namespace engine::ui {

template <class T>
GameObject* ObjectOf(T* p) {
  if constexpr (std::is_base_of_v<GameObject, T>)
    return p;
  else
    return p ? p->gameObject() : nullptr;
}

template <class T>
void Show(const Ref<T>& r, bool on) {
  if (GameObject* go = ObjectOf(r.get())) go->SetActive(on);
}

template <class T>
bool Shown(const Ref<T>& r) {
  const GameObject* go = ObjectOf(r.get());
  return go && go->activeSelf();
}

inline void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}

}  // namespace engine::ui
