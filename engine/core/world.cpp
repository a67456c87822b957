#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

World& World::Get() {
  static World w;
  return w;
}

void World::Register(Component* c) {
  if (c->steps_ & detail::kUpdate) updateList.push_back(c);
  if (c->steps_ & detail::kLateUpdate) lateList.push_back(c);
  if (c->steps_ & detail::kFixedUpdate) fixedList.push_back(c);
  if (c->steps_ & detail::kStart)
    startList.push_back(c);
  else
    c->started_ = true;
}

void World::Activate(Component* c) {
  GameObject* g = c->owner_;
  if (c->destroyed_ || !g->activeInHierarchy_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enableCalled_ && g->activeInHierarchy_ && !c->destroyed_) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
}

void World::Deactivate(Component* c) {
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  routines::StopAll(c);
}

void World::RefreshActive(GameObject* g, bool parentActive) {
  bool now = parentActive && g->activeSelf_;
  if (now != g->activeInHierarchy_) {
    g->activeInHierarchy_ = now;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (now) {
        if (batchDepth > 0)
          deferred.push_back(c);
        else
          Activate(c);
      } else {
        Deactivate(c);
      }
    }
  }
  // Children follow; a child's own flag decides whether it changes.
  for (size_t i = 0; i < g->transform_.children_.size(); ++i)
    RefreshActive(g->transform_.children_[i]->gameObject(), g->activeInHierarchy_);
}

void World::RunStarts() {
  // Components added by a Start get theirs in the same pass.
  for (size_t i = 0; i < startList.size(); ++i) {
    Component* c = startList[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  std::erase_if(startList, [](Component* c) { return c->started_ || c->destroyed_; });
}

void World::RunStep(const std::vector<Component*>& list, void (Component::*step)()) {
  size_t n = list.size();  // components added during the step wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enableCalled_ && !c->destroyed_) (c->*step)();
  }
}

void World::RunUpdates() {
  RunStep(updateList, &Component::Update);
}
void World::RunFixedUpdates() {
  RunStep(fixedList, &Component::FixedUpdate);
}
void World::RunLateUpdates() {
  RunStep(lateList, &Component::LateUpdate);
}

void World::CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* ch : g->transform_.children_) CollectSubtree(ch->gameObject(), out);
}

void World::DestroyNow(Object* o) {
  if (!o || !o->alive()) return;
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    Deactivate(c);
    if (c->awoken_) c->OnDestroy();
    c->life()->alive = false;
    dirty_ = true;
    return;
  }
  auto* g = dynamic_cast<GameObject*>(o);
  if (!g || g->destroyPending_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(g, subtree);
  for (GameObject* x : subtree) x->destroyPending_ = true;
  for (GameObject* x : subtree)
    for (size_t i = 0; i < x->components_.size(); ++i) Deactivate(x->components_[i].get());
  for (GameObject* x : subtree)
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  if (Transform* p = g->transform_.parent_) {
    std::erase(p->children_, &g->transform_);
    g->transform_.parent_ = nullptr;
  }
  for (GameObject* x : subtree) {
    x->life()->alive = false;
    for (auto& c : x->components_) c->life()->alive = false;
  }
  dirty_ = true;
}

void World::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(updateList, gone);
  std::erase_if(lateList, gone);
  std::erase_if(fixedList, gone);
  std::erase_if(startList, gone);
  std::erase_if(deferred, gone);
  for (auto& g : objects) {
    if (!g->alive()) continue;
    std::vector<size_t> dead;
    for (size_t i = 0; i < g->components_.size(); ++i)
      if (g->components_[i]->destroyed_) dead.push_back(i);
    for (size_t k = dead.size(); k-- > 0;) {
      g->components_.erase(g->components_.begin() + long(dead[k]));
      g->cloners_.erase(g->cloners_.begin() + long(dead[k]));
    }
  }
  std::erase_if(objects, [](const std::unique_ptr<GameObject>& g) { return !g->alive(); });
}

void World::ProcessDestroys(bool all) {
  double now = Time::TimeExact();
  std::vector<PendingDestroy> due;
  std::erase_if(destroyQueue, [&](const PendingDestroy& p) {
    if (!p.life->alive) return true;
    if (all || p.due <= now + 1e-9) {
      due.push_back(p);
      return true;
    }
    return false;
  });
  for (auto& p : due)
    if (p.life->alive) DestroyNow(p.target);
  Compact();
}

void World::DestroyScene(int scene) {
  std::vector<GameObject*> roots;
  for (auto& g : objects)
    if (g->alive() && g->scene_ == scene && !g->transform_.parent_) roots.push_back(g.get());
  for (GameObject* g : roots) DestroyNow(g);
  Compact();
}

void World::SetScene(GameObject* g, int scene) {
  g->scene_ = scene;
  for (Transform* ch : g->transform_.children_) SetScene(ch->gameObject(), scene);
}

ComponentCloner World::ClonerOf(const GameObject* g, const Component* c) {
  for (size_t i = 0; i < g->components_.size(); ++i)
    if (g->components_[i].get() == c) return g->cloners_[i];
  return nullptr;
}

void World::Clear() {
  for (auto& g : objects) {
    g->life()->alive = false;
    for (auto& c : g->components_) c->life()->alive = false;
  }
  routines::Clear();
  objects.clear();
  updateList.clear();
  lateList.clear();
  fixedList.clear();
  startList.clear();
  deferred.clear();
  destroyQueue.clear();
  batchDepth = 0;
  buildScene = 0;
  activeScene = 1;
  dirty_ = false;
}

}  // namespace engine
