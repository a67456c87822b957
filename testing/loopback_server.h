#pragma once
// The loopback game server for tests: HTTP on 127.0.0.1 at a free port,
// answering each path with a given JSON text or status, and logging every
// request with its form fields in order.
//
//   testkit::LoopbackServer server;
//   server.ReplyJson("/user/updateUserStatus", R"({"eof": true})");
//   ... post to server.Url("/user/updateUserStatus") ...
//   server.Requests()[0].form  // {{"device_id", ""}, ...}
//
// Handlers run on the server's own threads; everything here is thread-safe.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testkit {

struct LoggedRequest {
  std::string method;  // "POST", "GET"
  std::string path;
  std::string contentType;
  std::string body;                                       // as it arrived, still escaped
  std::vector<std::pair<std::string, std::string>> form;  // decoded, in order
  std::string target;                                     // path and query, still escaped
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

class LoopbackServer {
 public:
  using Handler = std::function<ServerReply(const LoggedRequest&)>;

  enum class Transport { Http, SelfSignedTls };
  // Listening when constructed. SelfSignedTls serves https with a fresh
  // certificate that no authority signed, which a client must refuse.
  explicit LoopbackServer(Transport transport = Transport::Http);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https) followed by the path.
  std::string Url(std::string_view path) const;

  void ReplyJson(const std::string& path, std::string json);
  void ReplyStatus(const std::string& path, int status, std::string body = "");
  void Handle(const std::string& path, Handler handler);
  // Answers every path that has no reply of its own (404 without one).
  void Fallback(Handler handler);
  // Answers the path with a 302 to `location`.
  void Redirect(const std::string& path, std::string location);
  // Requests to the path wait until OpenGate() (or the server stops, or 5 s
  // pass), then get the reply.
  void Gate(const std::string& path, ServerReply reply);
  void OpenGate();
  int WaitingAtGate() const;

  std::vector<LoggedRequest> Requests() const;
  std::vector<LoggedRequest> RequestsTo(std::string_view path) const;

  // Decodes "a=1&b=x%20y+z" into its pairs in order.
  static std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool tls_ = false;
};

}  // namespace testkit
