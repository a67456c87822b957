// The bounds the server keeps against clients that send too much, too
// slowly or too often: slow connections, oversized bodies and headers
// against a running pelorin-server; change-code guessing, rates per
// address and the log row cap on both stores.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "server/process_fixture.h"
#include "server/server_fixture.h"
#include "shell/status_backup_texts.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

// A connection to the server on loopback; -1 when none.
int Connect(int port) {
  // If no socket can be made, fd is -1, connect fails on it and the caller gets -1 all the same.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// send may take only part of the bytes, so it loops over the rest. MSG_NOSIGNAL turns a connection
// the server has closed into an error return; without it SIGPIPE would kill the test program.
// Empty input counts as sent.
bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Sends `head`, then `more` up to `times` times or until the server stops
// reading; all the server answered.
std::string Converse(int port, std::string_view head, std::string_view more = {}, int times = 0) {
  const int fd = Connect(port);
  if (fd < 0) return "";
  std::string answer;
  // Reads while the main thread still sends, because the server may refuse in the middle of a
  // body. Reading only afterwards could lose the answer, as a closed connection that is still
  // being written to gets reset.
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, size_t(n));
  });
  if (SendAll(fd, head))
    for (int i = 0; i < times && SendAll(fd, more); ++i) {
    }
  // Tells the server that no more input comes but leaves the receiving side open, so the reader
  // can take the rest of the answer until the server closes.
  shutdown(fd, SHUT_WR);
  // The join must come before close and return: the reader still uses both the descriptor and
  // `answer`.
  reader.join();
  close(fd);
  return answer;
}

// The resident memory of a process, in KB.
long ResidentKb(pid_t pid) {
  const std::string status = ReadText("/proc/" + std::to_string(pid) + "/status");
  const size_t at = status.find("VmRSS:");
  // Skips the six characters of "VmRSS:"; atol passes over the blanks and stops at the unit. Gives
  // -1 when the line is absent.
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + 6);
}

// Each test has a server process of its own, so its resident memory can be measured apart from the
// test's.
class ServerLimitsHttp : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start(dir.Path("server"))) << server.Log(); }
  httplib::Client Client() {
    httplib::Client c("127.0.0.1", server.port());
    // A stuck server shows up as an empty result after five seconds, which the ASSERTs report,
    // instead of hanging the test.
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
    return c;
  }
  // Declared before `server` so that it is destroyed after it, and the process never outlives its
  // data directory.
  testkit::TempDataDir dir;
  ServerProcess server;
};

TEST_F(ServerLimitsHttp, FiveHundredSlowClientsLeaveTheOthersAnswered) {
  std::vector<int> slow;
  for (int i = 0; i < 500; ++i) {
    const int fd = Connect(server.port());
    ASSERT_GE(fd, 0);
    // A request begun and never finished, as a client sending a byte now and then.
    SendAll(fd, "POST /user/checkUtil HTTP/1.1\r\nHost: x\r\nContent-Len");
    // Kept open until the end of the test, so all 500 are still waiting when the two requests
    // below are made.
    slow.push_back(fd);
  }
  // The library's fixed pool had every worker waiting on one of them.
  auto c = Client();
  const auto health = c.Get("/health");
  ASSERT_TRUE(health) << "no answer while slow clients wait";
  EXPECT_EQ(health->status, 200);
  // A registration as well as the health request, so work that reaches the store is also shown to
  // get through.
  const auto posted =
      c.Post("/user/updateUserStatus", "device_id=", "application/x-www-form-urlencoded");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 200);
  for (int fd : slow) close(fd);
}

TEST_F(ServerLimitsHttp, AHugeChunkedBodyIsRefusedAsItArrives) {
  auto c = Client();
  // A first request before measuring, so that what the server allocates to answer at all is not
  // counted as growth.
  ASSERT_TRUE(c.Get("/health"));
  const long before = ResidentKb(server.pid());
  // 100 MB, or until the server stops reading.
  const std::string answer = Converse(
      server.port(),
      "POST /history/insertUserLogin HTTP/1.1\r\nHost: x\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n",
      "10000\r\n" + std::string(0x10000, 'a') + "\r\n", 1600);
  // The chunk size 10000 is hexadecimal, 65536 bytes, and 1600 of them make 100 MB. A chunked
  // request states no total length, so the server can only refuse by counting what has arrived.
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer.substr(0, 200);
  const long after = ResidentKb(server.pid());
  // A growth under 8 MB rules out that the 100 MB were gathered before the refusal.
  EXPECT_LT(after - before, 8 * 1024) << "KB more resident: " << before << " -> " << after;
}

