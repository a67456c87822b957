#include "platform/java_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

using platform::java::Args;
using platform::java::CallResult;
using platform::java::JavaClass;
using platform::java::Registry;

// Receives the Java side's replies by name.
class Receiver : public engine::Behaviour {
 public:
  std::vector<std::pair<int, std::string>> got;  // frame, text
  void OnReply(const std::string& text) { got.emplace_back(engine::Time::frameCount, text); }
  const engine::MethodTable* GetMethods() const override {
    // Ties the name "OnReply" to the member function so that a message can find it. Built once and
    // chained to the base table, which keeps the base's methods reachable.
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OnReply", &Receiver::OnReply)});
    return &table;
  }
};

class JavaBridgeTest : public testkit::EngineTest {};

TEST_F(JavaBridgeTest, UnregisteredClassFailsToBind) {
  EXPECT_FALSE(JavaClass::Bind("com.example.Missing"));
  Registry::Register("com.example.Missing");
  EXPECT_TRUE(JavaClass::Bind("com.example.Missing"));
  // The reset clears the bridge's state, registry included, so the name no longer binds.
  engine::Engine::Reset();  // stand-ins do not leak into the next test
  EXPECT_FALSE(JavaClass::Bind("com.example.Missing"));
}

TEST_F(JavaBridgeTest, StaticCallsPassArgumentsAndResultsAndAreRecorded) {
  Registry::Register("com.example.Device")
      .Static("getCountryCode",
              [](const Args&) {
                // The literal becomes a text through Value's const char* constructor; without that
                // one, the pointer would turn into a bool.
                return CallResult{true, "JP", {}};
              })
      .Static("getVersionCode",
              [](const Args&) {
                return CallResult{true, 45, {}};
              })
      .Static("isInstalled",
              [](const Args& a) {
                return CallResult{true, std::get<std::string>(a.at(0)) == "com.example.app", {}};
              })
      .Static("crash", [](const Args&) { return CallResult::Fail("RuntimeException"); })
      .StaticInt("SDK_INT", 25);
  auto cls = JavaClass::Bind("com.example.Device");
  ASSERT_TRUE(cls);

  EXPECT_EQ(cls->CallStatic("getCountryCode").value.AsString(), "JP");
  EXPECT_EQ(cls->CallStatic("getVersionCode").value.AsInt(), 45);
  EXPECT_TRUE(cls->CallStatic("isInstalled", {"com.example.app"}).value.AsBool());
  EXPECT_FALSE(cls->CallStatic("isInstalled", {"other"}).value.AsBool());
  EXPECT_EQ(cls->GetStaticInt("SDK_INT").value.AsInt(), 25);
  // Reading a result as the wrong kind gives that kind's default.
  EXPECT_EQ(cls->CallStatic("getCountryCode").value.AsInt(), 0);

  CallResult failed = cls->CallStatic("crash");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error, "RuntimeException");
  CallResult unknown = cls->CallStatic("noSuchMethod", {1, true});
  EXPECT_FALSE(unknown);
  EXPECT_NE(unknown.error.find("NoSuchMethodError"), std::string::npos);
  EXPECT_FALSE(cls->GetStaticInt("NO_FIELD"));

  const auto& standIn = *Registry::Find("com.example.Device");
  // Seven calls: getCountryCode and isInstalled twice each, getVersionCode, crash and noSuchMethod
  // once. Reads of static fields are not recorded, failed calls are.
  ASSERT_EQ(standIn.calls().size(), 7u);
  EXPECT_EQ(standIn.calls()[6].method, "noSuchMethod");
  EXPECT_EQ(standIn.calls()[6].args, (Args{1, true}));
  EXPECT_EQ(standIn.CallsOf("isInstalled").size(), 2u);
}

TEST_F(JavaBridgeTest, InstanceCallsNeedAConstructibleClass) {
  auto& standIn = Registry::Register("com.example.Dialog");
  // A default CallResult is a success with no value, as a void method would give.
  standIn.Instance("show", [](int, const Args&) { return CallResult{}; });
  auto cls = JavaClass::Bind("com.example.Dialog");
  ASSERT_TRUE(cls);

  auto a = cls->New();
  auto b = cls->New();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->id(), b->id());
  Args args{7, std::string("title"), std::vector<int32_t>{1, 2, 3}};
  EXPECT_TRUE(b->Call("show", args));
  // Constructing a and b left no record, so the log holds the show call alone. The failing close
  // call below is recorded as well, so this check has to come before it.
  ASSERT_EQ(standIn.calls().size(), 1u);
  EXPECT_EQ(standIn.calls()[0].object, b->id());
  EXPECT_EQ(standIn.calls()[0].args, args);
  EXPECT_FALSE(a->Call("close"));  // no handler: an error, not a crash

  // Only New looks at this flag; objects made earlier keep working.
  standIn.Constructible(false);
  EXPECT_FALSE(cls->New());
}

TEST_F(JavaBridgeTest, StandInReplyArrivesAsMessageOnALaterFrame) {
  auto* target = engine::GameObject::Create("Bridge Target");
  auto* receiver = target->AddComponent<Receiver>();
  // Argument 1 names the scene object and argument 2 the method, so the caller decides who gets
  // the reply.
  Registry::Register("com.example.UrlScheme").Static("open", [](const Args& a) {
    platform::java::SendToGame(std::get<std::string>(a.at(1)), std::get<std::string>(a.at(2)),
                               "-1");
    return CallResult{};
  });

  // The call is made from inside a frame, the way a bridge component makes it.
  Step();
  // The send is stamped with this number, and delivery needs a greater one, so the text arrives at
  // callFrame + 1.
  int callFrame = engine::Time::frameCount;
  JavaClass::Bind("com.example.UrlScheme")
      ->CallStatic("open", {std::string("https://example.invalid/"), std::string("Bridge Target"),
                            std::string("OnReply")});
  EXPECT_TRUE(receiver->got.empty());  // never at once
  EXPECT_EQ(platform::java::PendingMessages(), 1);
  Step();
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0], std::make_pair(callFrame + 1, std::string("-1")));

  // A reply to an object that is not there is dropped.
  platform::java::SendToGame("Nobody", "OnReply", "x");
  Step();
  // The message leaves the queue even though nobody took it; it is not kept for an object created
  // later.
  EXPECT_EQ(platform::java::PendingMessages(), 0);
  EXPECT_EQ(receiver->got.size(), 1u);
}

}  // namespace
