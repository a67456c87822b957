/*
 * Reads a Value of whatever kind as a bool, int, float, text or object. Each reader checks kind()
 * before std::get, which throws if asked for an alternative the variant does not hold. Kinds a
 * reader has no case for give false, 0, an empty string or null.
 */
#include "engine/core/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Truncates towards zero; a value past either end of int gives that end and
// NaN gives 0 (a plain cast of those is undefined).
int ClampedInt(float f) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(f)) return 0;
  constexpr float kTop = -float(Limits::min());  // 2^31: the first float past the top
  if (f >= kTop) return Limits::max();
  // Strict, because -2^31 is itself the lowest int and casts exactly.
  if (f < -kTop) return Limits::min();
  return static_cast<int>(f);
}

}  // namespace

bool Value::AsBool() const {
  switch (kind()) {
    case Kind::Bool:
      return std::get<bool>(v_);
    case Kind::Int:
      return std::get<int>(v_) != 0;
    case Kind::Float:
      return std::get<float>(v_) != 0;
    case Kind::Text:
      // Only these two spellings count as true; "1" and "TRUE" are false.
      return std::get<std::string>(v_) == "true" || std::get<std::string>(v_) == "True";
    case Kind::Object:
      return AsObject() != nullptr;
    default:
      return false;
  }
}

int Value::AsInt() const {
  switch (kind()) {
    case Kind::Bool:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int:
      return std::get<int>(v_);
    case Kind::Float:
      return ClampedInt(std::get<float>(v_));
    case Kind::Text: {
      const auto& s = std::get<std::string>(v_);
      int out = 0;
      // Reads the number at the front and stops at the first character that does not fit: "12px"
      // gives 12 and "2.9" gives 2. With no number there, as in " 12", or one too large for int,
      // out keeps its 0.
      std::from_chars(s.data(), s.data() + s.size(), out);
      return out;
    }
    default:
      return 0;
  }
}

float Value::AsFloat() const {
  switch (kind()) {
    case Kind::Bool:
      return std::get<bool>(v_) ? 1.0f : 0.0f;
    case Kind::Int:
      return static_cast<float>(std::get<int>(v_));
    case Kind::Float:
      return std::get<float>(v_);
    case Kind::Text: {
      const auto& s = std::get<std::string>(v_);
      float out = 0;
      std::from_chars(s.data(), s.data() + s.size(), out);
      return out;
    }
    default:
      return 0;
  }
}

std::string Value::AsString() const {
  switch (kind()) {
    case Kind::Bool:
      return std::get<bool>(v_) ? "True" : "False";
    case Kind::Int:
      return std::to_string(std::get<int>(v_));
    case Kind::Float: {
      char buf[32];
      // Writes the shortest text that reads back as the same float, so 0.1f gives "0.1" and 2.0f
      // gives "2". No terminator is written; r.ptr marks the end.
      auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(v_));
      return std::string(buf, r.ptr);
    }
    case Kind::Text:
      return std::get<std::string>(v_);
    case Kind::Object: {
      Object* o = AsObject();
      return o ? o->name() : std::string();
    }
    default:
      return {};
  }
}

Object* Value::AsObject() const {
  if (kind() != Kind::Object) return nullptr;
  return std::get<Ref<Object>>(v_).get();
}

}  // namespace engine
