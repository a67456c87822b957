/*
 * Works on the name's text alone, without touching the file system.
 */
#include "engine/core/asset_name.h"

namespace engine {

bool IsSafeAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    // Whole parts are compared, so "a/../b" is refused while "a..b/c" passes; a backslash ends a
    // part too.
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string TwinAssetName(std::string_view name) {
  const size_t slash = name.rfind('/'), dot = name.rfind('.');
  // A dot before the last slash belongs to a directory, not a suffix.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(name) + "@2x";
  return std::string(name.substr(0, dot)) + "@2x" + std::string(name.substr(dot));
}

}  // namespace engine
