#pragma once
// The result of a step that can fail: a value, or the message of why not.
//
//   Outcome<std::string> text = crypt.DecryptToString(entry);
//   if (!text) Debug::LogError(text.error);

#include <optional>
#include <string>
#include <utility>
#include <variant>

template <class T = std::monostate>
struct Outcome {
  std::optional<T> value;
  std::string error;

  static Outcome Ok(T v = T{}) { return {std::move(v), {}}; }
  static Outcome Fail(std::string message) { return {std::nullopt, std::move(message)}; }
  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};
