#pragma once
// Reading a Java call's result as the type the game asks for.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/java_bridge.h"

template <class R>
R FromJava(const platform::java::Value& v) {
  if constexpr (std::is_same_v<R, bool>)
    return v.AsBool();
  else if constexpr (std::is_integral_v<R>)
    return R(v.AsInt());
  else
    return R(v.AsString());
}
