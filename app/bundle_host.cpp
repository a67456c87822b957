/*
 * Binds a loopback port, serves the folder on a thread and publishes the address through an
 * environment variable, in that order, since the address needs the bound port.
 */
#include "app/bundle_host.h"

#include <cstdlib>
#include <filesystem>

#include "net/url.h"
#include "platform/settings.h"
#include "server/game_server.h"
#include "server/http_server.h"

BundleHost::BundleHost() = default;

BundleHost::~BundleHost() {
  // Stop comes before the join, which waits for Listen to return. The thread uses http_ through a
  // raw pointer, so it must end before the members go.
  if (http_) http_->Stop();
  if (thread_.joinable()) thread_.join();
}

bool BundleHost::Start(const std::string& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    error_ = "there is no bundle folder \"" + dir + "\"";
    return false;
  }
  game_ = std::make_unique<server::GameServer>();
  if (!game_->OpenMemory()) {
    error_ = game_->error();
    return false;
  }
  http_ = std::make_unique<server::HttpServer>(*game_,
                                               server::HttpServer::Config{"127.0.0.1", 0, dir, {}});
  if (!http_->Bind()) {
    error_ = "no loopback port for the bundle host";
    return false;
  }
  thread_ = std::thread([h = http_.get()] { h->Listen(); });
  const std::string host = "127.0.0.1:" + std::to_string(http_->port());
  setenv(platform::Settings::EnvironmentName(URL::kFileHostKey).c_str(), host.c_str(), 1);
  platform::Settings::Reload();
  return true;
}