TEST_F(ServerLimitsHttp, TooManyOrTooLargeHeadersAre431) {
  // Each bound is tried just below and just above. The line counts use short values, so that only
  // the number of lines can be the cause: even 200 lines stay near 5 KB.
  struct Case {
    const char* what;
    int lines;  // header lines, Host among them
    size_t length;
    const char* status;
  } cases[] = {
      {"a few", 10, 20, "HTTP/1.1 200"},
      {"64 lines", 64, 10, "HTTP/1.1 200"},
      {"65 lines", 65, 10, "HTTP/1.1 431"},
      {"under 16 KB", 8, 2200, "HTTP/1.1 200"},
      {"over 16 KB", 8, 2400, "HTTP/1.1 431"},
      {"many lines", 200, 10, "HTTP/1.1 431"},
      {"one line of 20 KB", 2, 20000, "HTTP/1.1 431"},
  };
  for (const Case& k : cases) {
    std::string request = "GET /health HTTP/1.1\r\nHost: x\r\n";
    // Starts at 1 because Host is already a line: 65 lines are Host and 64 fillers. For the size
    // bound, seven fillers of 2214 bytes give about 15.5 KB, under 16384, while seven of 2414 give
    // about 16.9 KB, over it.
    for (int i = 1; i < k.lines; ++i)
      request += "X-Filler-" + std::to_string(i) + ": " + std::string(k.length, 'v') + "\r\n";
    const std::string answer = Converse(server.port(), request + "\r\n");
    EXPECT_TRUE(answer.starts_with(k.status)) << k.what << ": " << answer.substr(0, 100);
  }
}

