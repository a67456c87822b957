#pragma once
// The game server on HTTP (cpp-httplib): form posts to the endpoints,
// "GET /health", and the game's asset bundles as files under
// "/Pelorin/AssetBundles/Android/". One log line per request: method, path,
// status and milliseconds, nothing from the form. A slow client holds one
// worker of its own and is dropped when it stops sending for the timeout;
// the header block is read by the server itself and refused (431) once it
// passes its bounds; a body over GameServer::kMaxBodyBytes is refused as it
// arrives, whatever its transfer encoding.
//
//   server::GameServer game; game.Open(dir);
//   server::HttpServer http(game, {.port = 0});
//   if (!http.Bind()) ...;  http.port();  // the port chosen
//   http.Listen();                         // until Stop(), from any thread

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/game_server.h"

namespace server {

class HttpServer {
 public:
  struct Config {
    std::string bind = "127.0.0.1";
    int port = 0;                                      // 0: a free one
    std::string bundleDir;                             // empty: no bundles are served
    std::function<void(const std::string& line)> log;  // the request lines; none when unset
    // Connections served at once, a worker each; more wait for one.
    int maxConnections = kMaxConnections;
    // Seconds a client may leave a read or a write waiting.
    int timeoutSeconds = 5;
  };
  static constexpr int kMaxConnections = 1024;
  // A request with more header lines, or more bytes of its request line and
  // headers, is answered 431 as soon as they arrive.
  static constexpr size_t kMaxHeaders = 64;
  static constexpr size_t kMaxHeaderBytes = 16 * 1024;
  static constexpr std::string_view kBundlePath = "/Pelorin/AssetBundles/Android/";
  // Connections waiting to be taken.
  static constexpr int kListenQueue = 1024;

  HttpServer(GameServer& game, Config config);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  bool Bind();
  int port() const { return port_; }
  // Serves until Stop(); false when it could not.
  bool Listen();
  void Stop();

  // The file of a bundle name below the directory, or "" for a name that
  // could leave it or is not a plain file name.
  static std::string BundleFile(const std::string& dir, std::string_view name);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace server
