/*
 * Runs the HTTP client against loopback servers and checks how requests end: outcome, status,
 * body, error text and files on disk. Starting a request only queues it; StepUntilDone then runs
 * engine frames until the handle reports done, and the assertions read the handle and the server's
 * log of what arrived. A gated path holds its reply back, which keeps a request pending while a
 * test measures frames, lets a limit expire or cancels it. Such tests open the gate only after the
 * pending state has been used.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "testing/loopback_server.h"
#include "testing/temp_data_dir.h"

namespace {

using platform::http::Outcome;
using Clock = std::chrono::steady_clock;

class HttpTest : public testkit::DataDirTest {
 protected:
  // Steps frames (letting the network move between them) until the request
  // is done or a generous real-time guard runs out.
  void StepUntilDone(const platform::http::Request& r, double guardSeconds = 10) {
    // The guard counts real time, not frames. Running out of it fails nothing here, so callers
    // must assert on the outcome afterwards.
    auto end = Clock::now() + std::chrono::duration<double>(guardSeconds);
    // A request that is already done costs no frame, so several handles can be waited on one after
    // another.
    while (!r.done() && Clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // GoogleTest builds a new fixture per test, so gates and logged requests do not carry over and
  // tests can reuse a path such as /held.
  testkit::LoopbackServer server;
};

TEST_F(HttpTest, PostSendsPairsInOrderEscaped) {
  server.ReplyJson("/user/updateUserStatus", R"({"eof": true})");
  // z_first stands ahead of device_id so that sorting by name would show up. The other pairs cover
  // an empty value, reserved characters and non-ASCII text.
  platform::http::FormPairs pairs = {
      {"z_first", "1"}, {"device_id", ""}, {"name", "a b&c=d+e%"}, {"名前", "ねこ"}};
  auto r = platform::http::Post(server.Url("/user/updateUserStatus"), pairs);
  EXPECT_FALSE(r.done());  // nothing happens inside the call itself
  StepUntilDone(r);

  ASSERT_EQ(r.outcome(), Outcome::Success) << r.error();
  EXPECT_EQ(r.status(), 200);
  EXPECT_EQ(r.body(), R"({"eof": true})");
  EXPECT_EQ(r.error(), "");
  auto logged = server.RequestsTo("/user/updateUserStatus");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].method, "POST");
  EXPECT_EQ(logged[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(logged[0].form, pairs);
  // Reserved characters travel escaped, so the value cannot add a field.
  EXPECT_EQ(logged[0].body.find("a b"), std::string::npos);
  // A space must become %20, not the + that form encoding also permits; & = + % become %26 %3D %2B
  // %25, which keeps "a b&c=d+e%" one value.
  EXPECT_NE(logged[0].body.find("name=a%20b%26c%3Dd%2Be%25"), std::string::npos);
}

TEST_F(HttpTest, PostWithoutFieldsSendsAnEmptyBody) {
  server.ReplyJson("/News/get", "{}");
  auto r = platform::http::Post(server.Url("/News/get"), {});
  StepUntilDone(r);
  ASSERT_TRUE(r.ok()) << r.error();
  auto logged = server.RequestsTo("/News/get");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].method, "POST");
  EXPECT_EQ(logged[0].body, "");
}

TEST_F(HttpTest, FailuresEndWithTheirOutcome) {
  server.ReplyStatus("/broken", 500, R"({"eof": false})");
  server.Gate("/slow", {200, "{}"});
  // The temporary server ends with the lambda, leaving a port number that was just in use and that
  // nothing is expected to listen on.
  int refusedPort = [] {
    testkit::LoopbackServer gone;
    return gone.port();
  }();

  auto broken = platform::http::Post(server.Url("/broken"), {{"a", "1"}});
  auto missing = platform::http::Get(server.Url("/nothing-here"));
  auto slow = platform::http::Post(server.Url("/slow"), {}, {.timeoutSeconds = 0.3});
  auto refused = platform::http::Post("http://127.0.0.1:" + std::to_string(refusedPort) + "/x", {});
  auto notHttp = platform::http::Get("file:///etc/hostname");
  // All five are started before the first wait, so they overlap and the order of waiting does not
  // matter.
  for (auto* r : {&broken, &missing, &slow, &refused, &notHttp}) StepUntilDone(*r);
  // Opening the gate any earlier would let /slow answer 200 before its 0.3 second limit.
  server.OpenGate();

  EXPECT_EQ(broken.outcome(), Outcome::HttpError);
  EXPECT_EQ(broken.status(), 500);
  EXPECT_EQ(broken.error(), "HTTP 500");
  EXPECT_EQ(broken.body(), R"({"eof": false})");  // the body is kept; the error wins
  EXPECT_EQ(missing.outcome(), Outcome::HttpError);
  EXPECT_EQ(missing.status(), 404);
  EXPECT_EQ(slow.outcome(), Outcome::TimedOut);
  // Status stays 0 when no reply came, which tells these cases apart from the 500 and 404 that a
  // server really sent.
  EXPECT_EQ(slow.status(), 0);
  EXPECT_EQ(refused.outcome(), Outcome::ConnectFailed);
  EXPECT_EQ(refused.status(), 0);
  EXPECT_EQ(notHttp.outcome(), Outcome::TransportError);
  for (auto* r : {&slow, &refused, &notHttp}) EXPECT_NE(r->error(), "");
  // Failed requests must leave the in-flight count too, or waiting for it to reach zero would
  // never end.
  EXPECT_EQ(platform::http::InFlight(), 0);
}

TEST_F(HttpTest, UnverifiedCertificateIsRefused) {
  testkit::LoopbackServer tls(testkit::LoopbackServer::Transport::SelfSignedTls);
  tls.ReplyJson("/x", "{}");
  // A self-signed certificate has no trusted issuer, so verification fails in the handshake,
  // before the form is written.
  auto r = platform::http::Post(tls.Url("/x"), {{"secret", "1"}});
  StepUntilDone(r);
  EXPECT_EQ(r.outcome(), Outcome::TransportError);
  EXPECT_EQ(r.status(), 0);
  EXPECT_TRUE(tls.RequestsTo("/x").empty());  // nothing was sent to it
}

TEST_F(HttpTest, FramesRunWhileAReplyIsHeldBack) {
  server.Gate("/held", {200, R"({"ok": 1})"});
  auto r = platform::http::Post(server.Url("/held"), {{"k", "v"}});
  auto waitStart = Clock::now();
  // The frames below prove something only once the request has reached the server and is held
  // there, so wait for that first.
  while (server.WaitingAtGate() == 0 && Clock::now() - waitStart < std::chrono::seconds(10)) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(server.WaitingAtGate(), 1);

  // The server cannot answer until the gate opens, so a frame that waited on
  // the network would never return; each must return with the reply pending.
  Clock::duration longest{};
  for (int i = 0; i < 30; ++i) {
    auto start = Clock::now();
    Step();
    longest = std::max(longest, Clock::now() - start);
  }
  EXPECT_FALSE(r.done());
  // The bound applies to the slowest single frame, not to the sum of the 30.
  EXPECT_LT(longest, std::chrono::seconds(1));
  server.OpenGate();
  StepUntilDone(r);
  EXPECT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.body(), R"({"ok": 1})");
}

// Awaits a request from a routine, the way request clients do.
class Poster : public engine::Behaviour {
 public:
  std::string url;
  std::optional<platform::http::Request> request;
  std::string result = "unset";
  // Stays -1 until the routine resumes, so a reply that never came cannot match a frame number.
  int resumedFrame = -1;
  // Start reads url, so a test has to set it after AddComponent and before the first Step.
  void Start() override { StartCoroutine(Send()); }
  engine::Routine Send() {
    // Kept in a member so that tests can watch the handle. The owner option ties the request to
    // this component: destroying it cancels the request.
    request = platform::http::Post(url, {{"x", "1"}}, {.owner = this});
    co_await *request;
    resumedFrame = engine::Time::frameCount;
    result = request->ok() ? request->body() : request->error();
  }
};

TEST_F(HttpTest, RoutineAwaitsTheReply) {
  server.ReplyJson("/a", R"({"n": 1})");
  auto* poster = engine::GameObject::Create("poster")->AddComponent<Poster>();
  poster->url = server.Url("/a");
  Step();
  ASSERT_TRUE(poster->request);
  StepUntilDone(*poster->request);
  EXPECT_EQ(poster->result, R"({"n": 1})");
  // StepUntilDone stops right after the frame that completed the request, so frameCount still
  // names that frame; a routine resumed one frame later would not have run yet.
  EXPECT_EQ(poster->resumedFrame, engine::Time::frameCount);  // resumed in the frame it finished
}

TEST_F(HttpTest, DestroyingTheOwnerCancelsTheRequest) {
  server.Gate("/held", {200, "{}"});
  auto* poster = engine::GameObject::Create("poster")->AddComponent<Poster>();
  poster->url = server.Url("/held");
  Step();
  // Copied out first, because the component and its optional go away with the object. The copy
  // still reports how the request ended.
  platform::http::Request r = *poster->request;
  engine::Destroy(poster->gameObject());
  Step(2);
  EXPECT_EQ(r.outcome(), Outcome::Cancelled);
  EXPECT_EQ(platform::http::InFlight(), 0);
  server.OpenGate();
}

TEST_F(HttpTest, EngineResetCancelsWhatIsInFlight) {
  server.Gate("/held", {200, "{}"});
  auto r = platform::http::Post(server.Url("/held"), {});
  Step();
  engine::Engine::Reset();
  // No Step comes between the reset and this check, so the reset itself must have ended the
  // request.
  EXPECT_EQ(r.outcome(), Outcome::Cancelled);
  EXPECT_EQ(platform::http::InFlight(), 0);
  server.OpenGate();
}

TEST_F(HttpTest, DownloadWritesTheFileOnlyOnSuccess) {
  std::string payload(200000, 'x');
  server.Handle("/bundle.zip", [&](const testkit::LoggedRequest&) {
    return testkit::ServerReply{200, payload, "application/octet-stream"};
  });
  server.ReplyStatus("/gone.zip", 404, "not found");
  // The test never creates bundles/cat, so success also shows that missing parent folders are
  // made.
  std::string path = dataDir().Path("bundles/cat/bundle.zip");
  std::string kept = dataDir().Path("bundles/kept.zip");
  // An older file already at the target must survive the failed download.
  dataDir().WriteFile("bundles/kept.zip", "old");

  auto ok = platform::http::Download(server.Url("/bundle.zip"), path);
  auto gone = platform::http::Download(server.Url("/gone.zip"), kept);
  StepUntilDone(ok);
  StepUntilDone(gone);

  ASSERT_TRUE(ok.ok()) << ok.error();
  EXPECT_EQ(ok.body(), "");
  EXPECT_EQ(ok.bytesReceived(), static_cast<int64_t>(payload.size()));
  EXPECT_FLOAT_EQ(ok.progress(), 1.0f);
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), payload);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));

  EXPECT_EQ(gone.outcome(), Outcome::HttpError);
  std::ifstream old(kept);
  std::string oldText;
  old >> oldText;
  // If the 404 body "not found" had replaced the file, the read up to the first space would give
  // "not".
  EXPECT_EQ(oldText, "old");
  EXPECT_FALSE(std::filesystem::exists(kept + ".part"));
}

TEST_F(HttpTest, RedirectsNeverLeadFromHttpsToHttp) {
  struct Case {
    std::string from, location;
    bool allowed;
  };
  // From http any listed target is allowed; from https the target must stay https. Schemes compare
  // without regard to case, and relative locations take the scheme of the page they came from.
  const Case cases[] = {
      {"http://a.example/x", "http://b.example/y", true},
      {"http://a.example/x", "https://b.example/y", true},
      {"https://a.example/x", "https://b.example/y", true},
      {"https://a.example/x", "/y", true},             // relative: stays https
      {"https://a.example/x", "//b.example/y", true},  // scheme-relative: stays https
      {"https://a.example/x", "http://b.example/y", false},
      {"https://a.example/x", "HTTP://b.example/y", false},
      {"HTTPS://a.example/x", "http://b.example/y", false},
      {"https://a.example/x", "ftp://b.example/y", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::http::RedirectAllowed(c.from, c.location), c.allowed)
        << c.from << " -> " << c.location;

  // Over the wire: a redirect is followed, and the check sees every hop.
  server.Redirect("/moved", server.Url("/here"));
  server.ReplyJson("/here", R"({"here": 1})");
  auto r = platform::http::Get(server.Url("/moved"));
  StepUntilDone(r);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.body(), R"({"here": 1})");
}

// A server that takes the connection but never answers.
class SilentListener {
 public:
  // The port in addr is left at 0, so the system picks a free one and getsockname reads it back.
  // accept is never called: the kernel completes TCP connections from the backlog, and then nobody
  // speaks.
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t size = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(HttpTest, StalledTransfersEndWithoutAWholeTransferLimit) {
  // The TLS handshake never completes: the connect limit ends it.
  SilentListener silent;
  // TCP connects at once here, so the connect limit has to cover the TLS handshake as well.
  auto connecting = platform::http::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/x",
                                        {.connectTimeoutSeconds = 0.3});
  // The reply never starts: the stall limit ends it.
  server.Gate("/stalled", {200, "{}"});
  auto stalled = platform::http::Get(server.Url("/stalled"), {.stallSeconds = 1});
  auto start = Clock::now();
  StepUntilDone(connecting, 4);
  StepUntilDone(stalled, 4);
  server.OpenGate();
  EXPECT_EQ(connecting.outcome(), Outcome::TimedOut) << connecting.error();
  EXPECT_EQ(stalled.outcome(), Outcome::TimedOut) << stalled.error();
  // Both requests run at the same time, so their limits of 0.3 and 1 second overlap instead of
  // adding up.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
}

// An empty handle must read as finished, or a loop on done() would spin forever, and as failed, so
// that nobody takes it for a reply.
TEST_F(HttpTest, EmptyHandleCountsAsDoneAndFailed) {
  platform::http::Request none;
  EXPECT_TRUE(none.done());
  EXPECT_FALSE(none.ok());
  EXPECT_NE(none.error(), "");
}

}  // namespace
