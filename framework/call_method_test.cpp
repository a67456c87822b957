/*
 * Checks what a CallMethod delivers, to whom, and when it stays silent. The fixture puts two
 * receivers on one object and a third on its child, and each receiver records its arguments as
 * text. The tests compare those records after calls with set, replaced, missing or destroyed
 * targets.
 */
#include "framework/call_method.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;

// Records every call it gets, with the argument's kind and text.
struct Receiver : engine::Behaviour {
  std::vector<std::string> got;
  void OnDone(const engine::Value& v) {
    std::string quoted = "\"";
    quoted += v.AsString();
    // The quotes keep an empty string, recorded as two quote marks, distinct from a call that
    // carried no value.
    got.push_back(v.IsNone() ? "<none>" : quoted + "\"");
  }
  const engine::MethodTable* GetMethods() const override {
    // Built once on first use and shared by the receivers, on top of the base class's table.
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OnDone", &Receiver::OnDone)});
    return &table;
  }
};

class CallMethodTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    obj = GameObject::Create("Owner");
    first = obj->AddComponent<Receiver>();
    second = obj->AddComponent<Receiver>();
    child = GameObject::Create("Child", &obj->transform())->AddComponent<Receiver>();
  }
  GameObject* obj = nullptr;
  Receiver* first = nullptr;
  Receiver* second = nullptr;
  Receiver* child = nullptr;
};

TEST_F(CallMethodTest, ArgumentOfEachForm) {
  struct Case {
    const char* what;
    Velkor::CallMethod record;
    std::string expected;
  };
  const Case cases[] = {
      {"two-argument constructor sends \"\"", {obj, "OnDone"}, "\"\""},
      {"three-argument constructor", {obj, "OnDone", "42"}, "\"42\""},
      {"no text given at all",
       [&] {
         // The default constructor leaves stringParam unset, and filling just the target and the
         // name keeps it so; Call() then passes an empty Value.
         Velkor::CallMethod m;
         m.target = obj;
         m.methodName = "OnDone";
         return m;
       }(),
       "<none>"},
  };
  for (const auto& c : cases) {
    // The cases share this receiver, so earlier records must go before the next comparison.
    first->got.clear();
    c.record.Call();
    EXPECT_EQ(first->got, std::vector<std::string>{c.expected}) << c.what;
  }
}

TEST_F(CallMethodTest, EveryComponentOfTargetButNotChildren) {
  Velkor::CallMethod m(obj, "OnDone", "x");
  m.Call();
  EXPECT_EQ(first->got.size(), 1u);
  EXPECT_EQ(second->got.size(), 1u);
  EXPECT_TRUE(child->got.empty());
}

TEST_F(CallMethodTest, TextOverridesForOneCallOnly) {
  Velkor::CallMethod m(obj, "OnDone", "kept");
  m.Call("once");
  m.Call();
  EXPECT_EQ(first->got, (std::vector<std::string>{"\"once\"", "\"kept\""}));
  EXPECT_EQ(m.stringParam, "kept");
}

TEST_F(CallMethodTest, SilentNoOps) {
  Velkor::CallMethod none;
  none.Call();  // nothing set
  Velkor::CallMethod noName(obj, "");
  noName.Call();
  Velkor::CallMethod unknown(obj, "NoSuchMethod", "x");
  // A name with no matching method must pass without even a log entry.
  unknown.Call();
  EXPECT_TRUE(first->got.empty());
  EXPECT_TRUE(engine::log::Captured().empty());
}

TEST_F(CallMethodTest, TargetDestroyedWithItsSceneDoesNothing) {
  // Points into the receiver itself, so it may be read only while scene A's object lives.
  std::vector<std::string>* got = nullptr;
  Velkor::CallMethod m;
  engine::Scenes::Register("A", [&] {
    auto* g = GameObject::Create("Window");
    got = &g->AddComponent<Receiver>()->got;
    m.Set(g, "OnDone", "x");
  });
  engine::Scenes::Register("B", [] {});
  engine::Scenes::LoadScene("A");
  Step();
  m.Call();
  ASSERT_EQ(got->size(), 1u);
  engine::Scenes::LoadScene("B");
  Step();
  // The Ref turns false once its object is destroyed, which makes the next call return early.
  EXPECT_FALSE(m.target);
  m.Call();  // must not touch the destroyed receiver
  SUCCEED();
}

TEST_F(CallMethodTest, SetReplacesAllThree) {
  auto* other = GameObject::Create("Other")->AddComponent<Receiver>();
  Velkor::CallMethod m(obj, "Nothing");
  // Were the old target kept, the new name OnDone would reach first, whose record must stay empty.
  m.Set(other->gameObject(), "OnDone", "new");
  m.Call();
  EXPECT_TRUE(first->got.empty());
  EXPECT_EQ(other->got, std::vector<std::string>{"\"new\""});
}

}  // namespace
