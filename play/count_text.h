#pragma once
// A mark before a number: "x12", "+3000", "Stage 4". Built by appending, as
// the compiler's string front-insert warns in optimised builds. And a wait
// as a clock: "01:02:05".

#include <cstdio>
#include <string>
#include <string_view>

inline std::string CountText(std::string_view mark, int n) {
  std::string text(mark);
  text += std::to_string(n);
  return text;
}

// Hours (modulo 60), minutes and seconds, two digits each.
inline std::string HmsText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", (seconds / 3600) % 60, (seconds / 60) % 60,
                seconds % 60);
  return text;
}
