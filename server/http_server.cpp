#include "server/http_server.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "server/file_stream.h"
#include "server/worker_pool.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
thread_local std::optional<Clock::time_point> requestStart;

// Paths as they arrived may hold anything: the log line keeps a short,
// printable form.
std::string Printable(std::string_view path) {
  std::string out;
  for (char c : path.substr(0, 120)) out += (c >= 0x20 && c < 0x7f && c != ' ') ? c : '?';
  return out;
}

void Answer(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType.c_str());
}

std::string LogLine(std::string_view method, std::string_view path, int status, long long ms) {
  return std::string(method) + " " + Printable(path) + " " + std::to_string(status) + " " +
         std::to_string(ms) + "ms";
}

void PeerName(int (*name)(int, sockaddr*, socklen_t*), socket_t sock, std::string& ip, int& port) {
  sockaddr_storage addr{};
  socklen_t length = sizeof addr;
  if (name(sock, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return;
  if (addr.ss_family == AF_INET) port = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
  if (addr.ss_family == AF_INET6) port = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
  std::array<char, NI_MAXHOST> host{};
  if (getnameinfo(reinterpret_cast<sockaddr*>(&addr), length, host.data(), host.size(), nullptr, 0,
                  NI_NUMERICHOST) == 0)
    ip = host.data();
}

// One connection as httplib reads it: the header block is read here first,
// within its bounds, and handed on ahead of the rest of the socket. Every
// wait for the peer is bounded by the timeouts.
class Connection : public httplib::Stream {
 public:
  enum class Head { kWhole, kTooLarge, kLost };

  Connection(socket_t sock, int readMs, int writeMs)
      : sock_(sock), readMs_(readMs), writeMs_(writeMs) {}

  // Reads up to the blank line that ends the headers, never more than
  // `maxBytes` of them nor more than `maxLines` header lines.
  Head ReadHead(size_t maxLines, size_t maxBytes) {
    size_t lineStart = 0;
    size_t lines = 0;  // the request line and the headers so far
    while (true) {
      for (size_t nl; (nl = head_.find('\n', lineStart)) != std::string::npos; lineStart = nl + 1) {
        if (lines > 0 && nl == lineStart + 1 && head_[lineStart] == '\r')
          return nl < maxBytes ? Head::kWhole : Head::kTooLarge;
        if (++lines > maxLines + 1) return Head::kTooLarge;
      }
      if (head_.size() > maxBytes) return Head::kTooLarge;
      char buffer[4096];
      const ssize_t n = Receive(buffer, std::min(sizeof buffer, maxBytes + 1 - head_.size()));
      if (n <= 0) return Head::kLost;
      head_.append(buffer, size_t(n));
    }
  }
  // The request line's method and path, as far as they came.
  std::pair<std::string_view, std::string_view> RequestLine() const {
    std::string_view line(head_);
    line = line.substr(0, line.find_first_of("\r\n"));
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, ""};
    std::string_view path = line.substr(space + 1);
    return {line.substr(0, space), path.substr(0, path.find(' '))};
  }
  // After a refusal: reads what the peer still sends, within a bound, so
  // that closing does not reset the connection before it read the answer.
  void Drain() {
    shutdown(sock_, SHUT_WR);
    char buffer[4096];
    for (size_t left = 64 * 1024; left > 0;) {
      const ssize_t n = Receive(buffer, sizeof buffer);
      if (n <= 0) break;
      left -= std::min(left, size_t(n));
    }
  }

  bool is_readable() const override { return at_ < head_.size() || Wait(POLLIN, readMs_); }
  bool is_writable() const override { return Wait(POLLOUT, writeMs_); }
  ssize_t read(char* ptr, size_t size) override {
    if (at_ < head_.size()) {
      const size_t n = std::min(size, head_.size() - at_);
      std::memcpy(ptr, head_.data() + at_, n);
      at_ += n;
      return ssize_t(n);
    }
    return Receive(ptr, size);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n;
    while ((n = send(sock_, ptr, size, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return n;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    PeerName(getpeername, sock_, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    PeerName(getsockname, sock_, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  bool Wait(short event, int ms) const {
    pollfd p{sock_, event, 0};
    int n;
    while ((n = poll(&p, 1, ms)) < 0 && errno == EINTR) {
    }
    return n > 0;
  }
  ssize_t Receive(char* ptr, size_t size) {
    if (!Wait(POLLIN, readMs_)) return -1;
    ssize_t n;
    while ((n = recv(sock_, ptr, size, 0)) < 0 && errno == EINTR) {
    }
    return n;
  }

  socket_t sock_;
  int readMs_;
  int writeMs_;
  std::string head_;
  size_t at_ = 0;  // how much of head_ httplib has read
};

// httplib with its connections served by Connection: it would read every
// header line a client sends before anything could count them.
class Front : public httplib::Server {
 public:
  std::function<void(const std::string& line)> log;

 private:
  bool process_and_close_socket(socket_t sock) override {
    Connection connection(sock, Millis(read_timeout_sec_, read_timeout_usec_),
                          Millis(write_timeout_sec_, write_timeout_usec_));
    bool served = false;
    switch (connection.ReadHead(HttpServer::kMaxHeaders, HttpServer::kMaxHeaderBytes)) {
      case Connection::Head::kWhole: {
        // One request per connection: with kept-alive connections the
        // game's client lost some replies, and an idle phone would hold a
        // worker.
        bool closed = false;
        served = process_request(connection, true, closed, nullptr);
        break;
      }
      case Connection::Head::kTooLarge: {
        const Reply reply = Refuse(431, "headers too large");
        const std::string answer =
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: " + reply.contentType +
            "\r\nContent-Length: " + std::to_string(reply.body.size()) +
            "\r\nConnection: close\r\n\r\n" + reply.body;
        connection.write(answer.data(), answer.size());
        connection.Drain();
        if (log) {
          const auto [method, path] = connection.RequestLine();
          log(LogLine(method, path, 431, 0));
        }
        break;
      }
      case Connection::Head::kLost:
        break;
    }
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
  }
  static int Millis(time_t sec, time_t usec) { return int(sec * 1000 + usec / 1000); }
};

}  // namespace

struct HttpServer::Impl {
  GameServer& game;
  Config config;
  Front http;
  int listening = -1;  // the socket, once made
  Impl(GameServer& g, Config c) : game(g), config(std::move(c)) {}

  void ServeBundle(const httplib::Request& req, httplib::Response& res) {
    const std::string file =
        config.bundleDir.empty()
            ? ""
            : BundleFile(config.bundleDir, std::string_view(req.path).substr(kBundlePath.size()));
    if (file.empty() || !StreamFile(file, "application/zip", res))
      Answer(res, Refuse(404, "no such bundle"));
  }
};

HttpServer::HttpServer(GameServer& game, Config config)
    : impl_(std::make_unique<Impl>(game, std::move(config))) {
  Front& http = impl_->http;
  Impl* impl = impl_.get();
  const int workers = std::max(1, impl_->config.maxConnections);
  http.new_task_queue = [workers] { return new WorkerPool(workers); };
  http.set_payload_max_length(GameServer::kMaxBodyBytes);
  http.log = impl_->config.log;
  http.set_read_timeout(impl_->config.timeoutSeconds);
  http.set_write_timeout(impl_->config.timeoutSeconds);
  // httplib listens with a queue of 5, too short for many phones at once:
  // Bind() listens on the socket again with a longer one.
  http.set_socket_options([impl](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    impl->listening = sock;
  });
  http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = Clock::now();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http.Get("/health", [](const httplib::Request&, httplib::Response& res) {
    Answer(res, Json({{"status", true}, {"eof", true}}));
  });
  http.Get(
      std::string(kBundlePath) + ".+",
      [impl](const httplib::Request& req, httplib::Response& res) { impl->ServeBundle(req, res); });
  // The body is read here, not by httplib: it would keep a chunked body
  // whole, and cap a form at its own 8 KB.
  http.Post(".*", [impl](const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& read) {
    std::string body;
    bool tooLarge = false;
    const bool whole = !req.is_multipart_form_data() && read([&](const char* data, size_t n) {
      tooLarge = body.size() + n > GameServer::kMaxBodyBytes;
      if (!tooLarge) body.append(data, n);
      return !tooLarge;
    });
    if (tooLarge || res.status == 413) return Answer(res, Refuse(413, "body too large"));
    if (!whole) return Answer(res, Refuse(400, "body not read"));
    Answer(res, impl->game.Handle({req.method, req.path, std::move(body), req.remote_addr}));
  });
  // What httplib refuses itself (unknown paths, oversized bodies) still
  // answers one JSON object.
  http.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const char* what = res.status == 404   ? "unknown path"
                           : res.status == 413 ? "body too large"
                                               : "bad request";
        Answer(res, Refuse(res.status, what));
        return httplib::Server::HandlerResponse::Handled;
      }));
  http.set_logger([impl](const httplib::Request& req, const httplib::Response& res) {
    const long long ms =
        requestStart
            ? std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *requestStart)
                  .count()
            : 0;
    requestStart.reset();
    if (impl->config.log) impl->config.log(LogLine(req.method, req.path, res.status, ms));
  });
}

HttpServer::~HttpServer() {
  Stop();
}

bool HttpServer::Bind() {
  if (impl_->config.port == 0) {
    port_ = impl_->http.bind_to_any_port(impl_->config.bind);
  } else {
    port_ =
        impl_->http.bind_to_port(impl_->config.bind, impl_->config.port) ? impl_->config.port : -1;
  }
  if (port_ > 0 && impl_->listening >= 0) ::listen(impl_->listening, kListenQueue);
  return port_ > 0;
}

bool HttpServer::Listen() {
  return impl_->http.listen_after_bind();
}

void HttpServer::Stop() {
  impl_->http.stop();
}

std::string HttpServer::BundleFile(const std::string& dir, std::string_view name) {
  const bool plain = !name.empty() && name.size() <= 128 && name.front() != '.' &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
                     });
  if (!plain) return "";
  const std::filesystem::path file = std::filesystem::path(dir) / std::string(name);
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file.string() : "";
}

}  // namespace server
