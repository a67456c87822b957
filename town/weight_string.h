#pragma once
// Weighted choices kept as text: pairs of an id and a weight joined by "_",
// the pairs joined by ",". The restaurant, the pets' orders and the recipes'
// "a_b" columns all read their pairs here.
//
//   int dishes = WeightString("1_60,2_40");  // 1 six times in ten

#include <string_view>

// The two numbers of one "a_b" pair. A part that is missing (no "_") or not
// a whole number reads as 0; anything after a second "_" is ignored.
struct NumberPair {
  int first = 0, second = 0;
};
NumberPair ReadPair(std::string_view pair);

// Draws one id of the list with the game's random source: r from 0 up to the
// weights' sum (0 when the sum is not above 0), then the id of the first pair
// whose running sum passes r; 1 when none does (so "" gives 1).
int WeightString(std::string_view text);
