#pragma once
// A loopback file host for the game's bundle downloads: the game server's
// HTTP layer serving the files of one folder under
// "/Pelorin/AssetBundles/Android/", on a free port, for as long as the host
// lives. The file-host setting points at it meanwhile.
//
//   BundleHost host;
//   if (!host.Start("build/assets/AssetBundles")) ...;  // error() says why

#include <memory>
#include <string>
#include <thread>

namespace server {
class GameServer;
class HttpServer;
}  // namespace server

class BundleHost {
 public:
  BundleHost();
  ~BundleHost();
  BundleHost(const BundleHost&) = delete;
  BundleHost& operator=(const BundleHost&) = delete;

  // False (error() set) when the folder is missing or no port could be bound.
  bool Start(const std::string& dir);
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<server::GameServer> game_;
  std::unique_ptr<server::HttpServer> http_;
  std::thread thread_;
  std::string error_;
};
