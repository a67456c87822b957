#pragma once
// Small helpers of the stage's result steps for optional scene parts: each
// does nothing for a missing widget or object.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace stage_view {

inline engine::GameObject* ObjectOf(engine::GameObject* o) {
  return o;
}
inline engine::GameObject* ObjectOf(const engine::Component* c) {
  return c ? c->gameObject() : nullptr;
}
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& r) {
  return ObjectOf(r.get());
}

// Shows or hides the object (of the component).
template <class T>
void Show(const T& target, bool on) {
  if (engine::GameObject* o = ObjectOf(target)) o->SetActive(on);
}
template <class T>
bool Shown(const T& target) {
  engine::GameObject* o = ObjectOf(target);
  return o && o->activeSelf();
}

inline void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

// Shows the object and plays its particles, at `at` (world) when given.
inline void PlayParticle(const engine::Ref<engine::GameObject>& object,
                         const engine::Vector3* at = nullptr) {
  if (!object) return;
  if (at) object->transform().set_position(*at);
  object->SetActive(true);
  if (auto* p = object->GetComponent<engine::ParticleSystem>()) p->Play();
}

// Shows the object at twice its rest scale and bounces it back over 1.5 s,
// then sends `then` to `receiver`.
inline void BounceIn(engine::GameObject* object, engine::Vector3 rest, engine::GameObject* receiver,
                     const std::string& then) {
  object->transform().set_localScale(rest * 2.0f);
  object->SetActive(true);
  engine::tween::TweenArgs args;
  args.x = rest.x;
  args.y = rest.y;
  args.time = 1.5f;
  args.isLocal = true;
  args.easeType = engine::tween::EaseType::EaseOutBounce;
  args.onComplete = then;
  args.onCompleteTarget = receiver;
  engine::tween::ScaleTo(object, args);
}

}  // namespace stage_view
