// Secrets in the request log: every value under a secret key is masked,
// whatever its type and however its key is spelled, in both request clients.

#include <gtest/gtest.h>

#include <string>

#include "net/json_manager.h"
#include "net/json_objects.h"
#include "net/request_core.h"
#include "net/scripted_server.h"
#include "net/velkor_json_manager.h"
#include "testing/engine_fixture.h"

namespace {

// One row of the masking table: `what` names the row in a failure message, and `masked` is the
// exact text expected for `body`, so spaces and escapes outside the masked value must survive
// unchanged.
struct MaskCase {
  const char* what;
  std::string body, masked;
};

// It stands before the table because the table's initialiser copies it. It holds only the letter
// S, so the row built from it never contains the word SECRET.
const std::string kLong(200'000, 'S');

// Both the direct test and the client runs read these rows. A masked value is always written as a
// quoted string, so 12345 becomes "****" with quotes. A value cut off by the end of the text is
// masked up to that end, and no closing bracket is added.
const MaskCase kMaskCases[] = {
    {"text", R"({"deviceId":"SECRET","user_name":"tama"})",
     R"({"deviceId":"****","user_name":"tama"})"},
    {"escapes in the value, spaces kept", R"({"device_id" : "SE\"CR\\ET" , "x":1})",
     R"({"device_id" : "****" , "x":1})"},
    {"number", R"({"change_code":12345})", R"({"change_code":"****"})"},
    {"literal", R"({"takeoverId":true,"n":null})", R"({"takeoverId":"****","n":null})"},
    {"array", R"({"deviceId":["SECRET-1","SECRET-2"],"x":2})", R"({"deviceId":"****","x":2})"},
    {"object", R"({"deviceId":{"a":"SECRET","b":[1,2]},"x":3})", R"({"deviceId":"****","x":3})"},
    {"brackets inside strings", R"({"deviceId":["]SECRET}","[{"],"x":4})",
     R"({"deviceId":"****","x":4})"},
    {"nested under other keys", R"({"user":{"list":[{"invitation_code":"SECRET"}]},"ok":1})",
     R"({"user":{"list":[{"invitation_code":"****"}]},"ok":1})"},
    {"secret inside a secret", R"({"generateId":{"deviceId":"SECRET"}})",
     R"({"generateId":"****"})"},
    {"escaped key", R"({"device\u0049d":"SECRET"})", R"({"device\u0049d":"****"})"},
    {"escaped key, every letter", R"({"\u0064\u0065vice_id":[1,"SECRET"]})",
     R"({"\u0064\u0065vice_id":"****"})"},
    {"escaped slash is no secret key", R"({"device\/Id":"keep"})", R"({"device\/Id":"keep"})"},
    {"names that only contain a secret key", R"({"deviceIds":"keep","mydeviceId":"keep"})",
     R"({"deviceIds":"keep","mydeviceId":"keep"})"},
    {"a secret key's name as a value", R"({"a":"deviceId","b":"x"})",
     R"({"a":"deviceId","b":"x"})"},
    {"long text value", R"({"deviceId":")" + kLong + R"("})", R"({"deviceId":"****"})"},
    {"long array value",
     R"({"deviceId":[)" + std::string(100'000, '[') + "\"SECRET\"" + std::string(100'000, ']') +
         "]}",
     R"({"deviceId":"****"})"},
    {"cut-off text", R"({"deviceId":"SECRET)", R"({"deviceId":"****")"},
    {"cut-off object", R"({"deviceId":{"a":"SECRET")", R"({"deviceId":"****")"},
    {"no value", R"({"deviceId":})", R"({"deviceId":})"},
    {"no colon", R"({"deviceId")", R"({"deviceId")"},
    {"empty", "", ""},
};

TEST(LogMaskingTest, EveryValueUnderASecretKeyIsMasked) {
  for (const MaskCase& c : kMaskCases) EXPECT_EQ(net::MaskSecrets(c.body), c.masked) << c.what;
}

TEST(LogMaskingTest, PairValuesHoldingJsonAreMaskedToo) {
  // A secret key replaces the whole value without looking inside it.
  EXPECT_EQ(net::MaskedValue("deviceId", "SECRET"), "****");
  EXPECT_EQ(net::MaskedValue("user_name", "tama"), "tama");
  // The pair's own key is not secret here, so the value is scanned as JSON. The inner key reads as
  // deviceId once its escape is decoded, yet it is written back as it was spelled.
  EXPECT_EQ(net::MaskedValue("data", R"({"device\u0049d":"SECRET"})"),
            R"({"device\u0049d":"****"})");
}

// Each client sends a request whose pairs and reply hold secrets; nothing of
// them may reach the log.
class LogMaskingClientTest : public testkit::EngineTest {
 protected:
  // Manager supplies the Pairs, Action and Create of one client; Reply is only the record type
  // that GetJson parses into.
  template <class Manager, class Reply>
  void Run(const char* client, typename Manager::Pairs pairs) {
    net::ScriptedServer server;  // made after the engine reset, which drops transports
    engine::GameObject::Create("JsonManager")->AddComponent<Manager>();
    for (const MaskCase& c : kMaskCases) {
      // A row without the word would pass the search below whatever was logged, so only rows that
      // can fail are sent.
      if (c.body.find("SECRET") == std::string::npos) continue;
      // Emptied for each row, so that a hit belongs to the row named in the message.
      engine::log::ClearCaptured();
      using Action = typename Manager::Action;
      auto op = Manager::Create("https://host/a", Action(), Action(), Action(), pairs);
      op->Start();
      // The reply is given after Start, since Start is what makes the request that last() returns.
      server.last().Reply(c.body);
      // The waiting routine resumes in this frame and sorts the reply, which already logs the body
      // and the pairs once.
      Step();
      // Parsing has log lines of its own: the body before it is parsed, and a message when the
      // mapper rejects it. Bodies that are not JSON-shaped return before either.
      op->template GetJson<Reply>();
      op->DebugLog();
      EXPECT_FALSE(Logged("SECRET")) << client << ": " << c.what;
    }
  }
};

TEST_F(LogMaskingClientTest, BothClientsMaskPairsAndReplies) {
  // The first pair is hidden by its key, the second only by the JSON inside its value. Both
  // contain the searched word, so a leak of either fails the run.
  Run<JsonManager, UtilityJsonObject>(
      "main client", {"device_id", "SECRET-ID", "data", R"({"deviceId":"SECRET"})"});
  Run<Velkor::JsonManager, UtilityJsonObject>(
      "second client", {"deviceId", "SECRET-ID", "data", std::string(R"({"deviceId":"SECRET"})")});
}

}  // namespace
