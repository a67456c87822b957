#include "engine/core/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef PELORIN_DEFAULT_ASSETS
#define PELORIN_DEFAULT_ASSETS "assets"
#endif

namespace engine {

std::string AssetsDir() {
  const char* env = std::getenv("PELORIN_ASSETS");
  if (env && *env) return env;
  return PELORIN_DEFAULT_ASSETS;
}

std::string AssetPath(const std::string& relative) {
  return AssetsDir() + "/" + relative;
}

std::optional<std::string> ReadAssetText(const std::string& relative) {
  std::ifstream in(AssetPath(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

}  // namespace engine
