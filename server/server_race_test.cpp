// Rules that read and then write hold when one request is sent many times
// at once: 20 copies through two pelorin-server processes on one store
// (a SQLite file, a PostgreSQL schema), each rule kept exactly once.

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <thread>

#include "server/process_fixture.h"
#include "server/store_fixture.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

// Even, so that the two processes get ten requests each, and well above the limits tested, such as
// three purchases a day.
constexpr int kAtOnce = 20;

// What a registration's reply says of the new account. A field the reply lacks becomes an empty
// string or 0.
struct Player {
  std::string device;
  int64_t id = 0;
  std::string invitation;
};

// Each test gets its own directory, store and pair of server processes, plus a direct connection
// to set up rows and read the outcome. The members are public because the cases reach them through
// a Races&, which would not compile for protected ones even inside the derived test class.
class Races : public ::testing::TestWithParam<StoreKind> {
 public:
  // A store that is not ready skips the test with the reason; a skip in SetUp also keeps the test
  // body from running.
  void SetUp() override {
    if (!store.ready()) GTEST_SKIP() << store.pg.why();
    ASSERT_TRUE(one.Start(dir.Path("one"), {"--store", store.Arg()})) << one.Log();
    ASSERT_TRUE(two.Start(dir.Path("two"), {"--store", store.Arg()})) << two.Log();
    std::string why;
    db = OpenStorage(store.spec, &why);
    ASSERT_TRUE(db) << why;
  }
  // Odd indexes go to the second process, even ones to the first.
  int Port(int i) const { return i % 2 ? two.port() : one.port(); }
  // An empty device_id asks for a new account. The reply's key is spelled "resistered_id"; with
  // any other spelling here the invitation would silently be empty.
  Player NewPlayer(int i = 0) {
    const auto r = PostTo(Port(i), "/user/updateUserStatus", "device_id=&user_name=p");
    return {r.value("deviceId", ""), r.value("user_id", int64_t(0)), r.value("resistered_id", "")};
  }
  // Runs the operator's statement on the shared store.
  void Exec(const std::string& sql, const Params& params = {}) {
    // A failed ASSERT leaves this helper only, so the case that called it goes on and may report
    // further failures.
    ASSERT_TRUE(db->Run(sql, params)) << db->error();
  }
  // No value becomes -1, which no case expects, so a missing row fails the comparison.
  int64_t Int(const std::string& sql, const Params& params) {
    return db->Int(sql, params).value_or(-1);
  }
  // `form(i)` posted to `path` kAtOnce times at once, half to each process;
  // no reply may be a failure of the server's own (5xx, or none).
  std::vector<nlohmann::json> AtOnce(const std::string& path,
                                     const std::function<std::string(int)>& form) {
    // Sized before the threads start: each thread writes only its own element, so no lock is
    // needed and nothing is moved while they run.
    std::vector<nlohmann::json> replies(kAtOnce);
    std::vector<int> status(kAtOnce);
    // Holds the threads until all have built their form, so that the requests leave together. It
    // waits for exactly kAtOnce arrivals; a thread that did not arrive would hang the rest.
    std::barrier meet(kAtOnce);
    std::vector<std::thread> threads;
    for (int i = 0; i < kAtOnce; ++i)
      threads.emplace_back([&, i] {
        // Runs on the thread, so a form function may read shared data but must not change it.
        const std::string body = form(i);
        meet.arrive_and_wait();
        replies[i] = PostTo(Port(i), path, body, &status[i]);
      });
    // The threads use this function's locals by reference, so all must be done before the results
    // are read or the function returns.
    for (auto& t : threads) t.join();
    for (int i = 0; i < kAtOnce; ++i) {
      EXPECT_TRUE(status[i] >= 200 && status[i] < 500) << path << " " << replies[i];
      // The status is put into the reply so that CountOf can count it like any other field.
      replies[i]["http"] = status[i];
    }
    return replies;
  }
  // A reply without the key counts as -1 and so does not match the values asked for here.
  static int CountOf(const std::vector<nlohmann::json>& replies, const char* key, int value) {
    int n = 0;
    for (const auto& r : replies) n += r.value(key, -1) == value;
    return n;
  }

