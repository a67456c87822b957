#pragma once
// The base of the Java bridges: a Velkor::Singleton per bridge type holding a
// handle on its Java class and on one object of it, both made when first
// needed. No call fails outward: without the class or object, or when the
// call raises, a call does nothing and gives the result type's default.

#include <optional>
#include <string>

#include "framework/java_value.h"
#include "framework/singleton.h"

template <class T>
class AndroidBase : public Velkor::Singleton<T> {
 public:
  static constexpr const char* Split = "_";

  // The registered instance's handles; null without an instance.
  static const platform::java::JavaObject* AJO() {
    T* t = Velkor::Singleton<T>::Instance();
    return t && t->ajo ? &*t->ajo : nullptr;
  }
  static const platform::java::JavaClass* AJC() {
    T* t = Velkor::Singleton<T>::Instance();
    return t && t->ajc ? &*t->ajc : nullptr;
  }

  // Makes the Java object when missing; false (retried next time) on failure.
  static bool ExistAndroidJavaObject() {
    T* t = Velkor::Singleton<T>::Instance();
    if (!t) return false;
    if (!t->ajo)
      if (auto cls = platform::java::JavaClass::Bind(t->ClassName())) t->ajo = cls->New();
    return t->ajo.has_value();
  }
  static bool ExistAndroidJavaClass() {
    T* t = Velkor::Singleton<T>::Instance();
    if (!t) return false;
    if (!t->ajc) t->ajc = platform::java::JavaClass::Bind(t->ClassName());
    return t->ajc.has_value();
  }

  static void Call(const std::string& methodName, const platform::java::Args& args = {}) {
    if (ExistAndroidJavaObject()) AJO()->Call(methodName, args);
  }
  template <class R>
  static R Call(const std::string& methodName, const platform::java::Args& args = {}) {
    if (!ExistAndroidJavaObject()) return R{};
    platform::java::CallResult r = AJO()->Call(methodName, args);
    return r ? FromJava<R>(r.value) : R{};
  }
  static void CallStatic(const std::string& methodName, const platform::java::Args& args = {}) {
    if (ExistAndroidJavaClass()) AJC()->CallStatic(methodName, args);
  }
  template <class R>
  static R CallStatic(const std::string& methodName, const platform::java::Args& args = {}) {
    if (!ExistAndroidJavaClass()) return R{};
    platform::java::CallResult r = AJC()->CallStatic(methodName, args);
    return r ? FromJava<R>(r.value) : R{};
  }

  static bool Skip() { return false; }

  // The fully qualified Java class name of the bridge.
  virtual std::string ClassName() const = 0;

 protected:
  std::optional<platform::java::JavaObject> ajo;
  std::optional<platform::java::JavaClass> ajc;
};

// Scene markers with no behaviour.
class AndroidOnlyActiveObject : public engine::Behaviour {};
class AndroidOnlyObject : public engine::Behaviour {};
