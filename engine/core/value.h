#pragma once
// The one argument of a by-name message: none, bool, int, float, text or an
// object reference.

#include <string>
#include <variant>

#include "engine/core/object.h"

namespace engine {

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, Text, Object };

  Value() = default;
  Value(bool b) : v_(b) {}                        // NOLINT
  Value(int i) : v_(i) {}                         // NOLINT
  Value(float f) : v_(f) {}                       // NOLINT
  Value(double d) : v_(static_cast<float>(d)) {}  // NOLINT
  Value(const char* s) : v_(std::string(s)) {}    // NOLINT
  Value(std::string s) : v_(std::move(s)) {}      // NOLINT
  Value(Ref<Object> o) : v_(std::move(o)) {}      // NOLINT
  Value(Object* o) : v_(Ref<Object>(o)) {}        // NOLINT

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNone() const { return kind() == Kind::None; }

  // Lenient readers: numbers convert into each other, a text reads as its
  // number, anything else gives the zero value. A float reads as an int
  // truncated towards zero and held to int's range; NaN reads as 0.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  Object* AsObject() const;

  template <class T>
  T As() const;

 private:
  std::variant<std::monostate, bool, int, float, std::string, Ref<Object>> v_;
};

template <>
inline bool Value::As<bool>() const {
  return AsBool();
}
template <>
inline int Value::As<int>() const {
  return AsInt();
}
template <>
inline float Value::As<float>() const {
  return AsFloat();
}
template <>
inline std::string Value::As<std::string>() const {
  return AsString();
}

}  // namespace engine
