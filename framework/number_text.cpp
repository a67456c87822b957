#include "framework/number_text.h"

#include <cstdio>

std::string FloatText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string s(buf);
  // The C library may print a locale's comma.
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}
