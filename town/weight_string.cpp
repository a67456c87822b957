/*
 * Parses the pairs and sums their weights in a first pass, then walks them again to find where the
 * drawn number falls.
 */
#include "town/weight_string.h"

#include <algorithm>
#include <charconv>

#include "engine/core/random.h"
#include "framework/text_split.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int Number(std::string_view text) {
  text = Trimmed(text);
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole trimmed text must be consumed, so "12x" reads as 0, as does a number too large for
  // int.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

}  // namespace

NumberPair ReadPair(std::string_view pair) {
  std::vector<std::string_view> parts = SplitPieces(pair, "_");
  return {Number(parts[0]), parts.size() > 1 ? Number(parts[1]) : 0};
}

int WeightString(std::string_view text) {
  std::vector<NumberPair> pairs;
  long long total = 0;
  for (std::string_view piece : SplitPieces(text, ",")) {
    pairs.push_back(ReadPair(piece));
    total += pairs.back().second;
  }
  // The sum is kept in 64 bits and capped before the cast to int.
  long long r =
      total <= 0 ? 0 : engine::Random::Range(0, static_cast<int>(std::min(total, 0x7fffffffLL)));
  long long sum = 0;
  for (const NumberPair& p : pairs) {
    sum += p.second;
    // With "1_60,2_40", 59 gives 1 and 60 gives 2.
    if (r < sum) return p.first;
  }
  return 1;
}
