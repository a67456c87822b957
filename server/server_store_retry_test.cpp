// PostgreSQL refusing a request midway: a serialization failure inside a
// serializable request reruns it whole from a fresh transaction, and a
// connection the database dropped is replaced before the next request.

#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

class ServerStoreRetry : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db.ready()) GTEST_SKIP() << db.why();
    ASSERT_TRUE(game.Open(db.spec())) << game.error();
  }
  nlohmann::json Call(const std::string& path, const Pairs& form, int status = 200) {
    const Reply r = game.Handle({"POST", path, platform::http::EncodeForm(form)});
    EXPECT_EQ(r.status, status) << path << " " << r.body;
    return nlohmann::json::parse(r.body, nullptr, false);
  }
  std::string Register() {
    return Call("/user/updateUserStatus", {{"device_id", ""}}).value("deviceId", "");
  }

  TestDatabase db;
  std::atomic<int64_t> now{1'700'000'000};
  GameServer game{TestOptions(now)};
};

TEST_F(ServerStoreRetry, ASerializationFailureMidRequestRerunsTheWholeRequest) {
  const std::string owner = Register(), helper = Register();
  Call("/Post/InsertRequest", {{"deviceId", owner}, {"mstId", "3"}, {"slotId", "1"}});
  // The answer's update fails once as a racing transaction would; what
  // follows it in that transaction then reads "current transaction is aborted".
  ASSERT_TRUE(db.Exec(
      "CREATE SEQUENCE raced; "
      "CREATE FUNCTION race_once() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF nextval('raced') = 1 THEN RAISE EXCEPTION 'raced' USING ERRCODE = '40001'; END IF; "
      "RETURN NEW; END $$; "
      "CREATE TRIGGER race_once BEFORE UPDATE ON post_requests FOR EACH ROW "
      "EXECUTE FUNCTION race_once();"))
      << db.why();
  const auto answer =
      Call("/Post/ExecuteRequest", {{"deviceId", helper}, {"requestId", "1"}, {"slotCount", "0"}});
  EXPECT_EQ(answer["result"], 1) << "answered on the second run";
  const auto letters = Call("/Post/CheckLetter", {{"deviceId", helper}});
  EXPECT_EQ(letters["letter"].size(), 1u) << "the first run left nothing behind";
}

TEST_F(ServerStoreRetry, AConnectionTheDatabaseDroppedIsReplacedBeforeUse) {
  std::string why;
  auto store = OpenStorage(db.spec(), &why);
  ASSERT_TRUE(store) << why;
  const int64_t pid = store->Int("SELECT pg_backend_pid();", {}).value_or(0);
  // The connection ends under it, as in a restart of the database.
  ASSERT_TRUE(db.Exec("SELECT pg_terminate_backend(" + std::to_string(pid) + ");"));
  ASSERT_TRUE(store->Begin()) << store->error();
  EXPECT_TRUE(store->Run("INSERT INTO notices(attributes) VALUES('{}');", {})) << store->error();
  EXPECT_TRUE(store->Commit()) << store->error();
  EXPECT_NE(store->Int("SELECT pg_backend_pid();", {}).value_or(pid), pid);
  EXPECT_EQ(store->Int("SELECT count(*) FROM notices;", {}), 1);
}

}  // namespace
}  // namespace server::testing