TEST_F(ServerLimitsHttp, EndlessHeaderLinesAreCutOff) {
  auto c = Client();
  ASSERT_TRUE(c.Get("/health"));
  const long before = ResidentKb(server.pid());
  // 100 MB of header lines, or until the server stops reading.
  const std::string answer = Converse(server.port(), "GET /health HTTP/1.1\r\nHost: x\r\n",
                                      "X-Filler: " + std::string(1000, 'v') + "\r\n", 100 * 1024);
  // No blank line ever ends these headers, so the refusal has to come while they are still
  // arriving.
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 431")) << answer.substr(0, 200);
  const long after = ResidentKb(server.pid());
  EXPECT_LT(after - before, 8 * 1024) << "KB more resident: " << before << " -> " << after;
  // Cutting off one connection must leave the server answering others.
  const auto health = c.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

TEST_F(ServerLimitsHttp, TheJoinOfALargeRecordIsKept) {
  auto c = Client();
  const auto reg = nlohmann::json::parse(
      c.Post("/user/updateUserStatus", "device_id=", "application/x-www-form-urlencoded")->body);
  const std::string device = reg.value("deviceId", "");
  // A developed player: 60 pets and 120 placed decorations, every number wide.
  std::vector<Tbl_User_Item> pets, decorations;
  // Katakana names widen the form further: each character is three bytes in UTF-8 and nine once
  // percent-encoded.
  for (int i = 0; i < 60; ++i)
    pets.emplace_back(1, 100 + i, 0, 999999, 999999, i, 999999, 999999, 999999, 999999, 999999, 0,
                      0, "ミケランジェロ" + std::to_string(i));
  for (int i = 0; i < 120; ++i)
    decorations.emplace_back(5, 5000 + i, 0, 1234, 5678, i, 0, 0, 90, 86400000, 86400000, 999999,
                             999999, std::nullopt);
  const std::string cats = status_texts::JoinCats(pets);
  const std::string placed = status_texts::JoinItems(decorations);
  const std::string form = platform::http::EncodeForm(
      {{"device_id", device}, {"cat_state", cats}, {"decoration", placed}});
  // Guards the point of the test: with a smaller form the upload would pass without ever going
  // beyond that cap.
  ASSERT_GT(form.size(), 8192u) << "larger than the library's own form cap";
  const auto r = c.Post("/user/updateJoinStatus", form, "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200) << r->body;
  c.Post("/user/updateUserStatus", "device_id=" + device + "&user_items=1",
         "application/x-www-form-urlencoded");
  const auto down = nlohmann::json::parse(
      c.Post("/user/loadUserStatusJoin", "device_id=" + device, "application/x-www-form-urlencoded")
          ->body);
  EXPECT_EQ(down["userCats"].size(), 60u);
  // The decorations come back as the very text sent, while the cats come back split into an array,
  // so a record cut short would fail one of the two checks.
  EXPECT_EQ(down["decoration"], placed);
}

// SetUp opens `game` here too, but the tests send their requests to a second GameServer with its
// own options, on the same store and the same clock.
class Limits : public ServerTest {};

TEST_P(Limits, ChangeCodeGuessingStopsAfterFiveWrongTries) {
  // Declared before `guarded`, whose log callback refers to it, so that it outlives the server.
  std::vector<std::string> logged;
  GameServer guarded{[&] {
    Options o = TestOptions(now);
    o.log = [&](const std::string& line) { logged.push_back(line); };
    return o;
  }()};
  ASSERT_TRUE(guarded.Open(store.spec)) << guarded.error();
  auto post = [&](const std::string& path, const Pairs& form) {
    return Body(guarded.Handle({"POST", path, platform::http::EncodeForm(form)}));
  };
  struct Pair {
    std::string owner, phone, invitation;
  };
  // Registers two new players: the owner, whose account is to move, and the phone that is to
  // receive it. The invitation code is the owner's.
  auto pair = [&] {
    const auto first = post("/user/updateUserStatus", {{"device_id", ""}});
    const std::string phone = post("/user/updateUserStatus", {{"device_id", ""}})["deviceId"];
    return Pair{first["deviceId"], phone, first["resistered_id"]};
  };
  auto code = [&](const Pair& p) {
    return post("/device/loadChangeCode", {{"device_id", p.owner}})["newDeviceChangeCode"]
        .get<std::string>();
  };
  auto change = [&](const Pair& p, const std::string& tried) {
    return post(
        "/device/executeDeviceChange",
        {{"device_id", p.phone}, {"invitation_code", p.invitation}, {"change_code", tried}});
  };
  // Nine digits that are sure to differ from the right code, whatever it is.
  auto wrongFor = [](const std::string& right) {
    return right == "000000000" ? std::string("111111111") : std::string("000000000");
  };
  // The clock also moves after the last wrong try, so the right code comes at `wrong` times
  // `apart` seconds. Five tries 200 apart lie at 0 to 800 and the right one at 1000, when the
  // early ones are over 600 seconds old; five tries 60 apart lie at 0 to 240, all still within 600
  // at 300.
  struct Case {
    const char* what;
    int wrong;
    int64_t apart;
    bool moves;
  } cases[] = {
      {"four wrong tries", 4, 60, true},
      {"five spread over more than 10 minutes", 5, 200, true},
      {"five within 10 minutes", 5, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logged.clear();
    // A new pair for each case, so wrong tries of the case before do not count.
    const Pair p = pair();
    const std::string right = code(p);
    for (int i = 0; i < c.wrong; ++i) {
      EXPECT_EQ(change(p, wrongFor(right))["errorCode"], 1);
      now += c.apart;
    }
    const auto answer = change(p, right);
    EXPECT_EQ(answer["isComplete"], c.moves);
    EXPECT_EQ(logged.size(), c.moves ? 0u : 1u);
    if (c.moves) continue;
    // The right code gets the same error as a wrong one, so the reply does not reveal that it was
    // right.
    EXPECT_EQ(answer["errorCode"], 1);
    EXPECT_NE(logged[0].find(p.invitation), std::string::npos) << logged[0];
    EXPECT_EQ(logged[0].find(right), std::string::npos) << "the code stays out of the log";
    // The wait: the code expires; the owner's new one works for him.
    now += 24 * 3600 + 1;
    EXPECT_EQ(change(p, right)["isComplete"], false);
    // Read before the change: afterwards the phone's device must lead to this user id and no
    // longer to the one it registered with.
    const int64_t moved = guarded.AccountOf(p.owner)->user_id;
    EXPECT_EQ(change(p, code(p))["isComplete"], true);
    EXPECT_EQ(guarded.AccountOf(p.phone)->user_id, moved);
  }
}

TEST_P(Limits, RegistrationsAndLogsAreBoundedPerAddress) {
  // Small limits, so that a few requests reach each of them.
  GameServer bounded{[&] {
    Options o = TestOptions(now);
    o.registrationsPerMinute = 3;
    o.logsPerMinute = 2;
    o.logMaxBytes = 1000;
    return o;
  }()};
  ASSERT_TRUE(bounded.Open(store.spec)) << bounded.error();
  auto post = [&](const std::string& path, const Pairs& form, const std::string& address) {
    return bounded.Handle({"POST", path, platform::http::EncodeForm(form), address});
  };
  const Pairs fresh = {{"device_id", ""}};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(post("/user/updateUserStatus", fresh, "10.0.0.1").status, 200);
  EXPECT_EQ(post("/user/updateUserStatus", fresh, "10.0.0.1").status, 429);
  EXPECT_EQ(post("/user/updateUserStatus", fresh, "10.0.0.2").status, 200) << "another address";
  // Three a minute come back one by one, every 20 seconds, so one more registration is allowed
  // here without waiting out the minute.
  now += 20;  // a minute's third
  EXPECT_EQ(post("/user/updateUserStatus", fresh, "10.0.0.1").status, 200);
  // Three, one from the other address and one after the wait; the refused request made no account.
  // That last one used up the first address's allowance, so the upload below passes only because
  // it is not counted.
  EXPECT_EQ(bounded.AccountCount(), 5);
  // An account's own uploads are not registrations.
  EXPECT_EQ(post("/user/updateUserStatus", {{"device_id", "dev-1"}}, "10.0.0.1").status, 200);

  const Pairs log = {{"device_id", ""}, {"span", "1"}};
  EXPECT_EQ(post("/history/insertUserLogin", log, "10.0.0.3").status, 200);
  EXPECT_EQ(post("/history/insertUserLogin", log, "10.0.0.3").status, 200);
  EXPECT_EQ(post("/history/insertUserLogin", log, "10.0.0.3").status, 429);
  EXPECT_EQ(post("/history/insertUserLogin", {{"device_id", ""}, {"x", std::string(2000, 'x')}},
                 "10.0.0.4")
                .status,
            413);
  // Neither the 429 nor the 413 left a row.
  EXPECT_EQ(bounded.Logs("/history/insertUserLogin").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(ServerLimits, Limits, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
