#pragma once
// A text cut at every separator, empty pieces kept: "a__b" at "_" gives
// "a", "", "b"; an empty text gives one empty piece. The pieces view the
// text, so it must outlive them.
//
//   for (std::string_view piece : SplitPieces(line, ",")) ...

#include <string_view>
#include <vector>

// An empty separator gives the whole text as one piece.
inline std::vector<std::string_view> SplitPieces(std::string_view text,
                                                 std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (separator.empty()) return {text};
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string_view::npos;
       from = at + separator.size())
    pieces.push_back(text.substr(from, at - from));
  pieces.push_back(text.substr(from));
  return pieces;
}
