#pragma once
// Test support for bundle tests: zip archives built in memory, a loopback
// file server that serves them under "/Pelorin/AssetBundles/Android/", and a
// listener that records what it hears.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "engine/render/image.h"
#include "framework/java_stand_ins.h"
#include "net/asset_bundle_loader.h"
#include "net/url.h"
#include "platform/settings.h"
#include "testing/loopback_server.h"
#include "testing/temp_data_dir.h"

namespace net::testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A scratch file of this process (tests run in parallel processes).
inline std::string ScratchPath(const char* extension) {
  static int n = 0;
  return std::filesystem::temp_directory_path() /
         ("net_bundle_" + std::to_string(getpid()) + "_" + std::to_string(++n) + extension);
}

// PNG bytes of a w x h picture of one colour.
inline std::string PngBytes(int w, int h, engine::Pixel p) {
  const std::string path = ScratchPath(".png");
  engine::WritePng(engine::Image(w, h, p), path);
  std::string bytes = ReadFile(path);
  std::filesystem::remove(path);
  return bytes;
}

// A zip archive of the entries (file name to bytes).
inline std::string ZipBytes(const std::map<std::string, std::string>& entries) {
  const std::string path = ScratchPath(".zip");
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
  }
  zip_close(z);
  std::string bytes = ReadFile(path);
  std::filesystem::remove(path);
  return bytes;
}

struct Heard {
  std::vector<std::string> events;  // "start", "success", "failure:<error>"
  int loading = 0;
  QV::AssetBundle::AssetBundleLoader* loader = nullptr;
};

class RecordingListener : public QV::AssetBundle::IAssetBundleLoadEvent {
 public:
  Heard heard;
  void OnStart(QV::AssetBundle::AssetBundleLoader*) override { heard.events.push_back("start"); }
  void OnStop(QV::AssetBundle::AssetBundleLoader*) override { heard.events.push_back("stop"); }
  void OnLoading(QV::AssetBundle::AssetBundleLoader*, float, float, float) override {
    ++heard.loading;
  }
  void OnSuccess(QV::AssetBundle::AssetBundleLoader* l) override {
    heard.loader = l;
    heard.events.push_back("success");
  }
  void OnFailure(QV::AssetBundle::AssetBundleLoader* l, const std::string& error) override {
    heard.loader = l;
    heard.events.push_back("failure:" + error);
  }
  bool answered() const {
    for (const auto& e : heard.events)
      if (e != "start") return true;
    return false;
  }
};

// A fresh data directory and a file server whose host the setting points at.
class BundleTest : public testkit::DataDirTest {
 protected:
  static constexpr const char* kFolder = "/Pelorin/AssetBundles/Android/";

  void SetUp() override {
    DataDirTest::SetUp();
    // SDK level 25: the hosts are reached over http, as the loopback server is.
    JavaStandIns::Device().sdkLevel = 25;
    JavaStandIns::Install();
    env_ = platform::Settings::EnvironmentName(URL::kFileHostKey);
    const std::string host = "127.0.0.1:" + std::to_string(server_.port());
    setenv(env_.c_str(), host.c_str(), 1);
    platform::Settings::Reload();
  }
  void TearDown() override {
    unsetenv(env_.c_str());
    platform::Settings::Reload();
    DataDirTest::TearDown();
  }

  // Serves a bundle under its name.
  void Serve(const std::string& name, const std::map<std::string, std::string>& entries) {
    server_.Handle(std::string(kFolder) + name, [zip = ZipBytes(entries)](const auto&) {
      return testkit::ServerReply{200, zip, "application/zip"};
    });
  }
  std::string BundleUrl(const std::string& name) const {
    return server_.Url(std::string(kFolder) + name);
  }
  int Downloads(const std::string& name) const {
    return int(server_.RequestsTo(std::string(kFolder) + name).size());
  }

  // Steps frames until `done` holds. The bound is wall time, and generous:
  // the loopback server answers on its own threads however busy the machine is.
  template <class Fn>
  bool StepUntil(Fn&& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  testkit::LoopbackServer server_;
  std::string env_;
};

}  // namespace net::testing
