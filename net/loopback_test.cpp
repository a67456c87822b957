// Both request clients against the loopback game server.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/json_objects.h"
#include "net/post.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/settings.h"
#include "testing/engine_fixture.h"
#include "testing/loopback_server.h"

namespace {

class LoopbackTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* holder = engine::GameObject::Create("JsonManager");
    // Both client components sit on one object, so a test can use either client or run the two
    // side by side.
    holder->AddComponent<JsonManager>();
    holder->AddComponent<Velkor::JsonManager>();
  }

  // Steps frames until the request has finished (the server answers on its
  // own threads).
  template <class Op>
  void StepUntilDone(const Op& isDone) {
    // Gives up after 600 rounds. With 5 ms of sleep in each, that is at least three seconds of
    // real time, which the server's threads need because frames alone do not wait for them.
    for (int i = 0; i < 600 && !isDone(); ++i) {
      Step();
      if (!isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A fatal failure returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(isDone());
  }

  testkit::LoopbackServer server_;
};

TEST_F(LoopbackTest, RepliesSortIntoSuccessOrFailureOnce) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool success;
  };
  // Success needs a body whose first character is { and last is }, and no transfer error. " {"
  // starts with a blank and has no closing bracket, "[]" has the wrong brackets, and the 500 reply
  // fails although its body is well shaped.
  const Case cases[] = {
      {"empty object", 200, "{}", true},  {"blank first", 200, " {", false},
      {"array", 200, "[]", false},        {"empty body", 200, "", false},
      {"server error", 500, "{}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.ReplyStatus("/News/GetNews", c.status, c.body);
    // The callbacks hold this list by reference, so it is declared before the operation and lives
    // through the extra frames below.
    std::vector<std::string> calls;
    auto op = JsonManager::Create(
        server_.Url("/News/GetNews"), [&](JsonOperation&) { calls.push_back("success"); },
        [&](JsonOperation&) { calls.push_back("failure"); },
        [&](JsonOperation&) { calls.push_back("finally"); }, {"deviceId", "d-1"});
    op->Start();
    StepUntilDone([&] { return op->isComplete(); });
    // Extra frames after completion give a repeated callback the chance to show up in the list.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{c.success ? "success" : "failure", "finally"}));
  }
}

TEST_F(LoopbackTest, RefusedConnectionFails) {
  std::string url;
  {
    // The server lives only inside this block. Its url outlives it and then points to a port where
    // nothing listens.
    testkit::LoopbackServer gone;
    url = gone.Url("/user/updateUserStatus");
  }
  std::vector<std::string> calls;
  auto op = Velkor::JsonManager::Create(
      url, [&](Velkor::JsonOperation&) { calls.push_back("success"); },
      [&](Velkor::JsonOperation&) { calls.push_back("failure"); },
      [&](Velkor::JsonOperation&) { calls.push_back("finally"); }, {"deviceId", "d"});
  op->Start();
  StepUntilDone([&] { return op->IsComplete(); });
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally"}));
  // Sorting sets this status only when the transfer itself reports an error, which tells it apart
  // from a reply with an unusable body.
  EXPECT_EQ(op->CurrentStatus(), Velkor::JsonOperation::Status::WWWError);
}

TEST_F(LoopbackTest, ARequestPastItsTimeLimitFails) {
  // The reply is held back until the gate opens, so the time limit is the only way for this
  // request to end.
  server_.Gate("/News/GetNews", {200, "{}"});
  std::vector<std::string> calls;
  auto op = JsonManager::Create(
      server_.Url("/News/GetNews"), nullptr, [&](JsonOperation&) { calls.push_back("failure"); },
      [&](JsonOperation&) { calls.push_back("finally"); }, 0.2f, {"deviceId", "d"});
  op->Start();
  StepUntilDone([&] { return op->isComplete(); });
  // Opened only after the wait for completion, so the held reply cannot overtake the time-out.
  server_.OpenGate();
  EXPECT_EQ(calls, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(op->status(), JsonOperation::Status::WWWError);
}

TEST_F(LoopbackTest, FormBodiesArriveByteForByte) {
  server_.ReplyJson("/user/updateUserStatus", R"({"eof":true})");
  server_.ReplyJson("/User/SetComment", R"({"status":true,"eof":true})");
  // The blank and the slash are there because both must be escaped in a form body.
  Global::deviceId = "dev id/1";

  auto main = JsonManager::Create(server_.Url("/user/updateUserStatus"),
                                  {Post::DeviceID, Global::deviceId, Post::UserName, "たま",
                                   Post::AppVerStr, std::to_string(Post::AppVerCode)});
  main->Start();
  auto second = Velkor::JsonManager::Create(
      server_.Url("/User/SetComment"), nullptr, nullptr, nullptr,
      {"deviceId", Global::deviceId, "iconId", 7, "comment", nullptr, "rate", 0.5});
  second->Start();
  StepUntilDone([&] { return main->isComplete() && second->IsComplete(); });

  auto first = server_.RequestsTo("/user/updateUserStatus");
  // Stops the test here if the count is wrong, since the lines below index the first entry.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].method, "POST");
  EXPECT_EQ(first[0].contentType, "application/x-www-form-urlencoded");
  // Pairs keep their order. A blank becomes %20 and not a plus sign, the slash becomes %2F, and
  // each kana becomes its three UTF-8 bytes, such as %E3%81%9F for the first.
  EXPECT_EQ(first[0].body, "device_id=dev%20id%2F1&user_name=%E3%81%9F%E3%81%BE&app_ver=45");
  auto other = server_.RequestsTo("/User/SetComment");
  ASSERT_EQ(other.size(), 1u);
  // The null comment is left out together with its key, while 7 and 0.5 are sent as plain digits.
  EXPECT_EQ(other[0].body, "deviceId=dev%20id%2F1&iconId=7&rate=0.5");
  EXPECT_EQ(second->GetJson<CommonJsonObject>()->eof, true);
}

TEST_F(LoopbackTest, PathOnlyEndpointsFailWithoutBaseAndReachTheServerWithOne) {
  server_.ReplyJson("/battle/loadRankingList", "{}");
  bool failed = false;
  // With no base set the address is a path without a host, so the request must fail.
  auto bare = JsonManager::Create(URL::LoadRankingList(), nullptr,
                                  [&](JsonOperation&) { failed = true; }, nullptr, {"k", "v"});
  bare->Start();
  StepUntilDone([&] { return bare->isComplete(); });
  EXPECT_TRUE(failed);

  std::string env = platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey);
  setenv(env.c_str(), server_.Url("").c_str(), 1);
  // The base comes from an environment variable, so the settings are read again before the second
  // request is created.
  platform::Settings::Reload();
  auto based = JsonManager::Create(URL::LoadRankingList(), {"k", "v"});
  based->Start();
  StepUntilDone([&] { return based->isComplete(); });
  // The environment belongs to the whole process; the base is removed and the settings reloaded so
  // that later tests do not inherit it.
  unsetenv(env.c_str());
  platform::Settings::Reload();
  EXPECT_EQ(based->mode(), JsonOperation::Mode::Success);
  // Exactly one arrival also proves that the first request never reached the server.
  EXPECT_EQ(server_.RequestsTo("/battle/loadRankingList").size(), 1u);
}

}  // namespace
