#include "net/velkor_json_manager.h"

#include <gtest/gtest.h>

#include "net/json_objects.h"
#include "net/scripted_server.h"
#include "testing/engine_fixture.h"

namespace {

using Mode = Velkor::JsonOperation::Mode;

class VelkorJsonManagerTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server_.emplace();
  }
  void TearDown() override {
    server_.reset();
    EngineTest::TearDown();
  }
  Velkor::JsonManager* AddManager() {
    return engine::GameObject::Create("JsonManager")->AddComponent<Velkor::JsonManager>();
  }
  std::shared_ptr<Velkor::JsonOperation> Recorded(const std::string& url,
                                                  Velkor::JsonOperation::Pairs pairs) {
    return Velkor::JsonManager::Create(
        url, [this](Velkor::JsonOperation&) { calls_.push_back("success"); },
        [this](Velkor::JsonOperation&) { calls_.push_back("failure"); },
        [this](Velkor::JsonOperation& op) {
          calls_.push_back(op.IsComplete() ? "finally" : "finally-early");
        },
        pairs);
  }
  net::ScriptedServer& server() { return *server_; }
  std::vector<std::string> calls_;

 private:
  std::optional<net::ScriptedServer> server_;
};

TEST_F(VelkorJsonManagerTest, ObjectPairsAreSentAsTextAndMissingValuesDropped) {
  struct Case {
    const char* name;
    Velkor::JsonOperation::Pairs pairs;
    const char* body;
  };
  const Case cases[] = {
      {"number", {"deviceId", "id-1", "iconId", 5}, "deviceId=id-1&iconId=5"},
      {"missing comment", {"deviceId", "id-1", "comment", nullptr}, "deviceId=id-1"},
      {"float and bool", {"rate", 1.5f, "flag", true}, "rate=1.5&flag=True"},
      {"odd count", {"deviceId", "id-1", "iconId"}, ""},
  };
  AddManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorded("https://host/User/SetIconId", c.pairs)->Start();
    EXPECT_EQ(server().last().body, c.body);
  }
  EXPECT_TRUE(Logged("Hash requires an even number of arguments!"));
}

TEST_F(VelkorJsonManagerTest, SortsRepliesLikeTheMainClient) {
  AddManager();
  auto ok = Recorded("https://host/a", {"deviceId", "x"});
  ok->Start();
  server().last().Reply(R"({"status":true,"eof":true,"count":2})");
  auto bad = Recorded("https://host/b", {"deviceId", "x"});
  bad->Start();
  server().last().Fail("HTTP/1.1 500", "{}");
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"success", "finally", "failure", "finally"}));
  EXPECT_EQ(ok->CurrentMode(), Mode::Success);
  EXPECT_EQ(bad->CurrentStatus(), Velkor::JsonOperation::Status::WWWError);
  auto reply = ok->GetJson<UtilityJsonObject>();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->count, 2);
  EXPECT_TRUE(reply->eof);
}

TEST_F(VelkorJsonManagerTest, ParseFailureLogsInOrder) {
  AddManager();
  auto op = Recorded("https://host/a", {"deviceId", "x"});
  op->Start();
  server().last().Reply(R"({"count":"two"})");
  Step();
  engine::log::ClearCaptured();
  EXPECT_EQ(op->GetJson<UtilityJsonObject>(), nullptr);
  std::vector<std::string> lines;
  for (const auto& l : engine::log::Captured()) lines.push_back(l.text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"count":"two"})");
  EXPECT_EQ(lines[1].rfind("Jsonのオブジェクト化に失敗 : ", 0), 0u);
  EXPECT_EQ(lines[2], R"({"count":"two"})");
  EXPECT_EQ(lines[3], "Jsonキャスト失敗 : UtilityJsonObject");
}

TEST_F(VelkorJsonManagerTest, ManagerIsPerSceneAndItsRequestsFailWhenTheSceneGoes) {
  engine::Scenes::Register("Cage", [this] { AddManager(); });
  engine::Scenes::Register("Title", [] {});
  engine::Scenes::LoadScene("Cage");
  Step();
  auto op = Recorded("https://host/a", {"deviceId", "x"});
  op->Start();
  engine::Scenes::LoadScene("Title");
  Step(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"failure", "finally"}));

  calls_.clear();
  auto orphan = Recorded("https://host/a", {"deviceId", "x"});
  EXPECT_TRUE(Logged("JsonManagerが見つかりませんでした。"));
  orphan->Start();
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"failure", "finally"}));
  EXPECT_EQ(server().sent.size(), 1u);
}

}  // namespace