  // The order matters. The store's path comes from dir, so dir is built first; destruction runs
  // backwards, so the connection closes first, then the processes end, then the store goes and the
  // directory last.
  testkit::TempDataDir dir;
  TestStore store{GetParam(), dir.Path("server.db")};
  ServerProcess one, two;
  std::unique_ptr<Storage> db;
};

// The cases run one after another on the same store, each with new players, so its counts must be
// tied to its own ids. The races themselves are inside AtOnce.
TEST_P(Races, ARuleThatReadsThenWritesHoldsForTwentyCopiesAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Races&)> run;
  };
  const Case cases[] = {
      {"a present is taken once",
       [](Races& t) {
         const Player a = t.NewPlayer();
         t.Exec(
             "INSERT INTO presents(user_id, present_type, element_id, element_volume, message, at) "
             "VALUES(?, 1, 0, 100, '', 1);",
             {a.id});
         // Nothing else writes at this point, so the highest id is the row just inserted.
         const int64_t present = t.Int("SELECT max(id) FROM presents;", {});
         const auto replies = t.AtOnce("/user/requestPresentItem", [&](int) {
           return "device_id=" + a.device + "&present_id=" + std::to_string(present);
         });
         EXPECT_EQ(CountOf(replies, "result", 1), 1);
         EXPECT_EQ(CountOf(replies, "http", 404), kAtOnce - 1) << "the others find it taken";
       }},
      {"the day's login bonus is given once",
       [](Races& t) {
         const Player a = t.NewPlayer();
         const auto replies =
             t.AtOnce("/user/checkUtil", [&](int) { return "device_id=" + a.device; });
         // One reply in twenty carries the bonus. The others must still be proper answers, which
         // AtOnce checks.
         EXPECT_EQ(CountOf(replies, "bonus_flg", 1), 1);
       }},
      {"pending friend points are paid once",
       [](Races& t) {
         // The two players register through different processes, and the visit leaves points
         // waiting for a to collect.
         const Player a = t.NewPlayer(), b = t.NewPlayer(1);
         PostTo(t.Port(0), "/Friend/VisitFriend",
                "deviceId=" + b.device + "&friendId=" + std::to_string(a.id));
         const auto replies =
             t.AtOnce("/Friend/CheckVisitedUser", [&](int) { return "deviceId=" + a.device; });
         // The gains told in the replies are added up as well as the balance read: a second
         // payment would show as 10 in either, even if the other stayed at 5.
         int gained = 0;
         for (const auto& r : replies) gained += r.value("int2", 0);
         EXPECT_EQ(gained, 5) << "a visit gives its town's owner 5";
         EXPECT_EQ(t.Int("SELECT points FROM friend_points WHERE user_id = ?;", {a.id}), 5);
       }},
      {"the friend shop sells 3 a day",
       [](Races& t) {
         const Player a = t.NewPlayer();
         // With 1000 points and a price of 30, all twenty could be paid for (600), so it is the
         // daily limit that stops the sale after three, at 910.
         t.Exec("INSERT INTO friend_points(user_id, points) VALUES(?, 1000);", {a.id});
         const auto replies = t.AtOnce(
             "/Friend/BuyFriendShop", [&](int) { return "deviceId=" + a.device + "&mstShopId=1"; });
         EXPECT_EQ(CountOf(replies, "int2", 1), 3);
         EXPECT_EQ(t.Int("SELECT points FROM friend_points WHERE user_id = ?;", {a.id}), 1000 - 90);
       }},
      {"the friend shop takes its price from what is there",
       [](Races& t) {
         const Player a = t.NewPlayer();
         // Here the balance is the limit: 50 pays for one at 30 and leaves 20. A second sale from
         // the same reading would go through on points already spent.
         t.Exec("INSERT INTO friend_points(user_id, points) VALUES(?, 50);", {a.id});
         const auto replies = t.AtOnce(
             "/Friend/BuyFriendShop", [&](int) { return "deviceId=" + a.device + "&mstShopId=1"; });
         EXPECT_EQ(CountOf(replies, "int2", 1), 1);
         EXPECT_EQ(t.Int("SELECT points FROM friend_points WHERE user_id = ?;", {a.id}), 20);
       }},
      {"a stamp's answer pays its bonus once",
       [](Races& t) {
         const Player a = t.NewPlayer(), b = t.NewPlayer(1);
         // Player b stamps first, so that each of a's stamps could count as the answer.
         PostTo(t.Port(0), "/Friend/SendStamp2",
                "deviceId=" + b.device + "&friendId=" + std::to_string(a.id) + "&stampId=1");
         // The balance alone is checked. If each copy were paid the full 30, it would be 600.
         t.AtOnce("/Friend/SendStamp2", [&](int) {
           return "deviceId=" + a.device + "&friendId=" + std::to_string(b.id) + "&stampId=2";
         });
         // 10 for the day's first stamp to b, 20 for answering b's.
         EXPECT_EQ(t.Int("SELECT points FROM friend_points WHERE user_id = ?;", {a.id}), 30);
       }},
      {"a player has at most 30 friends",
       [](Races& t) {
         const Player a = t.NewPlayer();
         // Friendship is two rows, one for each side. The made-up ids from 100000 to 100028 bring
         // a to 29, leaving one place for the twenty who ask.
         for (int i = 0; i < 29; ++i)
           t.Exec("INSERT INTO friends(user_id, friend_id) VALUES(?, ?), (?, ?);",
                  {a.id, int64_t(100000 + i), int64_t(100000 + i), a.id});
         std::vector<Player> others;
         for (int i = 0; i < kAtOnce; ++i) others.push_back(t.NewPlayer(i));
         const auto replies = t.AtOnce("/Friend/AddFriend", [&](int i) {
           return "deviceId=" + others[size_t(i)].device + "&friendId=" + std::to_string(a.id) +
                  "&addFlag=1";
         });
         // One is let in, 29 + 1 = 30, though all twenty may have read 29 before anyone was added.
         EXPECT_EQ(CountOf(replies, "int1", 1), 1);
         EXPECT_EQ(t.Int("SELECT count(*) FROM friends WHERE user_id = ?;", {a.id}), 30);
       }},
      {"a request is answered once",
       [](Races& t) {
         const Player a = t.NewPlayer();
         PostTo(t.Port(0), "/Post/InsertRequest", "deviceId=" + a.device + "&mstId=3&slotId=1");
         const int64_t request =
             t.Int("SELECT max(id) FROM post_requests WHERE user_id = ?;", {a.id});
         // Twenty different helpers, so that no one's daily limit plays a part and the request's
         // own state must refuse the rest.
         std::vector<Player> helpers;
         for (int i = 0; i < kAtOnce; ++i) helpers.push_back(t.NewPlayer(i));
         const auto replies = t.AtOnce("/Post/ExecuteRequest", [&](int i) {
           return "deviceId=" + helpers[size_t(i)].device +
                  "&requestId=" + std::to_string(request) + "&slotCount=3";
         });
         EXPECT_EQ(CountOf(replies, "result", 1), 1);
         EXPECT_EQ(CountOf(replies, "result", 2), kAtOnce - 1) << "the others find it answered";
         // The letter goes out in the requester's name, so a second one would show under a's id.
         EXPECT_EQ(t.Int("SELECT count(*) FROM post_letters WHERE sender_id = ?;", {a.id}), 1);
       }},
      {"a like counts once per player and stage",
       [](Races& t) {
         const Player a = t.NewPlayer(), b = t.NewPlayer(1);
         PostTo(t.Port(0), "/user/insertPostingStage",
                "device_id=" + b.device + "&stage_data=5,20,0,0,0,0");
         const int64_t stage = t.Int("SELECT max(id) FROM posted_stages;", {});
         t.AtOnce("/user/updatePostingStage", [&](int) {
           return "device_id=" + a.device + "&psId=" + std::to_string(stage) + "&star=3&good=1";
         });
         // The like is held to one per player while each play counts. The play count must reach
         // the full 20: an increment lost between the processes would leave it lower.
         EXPECT_EQ(t.Int("SELECT good FROM posted_stages WHERE id = ?;", {stage}), 1);
         EXPECT_EQ(t.Int("SELECT play_count FROM posted_stages WHERE id = ?;", {stage}), kAtOnce);
       }},
      {"an invitation code counts once for the new player",
       [](Races& t) {
         // The code is the one from the inviter's registration reply, and the new player enters it
         // twenty times.
         const Player inviter = t.NewPlayer(), fresh = t.NewPlayer(1);
         const auto replies = t.AtOnce("/user/submitInviteCode", [&](int) {
           return "device_id=" + fresh.device + "&invite_code=" + inviter.invitation;
         });
         EXPECT_EQ(CountOf(replies, "error_code", 0), 1);
         EXPECT_EQ(CountOf(replies, "error_code", 2), kAtOnce - 1) << "entered already";
         // The stored row is counted too, since it is the inviter's side of the same rule.
         EXPECT_EQ(t.Int("SELECT count(*) FROM invites WHERE inviter_id = ?;", {inviter.id}), 1);
       }},
      {"a battle result counts once for the battle begun",
       [](Races& t) {
         const Player a = t.NewPlayer();
         // Written straight to the table while both servers run, so they have to find the event in
         // the store.
         t.Exec("INSERT INTO ranking_events(kind, event_id, info) VALUES(3, 5, '{}');");
         // Loading the event's information begins the battle; without it none of the results would
         // count.
         PostTo(t.Port(0), "/battle_3/loadEventInfo", "device_id=" + a.device);
         t.AtOnce("/battle_3/insertUserScore", [&](int) {
           return "device_id=" + a.device + "&user_value01=1&user_value02=900&battle_user_id=0";
         });
         EXPECT_EQ(t.Int("SELECT wins FROM event_scores WHERE kind = 3 AND user_id = ?;", {a.id}),
                   1);
         // One result's 900 points, not twenty times that.
         EXPECT_EQ(t.Int("SELECT points FROM event_scores WHERE kind = 3 AND user_id = ?;", {a.id}),
                   900);
       }},
      {"two players adding each other at once become friends once",
       [](Races& t) {
         const Player a = t.NewPlayer(), b = t.NewPlayer(1);
         t.AtOnce("/Friend/AddFriend", [&](int i) {
           // Odd requests are a's and go to the second process, even ones b's to the first, so
           // each direction of the same friendship is written by a different process.
           const Player& me = i % 2 ? a : b;
           const Player& other = i % 2 ? b : a;
           return "deviceId=" + me.device + "&friendId=" + std::to_string(other.id) + "&addFlag=1";
         });
         // One row on each side, although ten requests came from each.
         EXPECT_EQ(t.Int("SELECT count(*) FROM friends WHERE user_id = ?;", {a.id}), 1);
         EXPECT_EQ(t.Int("SELECT count(*) FROM friends WHERE user_id = ?;", {b.id}), 1);
       }},
  };
  for (const Case& c : cases) {
    // Names the case in any failure message, since all of them share one test.
    SCOPED_TRACE(c.what);
    c.run(*this);
  }
}

INSTANTIATE_TEST_SUITE_P(ServerRace, Races, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
