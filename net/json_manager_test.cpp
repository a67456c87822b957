#include "net/json_manager.h"

#include <gtest/gtest.h>

#include "engine/core/due.h"
#include "engine/core/time.h"
#include "net/json_objects.h"
#include "net/scripted_server.h"
#include "testing/engine_fixture.h"

namespace {

using Mode = JsonOperation::Mode;
using Status = JsonOperation::Status;

struct NewsReply {
  int count = 0;
  bool eof = false;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("count", &NewsReply::count),
                                platform::Member("eof", &NewsReply::eof));
  }
};

class JsonManagerTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server_.emplace();
  }
  void TearDown() override {
    server_.reset();
    EngineTest::TearDown();
  }

  JsonManager* AddManager() {
    return engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  }

  // Records which callbacks ran, in order, with the state the finally saw.
  std::shared_ptr<JsonOperation> Recorded(const std::string& url, JsonOperation::Pairs pairs = {}) {
    return JsonManager::Create(
        url, [this](JsonOperation&) { calls_.push_back("success"); },
        [this](JsonOperation&) { calls_.push_back("failure"); },
        [this](JsonOperation& op) {
          calls_.push_back("finally");
          finallySawComplete_ = op.isComplete();
          finallySawMode_ = op.mode();
        },
        pairs);
  }

  net::ScriptedServer& server() { return *server_; }

  std::vector<std::string> calls_;
  bool finallySawComplete_ = false;
  Mode finallySawMode_ = Mode::None;

 private:
  std::optional<net::ScriptedServer> server_;
};

struct SortCase {
  const char* name;
  std::string error;
  std::string body;
  Mode mode;
  Status status;
  const char* outcome;
};

TEST_F(JsonManagerTest, SortsEveryReplyIntoOneOutcomeThenFinally) {
  const SortCase cases[] = {
      {"empty object", "", "{}", Mode::Success, Status::Pending, "success"},
      {"object", "", R"({"count":3,"eof":true})", Mode::Success, Status::Pending, "success"},
      {"blank before brace", "", " {}", Mode::Failure, Status::Pending, "failure"},
      {"open brace only", "", "{", Mode::Failure, Status::Pending, "failure"},
      {"array", "", "[]", Mode::Failure, Status::Pending, "failure"},
      {"empty body", "", "", Mode::Failure, Status::Pending, "failure"},
      {"http error wins over body", "HTTP/1.1 500 Internal Server Error", "{}", Mode::Failure,
       Status::WWWError, "failure"},
      {"refused", "Couldn't connect to server", "", Mode::Failure, Status::WWWError, "failure"},
  };
  AddManager();
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls_.clear();
    auto op = Recorded("https://host/News/GetNews");
    op->Start();
    EXPECT_EQ(op->mode(), Mode::Connect);
    Step(2);
    EXPECT_TRUE(calls_.empty()) << "no callback before the reply";
    if (c.error.empty())
      server().last().Reply(c.body);
    else
      server().last().Fail(c.error, c.body);
    Step(3);
    EXPECT_EQ(calls_, (std::vector<std::string>{c.outcome, "finally"}));
    EXPECT_EQ(op->mode(), c.mode);
    EXPECT_EQ(op->status(), c.status);
    EXPECT_TRUE(finallySawComplete_);
    EXPECT_EQ(finallySawMode_, c.mode);
  }
  EXPECT_TRUE(Logged("Jsonのデシリアライズに失敗しました・"));
}

TEST_F(JsonManagerTest, PostsPairsInOrderAsUrlEncodedForm) {
  AddManager();
  auto op = JsonManager::Create(
      "https://host/user/updateUserStatus", nullptr, nullptr, nullptr,
      {"device_id", "abc 1", "user_name", "ねこ&犬", "comment", std::nullopt, "app_ver", "45"});
  op->Start();
  EXPECT_EQ(server().last().url, "https://host/user/updateUserStatus");
  EXPECT_EQ(server().last().body,
            "device_id=abc%201&user_name=%E3%81%AD%E3%81%93%26%E7%8A%AC&comment=&app_ver=45");
  ASSERT_TRUE(op->post.has_value());
  EXPECT_EQ(op->post->size(), 4u);
}

