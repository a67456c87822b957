/*
 * Exercises by-name messages sent through game objects: which components receive a send, in what
 * order, and how the argument is converted. The test components append to the shared g_calls,
 * which the fixture clears before each test, and the tests compare that list with the calls they
 * expect. Derived chains its table to Base's, so inherited handlers are checked along with its
 * own.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

std::vector<std::string> g_calls;

class Base : public engine::Behaviour {
 public:
  // The default tag lets AddComponent<Base>() work without arguments. Inside the initializer, the
  // moved tag is the parameter, not the member.
  explicit Base(std::string tag = "base") : tag(std::move(tag)) {}
  void Ping() { g_calls.push_back(tag + ".Ping"); }
  void Say(const std::string& s) { g_calls.push_back(tag + ".Say:" + s); }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {
                                               engine::Method("Ping", &Base::Ping),
                                               engine::Method("Say", &Base::Say),
                                           });
    return &table;
  }
  std::string tag;
};

class Derived : public Base {
 public:
  Derived() : Base("derived") {}
  void Count(int n) { g_calls.push_back(tag + ".Count:" + std::to_string(n)); }
  void Raw(const engine::Value& v) {
    // Raw takes the Value itself, so no conversion happens and the kind shows what was sent.
    g_calls.push_back(tag + ".Raw:" + std::to_string(int(v.kind())));
  }
  const engine::MethodTable* GetMethods() const override {
    // The qualified call skips virtual dispatch; a virtual one would come back into this function
    // while its static is still being built.
    static const engine::MethodTable table(Base::GetMethods(),
                                           {
                                               engine::Method("Count", &Derived::Count),
                                               engine::Method("Raw", &Derived::Raw),
                                           });
    return &table;
  }
};

// Inherits its method table unchanged; placed between two receivers, it shows that a component
// without the method does not end the send.
class Silent : public engine::Behaviour {};

class MessagesTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(MessagesTest, EveryComponentWithTheNameReceivesInOrder) {
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Base>("first");
  g->AddComponent<Silent>();
  g->AddComponent<Derived>();
  g->SendMessage("Ping");
  g->SendMessage("Say", std::string("hi"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Ping", "derived.Ping", "first.Say:hi",
                                               "derived.Say:hi"}));
}

TEST_F(MessagesTest, ArgumentsConvertToTheMethodsType) {
  struct Case {
    engine::Value value;
    std::string expected;
  };
  // Text is parsed, 2.9 is cut to 2 rather than rounded, an empty Value gives 0 and true gives 1.
  std::vector<Case> cases = {
      {engine::Value(3), "derived.Count:3"},    {engine::Value("12"), "derived.Count:12"},
      {engine::Value(2.9f), "derived.Count:2"}, {engine::Value(), "derived.Count:0"},
      {engine::Value(true), "derived.Count:1"},
  };
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Derived>();
  for (const auto& c : cases) {
    g_calls.clear();
    g->SendMessage("Count", c.value);
    // An assert, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0], c.expected);
  }
  g_calls.clear();
  g->SendMessage("Raw", engine::Value("x"));
  g->SendMessage("Ping", engine::Value(5));  // an argument to a method without one is dropped
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived.Raw:4", "derived.Ping"}));
}

TEST_F(MessagesTest, MissingNameEmptyNameAndInactiveTargetAreSilent) {
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Base>();
  g->SendMessage("NoSuchMethod");
  g->SendMessage("");
  // Base does have Ping, so the silence after this comes from the inactive object alone.
  g->SetActive(false);
  g->SendMessage("Ping");
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessagesTest, ChildrenAreReachedOnlyByBroadcast) {
  auto* parent = engine::GameObject::Create("p");
  parent->AddComponent<Base>("p");
  auto* child = engine::GameObject::Create("c", &parent->transform());
  child->AddComponent<Base>("c");
  auto* hidden = engine::GameObject::Create("h", &parent->transform());
  hidden->AddComponent<Base>("h");
  hidden->SetActive(false);
  parent->SendMessage("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Ping"}));
  g_calls.clear();
  parent->BroadcastMessage("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Ping", "c.Ping"}));
  g_calls.clear();
  // The walk starts at the child itself and then climbs, hence c before p.
  child->SendMessageUpwards("Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Ping", "p.Ping"}));
}

TEST_F(MessagesTest, DisabledComponentsStillReceive) {
  auto* g = engine::GameObject::Create("a");
  // Disabling the component leaves its object active, and the object's activity is what gates a
  // send.
  g->AddComponent<Base>()->set_enabled(false);
  g->SendMessage("Ping");
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(MessagesTest, NamesInternToTheSameId) {
  engine::MessageName a("OnClick"), b(std::string("OnClick")), c("Other");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(a.text(), "OnClick");
  EXPECT_EQ(engine::MessageName("").id(), 0u);
}

}  // namespace
