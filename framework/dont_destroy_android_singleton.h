#pragma once
// A DontDestroySingleton bound to the static Java class
// "com.tarnwick.unityplugin.<simple name of T>" of the plug-in.

#include <optional>
#include <string>

#include "framework/component_singleton.h"
#include "framework/java_value.h"

template <class T>
class DontDestroyAndroidSingleton : public DontDestroySingleton<T> {
 public:
  // The bound class, bound on first use; null (logged) while binding fails,
  // and tried again at the next call.
  static const platform::java::JavaClass* GetPlugin() {
    auto& s = State();
    if (s.plugin) return &*s.plugin;
    std::string name = "com.tarnwick.unityplugin." + TypeName<T>();
    s.plugin = platform::java::JavaClass::Bind(name);
    if (!s.plugin) Debug::Log(name + "は存在しません。");
    return s.plugin ? &*s.plugin : nullptr;
  }
  // The class of that name; on failure the previous handle stays.
  static const platform::java::JavaClass* GetPlugin(const std::string& name) {
    auto& s = State();
    if (s.plugin && name == s.className) return &*s.plugin;
    s.className = name;
    if (auto bound = platform::java::JavaClass::Bind(name))
      s.plugin = std::move(bound);
    else
      Debug::Log(name + "は存在しません。");
    return s.plugin ? &*s.plugin : nullptr;
  }

  // False when there is no class or the call raised.
  static bool CallStaticAction(const std::string& methodName,
                               const platform::java::Args& args = {}) {
    const platform::java::JavaClass* plugin = GetPlugin();
    if (!plugin) return false;
    if (plugin->CallStatic(methodName, args)) return true;
    Debug::Log("GetPlugin().CallStatic(methodName, args)の実行に失敗しました。");
    return false;
  }

  template <class R>
  static R CallStaticFunc(const std::string& methodName, R defaultResult,
                          const platform::java::Args& args = {}) {
    const platform::java::JavaClass* plugin = GetPlugin();
    if (!plugin) return defaultResult;
    platform::java::CallResult r = plugin->CallStatic(methodName, args);
    if (r) return FromJava<R>(r.value);
    Debug::Log("GetPlugin().CallStatic<T>(methodName, args)の実行に失敗しました。");
    return defaultResult;
  }

  static const std::string& className() { return State().className; }

 private:
  struct Statics {
    std::optional<platform::java::JavaClass> plugin;
    std::string className;
  };
  static Statics& State() { return ResetStatic<Statics>(); }
};
