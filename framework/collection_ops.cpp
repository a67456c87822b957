/*
 * Helpers behind the pair algorithm that turn a key into text and report bad input.
 */
#include "framework/collection_ops.h"

#include <stdexcept>

#include "framework/debug.h"

namespace framework_detail {

std::optional<std::string> KeyText(const std::any& key) {
  if (!key.has_value()) return std::nullopt;
  // The pointer form of any_cast gives null on a type mismatch, so the types can be tried in turn
  // without throwing.
  if (auto* s = std::any_cast<std::string>(&key)) return *s;
  if (auto* c = std::any_cast<const char*>(&key)) {
    // A null C string counts as a null key, like an empty any.
    if (!*c) return std::nullopt;
    return std::string(*c);
  }
  if (auto* i = std::any_cast<int>(&key)) return std::to_string(*i);
  throw std::invalid_argument("The key has no text form.");
}

void ThrowNullKey() {
  throw std::invalid_argument("Key cannot be null.");
}

void LogOddPairs() {
  Debug::LogError("Hash requires an even number of arguments!");
}

}  // namespace framework_detail
