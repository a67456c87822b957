#pragma once
// Reply records are read with the platform's JSON mapping: members by exact
// name, unknown keys skipped, a wrong type fails with a message.

#include <optional>
#include <string>

#include "platform/json_map.h"

namespace net {

template <class T>
struct ParseResult {
  std::optional<T> value;
  std::string error;  // the mapper's message when value is none
};

template <class T>
ParseResult<T> ParseReply(const std::string& text) {
  ParseResult<T> r;
  r.value = platform::FromJson<T>(text, &r.error);
  return r;
}

}  // namespace net
