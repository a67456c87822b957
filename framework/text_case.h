#pragma once
// Letter case of codes, names and keys (ASCII letters only; other bytes,
// UTF-8 included, stay as they are).

#include <string>
#include <string_view>

inline char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string ToLowerAscii(std::string s) {
  for (char& c : s) c = ToLowerAscii(c);
  return s;
}

inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}
