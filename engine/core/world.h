#pragma once
// Engine internals: the objects of every loaded scene, the step lists of the
// frame loop and the queue of destroys. Game code uses game_object.h.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class World {
 public:
  static World& Get();

  std::vector<std::unique_ptr<GameObject>> objects;  // load order
  std::vector<Component*> updateList, lateList, fixedList, startList;
  int batchDepth = 0;
  std::vector<Component*> deferred;  // waiting for Awake/OnEnable
  int buildScene = 0;                // scene objects are created in while building
  int activeScene = 1;

  struct PendingDestroy {
    Object* target;
    std::shared_ptr<LifeToken> life;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue;

  void Register(Component* c);
  void Activate(Component* c);           // Awake (once) and OnEnable as the state allows
  static void Deactivate(Component* c);  // OnDisable as owed, routines stopped
  void RefreshActive(GameObject* g, bool parentActive);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();
  void ProcessDestroys(bool all = false);
  void DestroyNow(Object* o);
  void DestroyScene(int scene);
  void Clear();                                    // drops everything without callbacks
  static void SetScene(GameObject* g, int scene);  // the whole subtree
  static ComponentCloner ClonerOf(const GameObject* g, const Component* c);
  static uint8_t StepsOf(const Component* c) { return c->steps_; }

 private:
  // Runs one per-frame step on the components of a list that have started
  // and are enabled on an active object.
  static void RunStep(const std::vector<Component*>& list, void (Component::*step)());
  void CollectSubtree(GameObject* g, std::vector<GameObject*>& out);
  void Compact();
  bool dirty_ = false;
};

}  // namespace engine
