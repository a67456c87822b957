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

FormValue::FormValue(double d) : text_(ShortestText(d)) {}
FormValue::FormValue(float f) : text_(ShortestText(f)) {}

}  // namespace net
