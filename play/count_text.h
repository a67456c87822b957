#pragma once
// A mark before a number: "x12", "+3000", "Stage 4". Built by appending, as
// the compiler's string front-insert warns in optimised builds.

#include <string>
#include <string_view>

inline std::string CountText(std::string_view mark, int n) {
  std::string text(mark);
  text += std::to_string(n);
  return text;
}
