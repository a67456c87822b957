#pragma once
// Lazily found singletons: the instance is the first live component of T that
// the lookup finds. ComponentSingleton removes a duplicate component only;
// DontDestroySingleton removes the duplicate's whole object and keeps the
// instance's object through scene loads.

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/type_name.h"

namespace framework_detail {

template <class T>
struct LazyStatics {
  engine::Ref<T> instance;
};

// The stored instance, else the first live component of T (stored, even when
// none); logs "<T>は存在しません。" when there is still none.
template <class T>
T* LazyInstance() {
  engine::Ref<T>& inst = ResetStatic<LazyStatics<T>>().instance;
  if (!inst) inst = engine::FindObjectOfType<T>();
  if (!inst) Debug::Log(TypeName<T>() + "は存在しません。");
  return inst.get();
}

}  // namespace framework_detail

template <class T>
class ComponentSingleton : public engine::Behaviour {
 public:
  static T* Instance() { return framework_detail::LazyInstance<T>(); }

  // True when this is the instance; otherwise destroys this component only.
  bool CheckExistInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine::Destroy(this);
    return false;
  }

 protected:
  void Awake() override { CheckExistInstance(); }
};

template <class T>
class DontDestroySingleton : public engine::Behaviour {
 public:
  static T* Instance() { return framework_detail::LazyInstance<T>(); }

  // True when this is the instance; otherwise destroys this component and its
  // scene object.
  bool CheckExistInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine::Destroy(gameObject());
    engine::Destroy(this);
    return false;
  }

 protected:
  void Awake() override {
    if (CheckExistInstance()) engine::DontDestroyOnLoad(gameObject());
  }
};
