/*
 * Turns a relative asset path into a real one and reads files through it. The directories are
 * looked up again on each call, so a changed environment variable takes effect at the next read.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef PELORIN_DEFAULT_ASSETS
#define PELORIN_DEFAULT_ASSETS "assets"
#endif
#ifndef PELORIN_DEFAULT_BUILT_ASSETS
#define PELORIN_DEFAULT_BUILT_ASSETS ""
#endif

namespace engine {

std::string AssetsDir() {
  const char* env = std::getenv("PELORIN_ASSETS");
  if (env && *env) return env;
  return PELORIN_DEFAULT_ASSETS;
}

std::string BuiltAssetsDir() {
  // Unlike PELORIN_ASSETS, a variable set to an empty value is returned as it is and turns the
  // second directory off.
  if (const char* env = std::getenv("PELORIN_BUILT_ASSETS")) return env;
  return PELORIN_DEFAULT_BUILT_ASSETS;
}

std::string AssetPath(const std::string& relative) {
  std::string authored = AssetsDir() + "/" + relative;
  const std::string built = BuiltAssetsDir();
  if (built.empty()) return authored;
  std::error_code ec;
  // With the error_code form a failed check counts as "not there" instead of throwing.
  if (std::filesystem::exists(authored, ec)) return authored;
  std::string made = built + "/" + relative;
  return std::filesystem::exists(made, ec) ? made : authored;
}

std::optional<std::string> ReadAssetText(const std::string& relative) {
  std::ifstream in(AssetPath(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  // An empty file sets the fail state on s, not on the input, so it yields an empty string and not
  // nullopt.
  if (in.bad()) return std::nullopt;
  return s.str();
}

}  // namespace engine
