#include "platform/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::filesystem::path Resolve() {
  if (std::string dir = Env("PELORIN_DATA_DIR"); !dir.empty()) return dir;
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty())
    return std::filesystem::path(xdg) / "pelorin";
  std::string home = Env("HOME");
  return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "pelorin";
}
}  // namespace

std::string DataDir() {
  std::filesystem::path dir = Resolve();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

std::string DataPath(const std::string& relative) {
  return (std::filesystem::path(DataDir()) / relative).string();
}

}  // namespace platform
