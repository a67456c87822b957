#pragma once
// Letter case of country and language codes (ASCII letters only).

#include <string>

inline std::string ToLowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}