TEST_F(JsonManagerTest, NoOrOddPairsSendAnEmptyBody) {
  AddManager();
  auto none = JsonManager::Create("https://host/a", JsonOperation::Pairs{});
  none->Start();
  EXPECT_EQ(server().last().body, "");
  EXPECT_FALSE(none->post.has_value());
  server().last().Reply("{}");
  Step();
  engine::log::ClearCaptured();
  none->DebugLog();
  ASSERT_EQ(engine::log::Captured().size(), 2u) << "only the url and the body";
  EXPECT_EQ(engine::log::Captured()[0].text, "https://host/a");
  EXPECT_EQ(engine::log::Captured()[1].text, "{}");

  auto odd = JsonManager::Create("https://host/b", {"device_id", "x", "lonely"});
  odd->Start();
  EXPECT_EQ(server().last().body, "");
  EXPECT_FALSE(odd->post.has_value());
  EXPECT_TRUE(Logged("Hash requires an even number of arguments!"));
}

TEST_F(JsonManagerTest, EveryRequestHasATimeLimit) {
  AddManager();
  JsonManager::Create("https://host/a", {"k", "v"})->Start();
  EXPECT_FLOAT_EQ(server().last().timeout, 30.0f);
  auto limited =
      JsonManager::Create("https://host/a", nullptr, nullptr, nullptr, 12.5f, {"k", "v"});
  EXPECT_EQ(limited->timeLimit(), 12.5f);
  limited->Start();
  EXPECT_FLOAT_EQ(server().last().timeout, 12.5f);
}

TEST_F(JsonManagerTest, WithoutManagerOrUrlTheRequestFailsOnTheNextFrame) {
  struct Case {
    const char* name;
    bool manager;
    const char* url;
    const char* log;
  };
  for (const Case& c :
       {Case{"no manager", false, "https://host/a", "JsonManagerが見つかりませんでした。"},
        Case{"empty url", true, "", "urlが設定されていません。"}}) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    net::ScriptedServer server;  // the reset dropped the fixture's transport
    engine::log::ClearCaptured();
    calls_.clear();
    if (c.manager) AddManager();
    auto op = Recorded(c.url);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(Logged(c.log));
    op->Start();
    EXPECT_TRUE(calls_.empty()) << "never called back inside Start";
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(op->mode(), Mode::Failure);
    EXPECT_EQ(op->status(), Status::Error);
    EXPECT_EQ(op->GetJson<NewsReply>(), nullptr);
    Step(3);
    EXPECT_EQ(calls_.size(), 2u) << "fails once";
    EXPECT_TRUE(server.sent.empty()) << "nothing is sent";
  }
}

TEST_F(JsonManagerTest, LostManagerFailsItsRequestsInFlight) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    engine::Engine::Reset();
    net::ScriptedServer server;  // the reset dropped the fixture's transport
    calls_.clear();
    JsonManager* m = AddManager();
    auto op = Recorded("https://host/a");
    op->Start();
    Step();
    if (destroy)
      engine::Destroy(m->gameObject());
    else
      m->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(op->mode(), Mode::Failure);
    server.last().Reply("{}");
    Step(2);
    EXPECT_EQ(calls_.size(), 2u) << "a late reply runs nothing";
  }
}

TEST_F(JsonManagerTest, UnderFastForwardARequestInFlightWaitsLikeAnyDueSource) {
  // Something due 120 frames from now, as a timer would be.
  struct DueIn : engine::DueSource {
    int frames = 120;
    DueIn() { engine::due::Add(this); }
    ~DueIn() override { engine::due::Remove(this); }
    int FramesUntilDue() const override { return frames; }
  } timer;
  AddManager();
  auto op = Recorded("https://host/a");
  op->Start();
  Step();
  engine::Time::fastForward = true;
  const int before = engine::Time::frameCount;
  Step();
  EXPECT_EQ(engine::Time::frameCount - before, 120) << "the pending request held nothing";
  EXPECT_TRUE(calls_.empty());
  server().last().Reply("{}");
  const int replied = engine::Time::frameCount;
  Step();
  engine::Time::fastForward = false;
  EXPECT_EQ(engine::Time::frameCount - replied, 1) << "a finished transfer is due at once";
  EXPECT_EQ(calls_, (std::vector<std::string>{"success", "finally"}));
}

