#pragma once
// Test helper: a fresh assets folder that PELORIN_ASSETS points at while the
// object lives (the built assets are hidden meanwhile), and PNG bytes to put
// in it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/image.h"

namespace framework_test {

class ScratchAssets {
 public:
  ScratchAssets() {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("pelorin_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("PELORIN_ASSETS");
    if (old) old_ = old;
    ::setenv("PELORIN_ASSETS", dir_.c_str(), 1);
    const char* built = std::getenv("PELORIN_BUILT_ASSETS");
    if (built) oldBuilt_ = built;
    hadBuilt_ = built != nullptr;
    ::setenv("PELORIN_BUILT_ASSETS", "", 1);
  }
  ~ScratchAssets() {
    if (old_.empty())
      ::unsetenv("PELORIN_ASSETS");
    else
      ::setenv("PELORIN_ASSETS", old_.c_str(), 1);
    if (hadBuilt_)
      ::setenv("PELORIN_BUILT_ASSETS", oldBuilt_.c_str(), 1);
    else
      ::unsetenv("PELORIN_BUILT_ASSETS");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  std::string Path(const std::string& rel) const { return (dir_ / rel).string(); }
  void Write(const std::string& rel, const std::string& bytes) const {
    std::filesystem::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel, std::ios::binary) << bytes;
  }
  // The PNG encoding of a w x h picture of one colour.
  std::string Png(int w, int h, engine::Pixel fill = {255, 0, 0, 255}) const {
    std::string path = Path(".scratch.png");
    engine::WritePng(engine::Image(w, h, fill), path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
  std::string old_;
  std::string oldBuilt_;
  bool hadBuilt_ = false;
};

}  // namespace framework_test
