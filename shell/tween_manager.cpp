/*
 * Restarts or shortens effects by walking the object tree. The own object's tweens and labels are
 * switched on directly, while particles, nested managers and skips go through one recursive walk
 * over the descendants. That walk leaves out the object it starts from, so a caller who wants the
 * root's own tweens skipped must call PositionSkip and ScaleSkip on it.
 */
#include "shell/tween_manager.h"

#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/tweener.h"

namespace {

template <class T>
void EnableAll(engine::GameObject* g) {
  for (T* c : g->GetComponents<T>()) c->set_enabled(true);
}

// Each descendant of `object`, a child after its own descendants.
template <class F>
void ForDescendants(engine::GameObject* object, F&& act) {
  // A null start makes the whole walk a no-op, which covers the static entry points.
  if (!object) return;
  // Copied: an action may add or reparent children; those added are not visited.
  const std::vector<engine::Transform*> children = object->transform().children();
  for (engine::Transform* child : children) {
    ForDescendants(child->gameObject(), act);
    act(child->gameObject());
  }
}

}  // namespace

void TweenManager::OnActivePosition() {
  EnableAll<engine::ui::PositionTweener>(gameObject());
}
void TweenManager::OnActiveScale() {
  EnableAll<engine::ui::ScaleTweener>(gameObject());
}
void TweenManager::OnActiveLabel() {
  EnableAll<engine::ui::Label>(gameObject());
}

void TweenManager::OnActiveAll() {
  OnActivePosition();
  OnActiveScale();
  OnActiveLabel();
  OnActiveParticleAllPlay();
}

void TweenManager::OnActiveParticleAllPlayRoop(engine::GameObject* object) {
  ForDescendants(object, [](engine::GameObject* g) {
    for (auto* p : g->GetComponents<engine::ParticleSystem>()) p->Play(false);
  });
}

void TweenManager::OnActiveTweenAllRoop(engine::GameObject* object) {
  ForDescendants(object, [](engine::GameObject* g) {
    // Each manager's OnActiveAll also plays the particles below it, so an effect beneath two
    // nested managers is told to play once for each.
    for (auto* m : g->GetComponents<TweenManager>()) m->OnActiveAll();
  });
}

void TweenManager::TweenSkipAllRoop(engine::GameObject* object) {
  ForDescendants(object, [](engine::GameObject* g) {
    PositionSkip(&g->transform());
    ScaleSkip(&g->transform());
  });
}

void TweenManager::PositionSkip(engine::Transform* t) {
  if (!t) return;
  // Only the duration changes: the tween is neither enabled nor moved here. One tween per object
  // is shortened, whereas EnableAll reaches several of a type.
  if (auto* tween = t->gameObject()->GetComponent<engine::ui::PositionTweener>())
    tween->duration = 0;
}

void TweenManager::ScaleSkip(engine::Transform* t) {
  if (!t) return;
  if (auto* tween = t->gameObject()->GetComponent<engine::ui::ScaleTweener>()) tween->duration = 0;
}

// SendMessage finds methods by these names; the static walks and skips take an argument and are
// not listed.
const engine::MethodTable* TweenManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OnActiveAll", &TweenManager::OnActiveAll),
          engine::Method("OnActivePosition", &TweenManager::OnActivePosition),
          engine::Method("OnActiveScale", &TweenManager::OnActiveScale),
          engine::Method("OnActiveLabel", &TweenManager::OnActiveLabel),
          engine::Method("OnActiveParticleAllPlay", &TweenManager::OnActiveParticleAllPlay),
          engine::Method("OnActiveTweenAll", &TweenManager::OnActiveTweenAll),
      });
  return &table;
}
