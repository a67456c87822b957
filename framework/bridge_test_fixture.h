#pragma once
// Tests of the phone bridges: a fresh data directory, the Java stand-ins
// installed, and helpers to read what they recorded.

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "framework/java_stand_ins.h"
#include "platform/java_bridge.h"
#include "testing/temp_data_dir.h"

namespace bridge_test {

// Whether a line of the game's log switch was written; lines are written in
// development builds only, so elsewhere this holds whatever was logged.
inline bool DevLogged(std::string_view fragment) {
  return !Debug::isDebugBuild() || engine::log::CapturedContains(fragment);
}

class BridgeTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    JavaStandIns::Install();
  }

  // A new object carrying one component of T.
  template <class T>
  static T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  // The arguments of the last call of a method; nothing when none.
  static std::optional<platform::java::Args> LastCall(const std::string& className,
                                                      const std::string& method) {
    auto calls = JavaStandIns::Find(className)->CallsOf(method);
    if (calls.empty()) return std::nullopt;
    return calls.back().args;
  }

  // Arguments as text, for failure messages.
  static std::string Text(const platform::java::Args& args) {
    std::string out;
    for (const auto& a : args) {
      if (!out.empty()) out += ", ";
      if (auto* i = std::get_if<int32_t>(&a)) out += std::to_string(*i);
      if (auto* b = std::get_if<bool>(&a)) out += *b ? "true" : "false";
      if (auto* s = std::get_if<std::string>(&a)) out += "\"" + *s + "\"";
      if (auto* v = std::get_if<std::vector<int32_t>>(&a)) {
        out += "[";
        for (int32_t x : *v) out += std::to_string(x) + " ";
        out += "]";
      }
    }
    return out;
  }
};

}  // namespace bridge_test
