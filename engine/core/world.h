#pragma once
// Engine internals: the objects of every loaded scene, the step lists of the
// frame loop, the creation batch and the one release point. Game code uses
// game_object.h.
//
// Lifetime: destroying runs OnDisable/OnDestroy and marks the object dead (its
// references read empty); its memory, and the frames of its routines, are
// freed only by Release(), the last slot of the frame, so nothing a step is
// walking disappears under it.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class World {
 public:
  static World& Get();

  // Every object, in load order; dead ones stay listed until the release.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Adds a new object to the scene being built, else to the active scene.
  GameObject* Adopt(std::unique_ptr<GameObject> g);

  int activeScene() const { return activeScene_; }
  void set_activeScene(int scene) { activeScene_ = scene; }
  // The scene that new objects join while a builder runs (0: none).
  int buildingScene() const { return buildingScene_; }
  void set_buildingScene(int scene) { buildingScene_ = scene; }

  // Creation batches: Awake and OnEnable wait until the outermost closes.
  void OpenBatch() { ++batchDepth_; }
  void CloseBatch();

  // Whether Engine::Step is running a frame (DestroyImmediate frees between
  // frames only).
  bool inFrame() const { return inFrame_; }
  void set_inFrame(bool on) { inFrame_ = on; }

  // A walk over objects or components that callbacks may destroy from (a
  // by-name send or broadcast, the pause and quit calls, a routine run
  // between frames). While one is in progress DestroyImmediate only marks;
  // the end of the outermost walk between frames frees what it marked.
  class Walk {
   public:
    Walk() { ++Get().walkDepth_; }
    ~Walk() { Get().EndWalk(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };
  // DestroyImmediate: frees at once when no frame and no walk is running,
  // else leaves it to the release or to the end of the walk.
  void ReleaseNowOrAfterWalk();

  // A new component joins the step lists and wakes as the batch allows.
  void Attach(Component* c);
  // A component turned on: OnEnable (and Awake if owed) as the batch allows.
  void Enable(Component* c);
  void RefreshActive(GameObject* g, bool parentActive);

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();

  // Destroy at `due` scaled seconds; the release point of that frame does it.
  void QueueDestroy(Object* o, double due);
  // OnDisable and OnDestroy now, marked dead now; memory at the release.
  void DestroyNow(Object* o);
  // Destroys every root of a scene now (memory at the release).
  void DestroyScene(int scene);
  // The release point: queued destroys that are due (unless !runQueued, for
  // DestroyImmediate between frames), children and components left on
  // destroyed objects and the frames of finished routines, in rounds until
  // none of them makes more (a frame's locals may destroy), then the memory
  // of everything dead. Frames always go before the components they point
  // into.
  void Release(bool runQueued = true);
  // Drops everything without callbacks.
  void Clear();

  static void SetScene(GameObject* g, int scene);  // the whole subtree
  static ComponentCloner ClonerOf(const Component* c) { return c->cloner_; }
  // Room for a copy's components and children, made in one go.
  static void Reserve(GameObject* g, size_t components, size_t children);
  static uint8_t StepsOf(const Component* c) { return c->steps_; }

 private:
  struct PendingDestroy {
    Object* target;
    std::shared_ptr<LifeToken> life;
    double due;
  };

  void Activate(Component* c);           // Awake (once) and OnEnable as the state allows
  static void Deactivate(Component* c);  // OnDisable as owed, routines stopped
  // Runs one per-frame step on the components of a list that have started
  // and are enabled on an active object.
  static void RunStep(const std::vector<Component*>& list, void (Component::*step)());
  static void CollectSubtree(GameObject* g, std::vector<GameObject*>& out);
  void EndWalk();
  bool RunDueDestroys();
  bool DestroyOrphans();
  void DetachDestroyed();
  void FreeDestroyed();

  std::vector<std::unique_ptr<GameObject>> objects_;  // load order
  std::vector<Component*> updateList_, lateList_, fixedList_, startList_;
  int batchDepth_ = 0;
  std::vector<Component*> deferred_;  // waiting for Awake/OnEnable
  int buildingScene_ = 0;
  int activeScene_ = 1;
  std::vector<PendingDestroy> destroyQueue_;
  bool inFrame_ = false;
  bool dirty_ = false;  // something is dead and waits for the release
  bool releasing_ = false;
  int walkDepth_ = 0;
  bool releaseAfterWalk_ = false;  // a DestroyImmediate inside a walk between frames
};

}  // namespace engine
