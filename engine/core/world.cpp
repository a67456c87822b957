#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Destroys that make more destroys (an OnDestroy that destroys, a child made
// under a dying parent) are taken in rounds; a chain longer than this is a
// fault of the game and is cut off.
constexpr int kMaxReleaseRounds = 64;
}  // namespace

World& World::Get() {
  static World w;
  return w;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> g) {
  GameObject* raw = g.get();
  raw->scene_ = buildingScene_ ? buildingScene_ : activeScene_;
  objects_.push_back(std::move(g));
  return raw;
}

void World::CloseBatch() {
  if (--batchDepth_ > 0) return;
  // Activating may create more components (they join the queue) or destroy
  // queued ones at once (they stay listed, skipped, until the walk ends).
  Walk walk;
  for (size_t i = 0; i < deferred_.size(); ++i) Activate(deferred_[i]);
  deferred_.clear();
}

void World::Attach(Component* c) {
  if (c->steps_ & detail::kUpdate) updateList_.push_back(c);
  if (c->steps_ & detail::kLateUpdate) lateList_.push_back(c);
  if (c->steps_ & detail::kFixedUpdate) fixedList_.push_back(c);
  if (c->steps_ & detail::kStart)
    startList_.push_back(c);
  else
    c->started_ = true;
  Enable(c);
}

void World::Enable(Component* c) {
  if (batchDepth_ > 0)
    deferred_.push_back(c);
  else
    Activate(c);
}

void World::Activate(Component* c) {
  GameObject* g = c->owner_;
  if (c->destroyed_ || !g->activeInHierarchy_) return;
  Walk walk;  // an Awake that destroys its object at once frees it after OnEnable is decided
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
  // OnEnable and OnDisable may destroy this object or others at once: they
  // only mark until the walk ends.
  Walk walk;
  bool now = parentActive && g->activeSelf_;
  if (now != g->activeInHierarchy_) {
    g->activeInHierarchy_ = now;
    // Index loop: OnEnable may add components; they wake by themselves.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (now)
        Enable(c);
      else
        Deactivate(c);
    }
  }
  if (g->transform_.children_.empty()) return;
  // Children follow; a child's own flag decides whether it changes. The list
  // as it was: a handler that moves a child elsewhere (it was refreshed by
  // the move) must not make the walk skip the next one, and a child added
  // meanwhile was refreshed when it came.
  // Most objects have a few children: the list is copied to the stack.
  const std::vector<Transform*>& live = g->transform_.children_;
  const size_t n = live.size();
  constexpr size_t kOnStack = 16;
  Transform* onStack[kOnStack];
  std::vector<Transform*> onHeap;
  Transform* const* children = onStack;
  if (n <= kOnStack) {
    std::copy(live.begin(), live.end(), onStack);
  } else {
    onHeap = live;
    children = onHeap.data();
  }
  for (size_t i = 0; i < n; ++i) {
    Transform* ch = children[i];
    if (ch->parent_ == &g->transform_ && !ch->owner_->destroyPending_)
      RefreshActive(ch->gameObject(), g->activeInHierarchy_);
  }
}

void World::RunStarts() {
  // Components added by a Start get theirs in the same pass.
  for (size_t i = 0; i < startList_.size(); ++i) {
    Component* c = startList_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  std::erase_if(startList_, [](Component* c) { return c->started_ || c->destroyed_; });
}

void World::RunStep(const std::vector<Component*>& list, void (Component::*step)()) {
  // Index loop over the first n: components added during the step wait for
  // the next frame; destroyed ones stay listed (skipped) until the release.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enableCalled_ && !c->destroyed_) (c->*step)();
  }
}

void World::RunUpdates() {
  RunStep(updateList_, &Component::Update);
}
void World::RunFixedUpdates() {
  RunStep(fixedList_, &Component::FixedUpdate);
}
void World::RunLateUpdates() {
  RunStep(lateList_, &Component::LateUpdate);
}

void World::CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* ch : g->transform_.children_) CollectSubtree(ch->gameObject(), out);
}

void World::QueueDestroy(Object* o, double due) {
  destroyQueue_.push_back({o, o->life(), due});
}

void World::DestroyNow(Object* o) {
  if (!o || !o->alive()) return;
  // OnDisable and OnDestroy may destroy more at once: that only marks until
  // this destroy is through.
  Walk walk;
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
  // Index loops: handlers may add components; DestroyOrphans takes those.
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
    for (auto& c : x->components_)
      if (c->destroyed_) c->life()->alive = false;
  }
  dirty_ = true;
}

