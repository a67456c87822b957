#include "net/json_controller.h"

#include <gtest/gtest.h>

#include "net/scripted_server.h"
#include "platform/http.h"
#include "testing/engine_fixture.h"

namespace {

struct SampleJson : JsonBase {
  int count = 0;
  std::string takeoverId;
  static constexpr auto Members() {
    return std::tuple_cat(
        JsonBase::Members(),
        platform::MemberList(platform::Member("count", &SampleJson::count),
                             platform::Member("takeoverId", &SampleJson::takeoverId)));
  }
};

class JsonControllerTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.emplace();
  }
  void TearDown() override {
    server.reset();
    EngineTest::TearDown();
  }
  JsonController<SampleJson> Start(std::vector<json_controller::Item> pairs = {}) {
    return JsonController<SampleJson>(
        "http://game.test/Takeover/SetTakeoverId",
        [this](SampleJson& r) {
          calls.push_back("success");
          count = r.count;
        },
        [this] { calls.push_back("failure"); }, std::move(pairs));
  }
  std::optional<net::ScriptedServer> server;
  std::vector<std::string> calls;
  int count = -1;
};

TEST_F(JsonControllerTest, TheReplyIsJudgedByEofAndError) {
  using S = JsonConnectionStatus;
  struct Case {
    const char* body;
    S status;
    const char* call;
  } cases[] = {
      {"{}", S::Failure, "failure"},
      {R"({"eof": true, "error": "no such id"})", S::Failure, "failure"},
      {R"({"eof": true, "count": 4})", S::Success, "success"},
      {R"({"eof": true, "error": ""})", S::Success, "success"},
      {R"({"eof": false})", S::Failure, "failure"},
      {"not json", S::JsonLack, "failure"},
      {R"({"eof": "yes"})", S::Failure, "failure"},  // a wrong type does not parse
  };
  for (const Case& c : cases) {
    calls.clear();
    auto controller = Start();
    Step();
    EXPECT_EQ(controller.CurrentStatus(), S::Connecting);
    EXPECT_FALSE(controller.IsComplete());
    server->last().Reply(c.body);
    Step(2);
    EXPECT_TRUE(controller.IsComplete()) << c.body;
    EXPECT_EQ(controller.CurrentStatus(), c.status) << c.body;
    EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.body;
  }
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(Logged("Jsonのデシリアライズに失敗 : "));
}

TEST_F(JsonControllerTest, NetworkErrorsAreWWWErrorAndNotParsed) {
  for (const char* error : {"HTTP 500", "timed out"}) {
    calls.clear();
    auto controller = Start();
    Step();
    EXPECT_EQ(server->last().timeout, 30.0f);
    server->last().Fail(error, R"({"eof": true, "count": 9})");
    Step(2);
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::WWWError);
    EXPECT_EQ(calls, std::vector<std::string>{"failure"});
    EXPECT_NE(controller.Log().find(std::string("erorr : ") + error), std::string::npos);
  }
  EXPECT_EQ(count, -1);
}

TEST_F(JsonControllerTest, EmptyUrlFailsOnTheNextFrame) {
  JsonController<SampleJson> controller(
      "", [this](SampleJson&) { calls.push_back("success"); },
      [this] { calls.push_back("failure"); }, {});
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_EQ(calls, std::vector<std::string>{"failure"});
  EXPECT_TRUE(controller.IsComplete());
  EXPECT_TRUE(server->sent.empty());
  EXPECT_TRUE(Logged("urlが設定されていません。"));
}

TEST_F(JsonControllerTest, FormPairs) {
  Start({"takeoverType", 1, "names", std::vector<net::FormValue>{"a", "b"}, "skipped", nullptr,
         "device_id", "dev"});
  Step();
  EXPECT_EQ(server->last().body,
            platform::http::EncodeForm(
                {{"takeoverType", "1"}, {"names", "a"}, {"names", "b"}, {"device_id", "dev"}}));
  Start({"odd"});
  Step();
  EXPECT_EQ(server->last().body, "");
  EXPECT_TRUE(Logged("Postするkeyとobjectの数が一致していません"));
}

TEST_F(JsonControllerTest, OneHostPerReplyTypeAndMaskedLog) {
  auto a = Start({"takeoverId", "T-SECRET", "device_id", "D-SECRET"});
  auto b = Start();
  Step();
  server->sent[0]->Reply(R"({"eof": true, "takeoverId": "T-SECRET"})");
  server->sent[1]->Reply(R"({"eof": true})");
  Step(2);
  EXPECT_EQ(engine::FindObjectsOfType<JsonThread>(true).size(), 1u);
  EXPECT_NE(engine::GameObject::Find("Json Thread"), nullptr);
  EXPECT_EQ(a.CurrentStatus(), JsonConnectionStatus::Success);
  EXPECT_EQ(a.Log().find("SECRET"), std::string::npos) << a.Log();
  EXPECT_NE(a.Log().find("Post takeoverId : ****"), std::string::npos) << a.Log();
}

TEST_F(JsonControllerTest, ADroppedControllerStillCallsBack) {
  { Start(); }
  Step();
  server->last().Reply(R"({"eof": true, "count": 2})");
  Step(2);
  EXPECT_EQ(count, 2);
}

}  // namespace
