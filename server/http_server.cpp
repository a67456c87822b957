#include "server/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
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

}  // namespace

struct HttpServer::Impl {
  GameServer& game;
  Config config;
  httplib::Server http;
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
  httplib::Server& http = impl_->http;
  Impl* impl = impl_.get();
  const int workers = std::max(1, impl_->config.maxConnections);
  http.new_task_queue = [workers] { return new WorkerPool(workers); };
  http.set_payload_max_length(GameServer::kMaxBodyBytes);
  // One request per connection: with kept-alive connections the game's
  // client lost some replies, and an idle phone would hold a worker.
  http.set_keep_alive_max_count(1);
  http.set_read_timeout(impl_->config.timeoutSeconds);
  http.set_write_timeout(impl_->config.timeoutSeconds);
  // httplib listens with a queue of 5, too short for many phones at once:
  // Bind() listens on the socket again with a longer one.
  http.set_socket_options([impl](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    impl->listening = sock;
  });
  http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    requestStart = Clock::now();
    size_t bytes = 0;
    for (const auto& [key, value] : req.headers) bytes += key.size() + value.size() + 4;
    if (req.headers.size() <= kMaxHeaders && bytes <= kMaxHeaderBytes)
      return httplib::Server::HandlerResponse::Unhandled;
    Answer(res, Refuse(431, "headers too large"));
    return httplib::Server::HandlerResponse::Handled;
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
    if (impl->config.log)
      impl->config.log(req.method + " " + Printable(req.path) + " " + std::to_string(res.status) +
                       " " + std::to_string(ms) + "ms");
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