void World::DestroyScene(int scene) {
  // Index loop: OnDestroy handlers may create objects (they join the scene
  // being built or the active one, not this one); nothing is freed until the
  // loop is through.
  Walk walk;
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    if (g->alive() && g->scene_ == scene && !g->transform_.parent_) DestroyNow(g);
  }
}

bool World::RunDueDestroys() {
  if (destroyQueue_.empty()) return false;
  double now = Time::TimeExact();
  std::vector<PendingDestroy> due;
  std::erase_if(destroyQueue_, [&](const PendingDestroy& p) {
    if (!p.life->alive) return true;
    if (p.due <= now + 1e-9) {
      due.push_back(p);
      return true;
    }
    return false;
  });
  for (auto& p : due)
    if (p.life->alive) DestroyNow(p.target);
  return !due.empty();
}

bool World::DestroyOrphans() {
  if (!dirty_) return false;
  bool found = false;
  // Index loops: the destroys run handlers that may create objects.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    if (g->destroyPending_) {
      // Components added to a dying object go with it.
      for (size_t j = 0; j < g->components_.size(); ++j) {
        Component* c = g->components_[j].get();
        if (!c->destroyed_) {
          DestroyNow(c);
          found = true;
        }
      }
      continue;
    }
    Transform* p = g->transform_.parent_;
    if (p && p->owner_->destroyPending_) {
      DestroyNow(g);  // made or moved under a dying parent: it goes with it
      found = true;
    }
  }
  return found;
}

void World::ReleaseNowOrAfterWalk() {
  if (inFrame_) return;
  if (walkDepth_ > 0)
    releaseAfterWalk_ = true;
  else
    Release(false);
}

void World::EndWalk() {
  if (--walkDepth_ > 0 || !releaseAfterWalk_ || inFrame_) return;
  releaseAfterWalk_ = false;
  Release(false);
}

void World::Release(bool runQueued) {
  // A DestroyImmediate from a routine local or a handler the release runs
  // joins the rounds under way.
  if (releasing_) return;
  releasing_ = true;
  int round = 0;
  while (round++ < kMaxReleaseRounds) {
    bool more = runQueued && RunDueDestroys();
    bool orphans = DestroyOrphans();
    // Frames go while their components still stand; their locals may
    // destroy more, which the next round takes.
    bool frames = routines::ReleaseFinished();
    if (!more && !orphans && !frames) break;
  }
  if (round > kMaxReleaseRounds) log::Error("Destroy: destroys keep making destroys; cut off");
  FreeDestroyed();
  releasing_ = false;
}

void World::FreeDestroyed() {
  if (!dirty_) return;
  DetachDestroyed();
  dirty_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(updateList_, gone);
  std::erase_if(lateList_, gone);
  std::erase_if(fixedList_, gone);
  std::erase_if(startList_, gone);
  std::erase_if(deferred_, gone);
  for (auto& g : objects_) {
    if (g->destroyPending_) continue;  // freed whole below
    auto& comps = g->components_;
    for (size_t i = comps.size(); i-- > 0;)
      if (comps[i]->destroyed_) comps.erase(comps.begin() + long(i));
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->destroyPending_; });
}

void World::DetachDestroyed() {
  // No live object may keep a pointer into what is about to be freed.
  for (auto& g : objects_) {
    Transform& t = g->transform_;
    if (g->destroyPending_) {
      for (auto& c : g->components_) {
        c->destroyed_ = true;
        c->life()->alive = false;
      }
      if (t.parent_ && !t.parent_->owner_->destroyPending_) std::erase(t.parent_->children_, &t);
    } else if (t.parent_ && t.parent_->owner_->destroyPending_) {
      log::Error("Destroy: \"" + g->name() + "\" outlived its destroyed parent");
      std::erase(t.parent_->children_, &t);
      t.parent_ = nullptr;
    }
  }
}

void World::SetScene(GameObject* g, int scene) {
  g->scene_ = scene;
  for (Transform* ch : g->transform_.children_) SetScene(ch->gameObject(), scene);
}

void World::Reserve(GameObject* g, size_t components, size_t children) {
  g->components_.reserve(components);
  g->transform_.children_.reserve(children);
}

void World::Clear() {
  for (auto& g : objects_) {
    g->life()->alive = false;
    for (auto& c : g->components_) c->life()->alive = false;
  }
  routines::Clear();  // frames may touch their components: before those go
  objects_.clear();
  updateList_.clear();
  lateList_.clear();
  fixedList_.clear();
  startList_.clear();
  deferred_.clear();
  destroyQueue_.clear();
  batchDepth_ = 0;
  buildingScene_ = 0;
  activeScene_ = 1;
  inFrame_ = false;
  dirty_ = false;
  releasing_ = false;
  walkDepth_ = 0;
  releaseAfterWalk_ = false;
}

}  // namespace engine
