#include "net/form_value.h"

#include <charconv>

namespace net {

namespace {
// Shortest text that reads back as the same number.
template <class F>
std::string ShortestText(F f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string NumberText(double d) {
  return ShortestText(d);
}
std::string NumberText(float f) {
  return ShortestText(f);
}

FormValue::FormValue(double d) : text_(NumberText(d)) {}
FormValue::FormValue(float f) : text_(NumberText(f)) {}

}  // namespace net
