#pragma once
// A pair item of the second request client: a key or a value held as its
// text form, or missing. Numbers are written with "." as decimal point.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace net {

// The shortest text that reads back as the same number, "." as decimal point.
std::string NumberText(double d);
std::string NumberText(float f);

class FormValue {
 public:
  FormValue() = default;
  FormValue(std::nullptr_t) {}  // NOLINT: missing
  FormValue(const char* s) : text_(s ? std::optional<std::string>(s) : std::nullopt) {}  // NOLINT
  FormValue(std::string s) : text_(std::move(s)) {}                                      // NOLINT
  FormValue(std::optional<std::string> s) : text_(std::move(s)) {}                       // NOLINT
  FormValue(bool b) : text_(b ? "True" : "False") {}                                     // NOLINT
  template <class N>
  requires(std::is_integral_v<N> && !std::is_same_v<N, bool>) FormValue(N n)
      : text_(std::to_string(n)) {}  // NOLINT
  FormValue(double d);               // NOLINT
  FormValue(float f);                // NOLINT

  bool missing() const { return !text_; }
  const std::optional<std::string>& text() const { return text_; }

 private:
  std::optional<std::string> text_;
};

}  // namespace net