TEST_F(JsonManagerTest, ThrowingCallbackStillRunsFinally) {
  AddManager();
  bool finallyRan = false;
  auto op = JsonManager::Create(
      "https://host/a", [](JsonOperation&) { throw std::runtime_error("handler broke"); }, nullptr,
      [&](JsonOperation&) { finallyRan = true; }, {"k", "v"});
  op->Start();
  server().last().Reply("{}");
  Step();
  EXPECT_TRUE(finallyRan);
  EXPECT_TRUE(op->isComplete());
  EXPECT_TRUE(Logged("handler broke"));
}

TEST_F(JsonManagerTest, GetJsonCachesPerType) {
  AddManager();
  auto op = Recorded("https://host/a");
  op->Start();
  server().last().Reply(R"({"count":4,"eof":true,"status":true,"extra":[1,2]})");
  Step();
  auto first = op->GetJson<NewsReply>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 4);
  EXPECT_EQ(op->GetJson<NewsReply>(), first) << "same object, no second parse";
  auto other = op->GetJson<CommonJsonObject>();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->status);
  auto again = op->GetJson<NewsReply>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first) << "parsed anew after another type replaced the cache";
}

TEST_F(JsonManagerTest, GetJsonGivesNoneForFailuresAndMisfits) {
  AddManager();
  auto failed = Recorded("https://host/a");
  failed->Start();
  server().last().Fail("HTTP/1.1 500", "{\"count\":1}");
  Step();
  EXPECT_EQ(failed->GetJson<NewsReply>(), nullptr);
  EXPECT_FALSE(Logged("FormatException"));

  auto misfit = Recorded("https://host/b");
  misfit->Start();
  server().last().Reply(R"({"count":"many"})");
  Step();
  EXPECT_EQ(misfit->mode(), Mode::Success) << "a JSON-shaped reply succeeds";
  EXPECT_EQ(misfit->GetJson<NewsReply>(), nullptr);
  EXPECT_TRUE(Logged("FormatException: Input string was not in the correct format"));
  EXPECT_TRUE(Logged("JSONキャスト失敗 : NewsReply"));
}

TEST_F(JsonManagerTest, DebugLogMasksCredentials) {
  AddManager();
  auto op = JsonManager::Create("https://host/a", {"device_id", "SECRET-ID", "change_code",
                                                   "SECRET-CODE", "user_name", "tama"});
  op->Start();
  server().last().Reply(R"({"deviceId":"SECRET-NEW","user_name":"tama"})");
  Step();
  op->GetJson<NewsReply>();
  EXPECT_TRUE(Logged("device_id : ****"));
  EXPECT_TRUE(Logged("change_code : ****"));
  EXPECT_TRUE(Logged("user_name : tama"));
  EXPECT_TRUE(Logged(R"("deviceId":"****")"));
  EXPECT_FALSE(Logged("SECRET"));
}

TEST_F(JsonManagerTest, ExtraJudgeFailsAnAnsweredRequestWithoutChangingItsStatus) {
  AddManager();
  auto op = Recorded("https://host/a");
  op->addJudge = [](JsonOperation& o) {
    return o.webRequest->text().find("error") != std::string::npos;
  };
  op->Start();
  server().last().Reply(R"({"error":"busy"})");
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(op->status(), Status::Pending);
  EXPECT_FALSE(Logged("Jsonのデシリアライズに失敗しました・"));
}

TEST_F(JsonManagerTest, FormEditsRebuildTheBody) {
  AddManager();
  auto op = JsonManager::Create("https://host/a", {"a", "1", "b", "2"});
  op->AddWWWForm({"c", "3"});
  op->RemoveAtWWWForm({"a", "missing", ""});
  op->Start();
  EXPECT_EQ(server().last().body, "b=2&c=3");
}

}  // namespace
