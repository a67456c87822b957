#pragma once
// Creating, copying and retiring scene objects, in the three libraries'
// forms (Tarnwick::Basic, Velkor, QV), which differ in detail.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/collection_ops.h"
#include "framework/debug.h"

namespace framework_detail {

// The name every retired object takes until it is gone.
inline constexpr const char* kRetiredObjectName = "__Retired__";

// A copy of the template at the path (cached load or not), named like it,
// without parent; null with a message when there is none or it is no object.
engine::GameObject* CreateFromResources(const std::string& path, bool cached);
// Deactivates, renames, detaches and zeroes the object (and clears its
// sprite when `clearRenderer`), then destroys it after the delay.
void Retire(engine::GameObject* object, float delay, bool clearRenderer);
// A copy named like the source under `parent` (the source's when null).
engine::GameObject* CloneUnder(const engine::GameObject* source, engine::Transform* parent,
                               bool keepWorldWhileAttaching);

}  // namespace framework_detail

namespace Tarnwick::Basic {

class SceneObject {
 public:
  static engine::GameObject* CreateFromResources(const std::string& path) {
    return framework_detail::CreateFromResources(path, false);
  }
  static void Destroy(engine::GameObject* object, float delay = 0) {
    framework_detail::Retire(object, delay, false);
  }
  static engine::GameObject* Clone(const engine::GameObject* source,
                                   engine::GameObject* parent = nullptr);

  // Replaces every present item of the caller's list by its copy under
  // `parent`, and gives the copies' components of type T.
  template <class T>
  static std::optional<std::vector<T*>> GetCloneBaseList(std::vector<engine::GameObject*>* list,
                                                         engine::GameObject* parent);
};

class Cast {
 public:
  // Every component of type T of the present objects, in order; null when
  // the array is absent or empty, or no object has one.
  template <class T>
  static std::optional<std::vector<T*>> GetUpCastList(
      const std::vector<engine::GameObject*>* objects) {
    if (!objects || objects->empty()) {
      Debug::Log("シーンオブジェクトが設定されていません。");
      return std::nullopt;
    }
    std::optional<std::vector<T*>> result;
    for (engine::GameObject* g : *objects) {
      if (!engine::IsAlive(g)) continue;
      std::vector<T*> found = g->GetComponents<T>();
      result = framework_detail::CollectionOps::AddCollection(std::move(result), &found);
    }
    return result;
  }
};

template <class T>
std::optional<std::vector<T*>> SceneObject::GetCloneBaseList(std::vector<engine::GameObject*>* list,
                                                             engine::GameObject* parent) {
  if (!list || list->empty()) {
    Debug::Log("オブジェクトリストが設定されていません。");
    return std::nullopt;
  }
  for (engine::GameObject*& item : *list)
    if (engine::IsAlive(item)) item = Clone(item, parent);
  return Cast::GetUpCastList<T>(list);
}

}  // namespace Tarnwick::Basic

namespace Velkor {

class SceneObjectCustom {
 public:
  static engine::GameObject* CreateFromResources(const std::string& path) {
    return framework_detail::CreateFromResources(path, false);
  }
  static void Destroy(engine::GameObject* object, float delay) {
    framework_detail::Retire(object, delay, true);
  }
  // At the end of the frame, without the retiring steps.
  static void Destroy(engine::GameObject* object);
  static engine::GameObject* Clone(const engine::GameObject* source,
                                   engine::GameObject* parent = nullptr);
  static engine::GameObject* Clone(const engine::GameObject* source, engine::Transform* parent);
};

}  // namespace Velkor

namespace framework_detail {
// The first object, in pre-order from `start` (itself included), whose name
// is the last piece of the "/"-separated path and whose ancestors bear the
// pieces before it, nearest last; they may lie above `start`. Empty pieces
// count. Null when none matches.
engine::GameObject* FindDeep(engine::GameObject* start, const std::string& name,
                             bool includeInactive);
}  // namespace framework_detail

namespace QV {

class SceneObjectExtensions {
 public:
  static engine::GameObject* FindDeep(engine::GameObject* object, const std::string& name,
                                      bool includeInactive = true) {
    return framework_detail::FindDeep(object, name, includeInactive);
  }
  // Through the game's resource cache, with the stop check.
  static engine::GameObject* CreateFromResources(const std::string& path) {
    return framework_detail::CreateFromResources(path, true);
  }
  static void Destroy(engine::GameObject* object, float delay = 0) {
    framework_detail::Retire(object, delay, true);
  }
  // A copy with the source's local position, rotation and scale.
  static engine::GameObject* Clone(const engine::GameObject* source,
                                   engine::Transform* parent = nullptr);
  template <class T>
  static T* Clone(const engine::GameObject* source, engine::Transform* parent = nullptr) {
    engine::GameObject* copy = Clone(source, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
};

class ComponentExtensions {
 public:
  // FindDeep from the component's object.
  static engine::GameObject* FindDeep(const engine::Component* component, const std::string& name,
                                      bool includeInactive = true) {
    return framework_detail::FindDeep(component ? component->gameObject() : nullptr, name,
                                      includeInactive);
  }
};

}  // namespace QV
