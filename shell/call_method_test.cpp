/*
 * Tests CallMethod end to end: a real object carries a Listener that records each text it hears,
 * and the records send to it by method name. One test covers which text arrives, the other the
 * sends that must reach nobody and must not crash.
 */
#include "shell/call_method.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "testing/engine_fixture.h"

namespace {

class Listener : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  void Hear(const std::string& text) { heard.push_back(text); }
  const engine::MethodTable* GetMethods() const override {
    // A send finds its handler by name, so Hear has to be listed here to be reached.
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Hear", &Listener::Hear)});
    return &table;
  }
};

class CallMethodTest : public testkit::EngineTest {};

TEST_F(CallMethodTest, SendsOwnTextOrTheGivenOne) {
  auto* go = engine::GameObject::Create("Target");
  auto* listener = go->AddComponent<Listener>();
  CallMethod hook(go, "Hear", "own");
  hook.Send();
  hook.Send("1");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"own", "1"}));
}

TEST_F(CallMethodTest, MissingTargetOrMethodDoesNothing) {
  auto* go = engine::GameObject::Create("Target");
  auto* listener = go->AddComponent<Listener>();
  CallMethod().Send("x");                // no target
  CallMethod(go, "Nothing", "").Send();  // no such method
  CallMethod(go, "", "").Send();         // empty name: sent, reaches nothing
  EXPECT_TRUE(listener->heard.empty());
  CallMethod gone(go, "Hear", "late");
  // Checked before this point because the listener goes with its object; the last send passes
  // simply by returning.
  engine::DestroyImmediate(go);
  gone.Send();  // the target is gone
}

}  // namespace
