/*
 * Formats read failures, such as "list[2].id: expected a text", when the caller wants them.
 */
#include "platform/json_map.h"

namespace platform::json_detail {

void Fail(std::string* error, const std::string& path, const char* expected) {
  if (error) *error = (path.empty() ? std::string("the text") : path) + ": expected " + expected;
}

}  // namespace platform::json_detail
