#pragma once
// The singleton base of the Keelstore preference package: found or created on
// demand, never destroys a duplicate, and writes to the engine's log directly.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/reset_static.h"
#include "framework/type_name.h"

namespace framework_detail {
// "{0}" in a format replaced by the argument.
std::string FormatOne(std::string format, const std::string& arg);
}  // namespace framework_detail

template <class T>
class StoreSingleton : public engine::Behaviour {
 public:
  static constexpr const char* STR_TempInstanceOf = "Temp Instance of ";
  static constexpr const char* STR_ProblemDuringTheCreationOf =
      "Problem during the creation of {0}";

  // The instance; when there is none, the first live component of T, else a
  // new object "Temp Instance of <T>" carrying one. Init runs once for it.
  static T* instance() {
    engine::Ref<T>& inst = m_Instance();
    if (inst) return inst.get();
    if (T* found = engine::FindObjectOfType<T>()) {
      inst = found;
      found->Init();
      return found;
    }
    engine::GameObject* obj = engine::GameObject::Create(STR_TempInstanceOf + FullTypeName<T>());
    T* made = obj->AddComponent<T>();
    // Outside a creation batch Awake has registered and initialised it.
    if (!inst && made) {
      inst = made;
      made->Init();
    }
    if (!inst)
      engine::log::Error(
          framework_detail::FormatOne(STR_ProblemDuringTheCreationOf, FullTypeName<T>()));
    return inst.get();
  }

  virtual void Init() {}

 protected:
  void Awake() override {
    engine::Ref<T>& inst = m_Instance();
    if (!inst) {
      inst = static_cast<T*>(this);
      static_cast<T*>(this)->Init();
    }
    engine::log::Info(framework_detail::FormatOne("Awaking: {0}", gameObject()->name()));
  }

  void OnApplicationQuit() override { m_Instance().reset(); }

  static engine::Ref<T>& m_Instance() { return ResetStatic<Statics>().m_Instance; }

 private:
  struct Statics {
    engine::Ref<T> m_Instance;
  };
};
