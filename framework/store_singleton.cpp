/*
 * Replaces the first "{0}" of a format by the argument; a format without one comes back unchanged.
 */
#include "framework/store_singleton.h"

namespace framework_detail {

std::string FormatOne(std::string format, const std::string& arg) {
  size_t at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, arg);
  return format;
}

}  // namespace framework_detail
