#pragma once
// Velkor::Singleton: the first component of T to be created is the instance;
// a later one removes its whole scene object. Velkor::SingletonDontDestroy
// also keeps the instance's object through scene loads.

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/type_name.h"

namespace Velkor {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The registered instance; logs "<T> is not exist." when there is none.
  // Never searches the scene.
  static T* Instance() {
    T* t = instance().get();
    if (!t) Debug::Log(TypeName<T>() + " is not exist.");
    return t;
  }

 protected:
  // Derived components override AwakeInstance, not Awake.
  void Awake() final { AwakeInstance(); }

  // The creation step. False when this component has just been registered as
  // the instance; true when it already was, or when it is a duplicate (then
  // it is disabled and its scene object destroyed).
  virtual bool AwakeInstance() {
    engine::Ref<T>& inst = instance();
    T* self = static_cast<T*>(this);
    if (inst == self) return true;
    if (!inst) {
      inst = self;
      return false;
    }
    set_enabled(false);
    engine::Destroy(gameObject());
    return true;
  }

  static engine::Ref<T>& instance() { return ResetStatic<Statics>().instance; }

 private:
  struct Statics {
    engine::Ref<T> instance;
  };
};

template <class T>
class SingletonDontDestroy : public Singleton<T> {
 protected:
  bool AwakeInstance() override {
    if (Singleton<T>::AwakeInstance()) return true;
    engine::DontDestroyOnLoad(this->gameObject());
    return false;
  }
};

}  // namespace Velkor
