/*
 * Turns counter text into numbers and back. Both readers go through Pieces, which splits the text
 * and marks each piece that Decimal rejects. They differ in what they do with such a mark: Read
 * carries on, ReadStrict gives up.
 */
#include "state/counter_text.h"

#include <charconv>

#include "framework/debug.h"
#include "framework/text_split.h"

namespace counter_text {

namespace {

std::optional<int> Decimal(std::string_view piece) {
  int v = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
  // from_chars stops at the first character that does not fit, so "12a" yields 12 and is caught by
  // the end check; a number too large for int sets ec.
  if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return v;
}

// Each piece of the text, or nothing for one that is not a number.
std::vector<std::optional<int>> Pieces(std::string_view text) {
  std::vector<std::optional<int>> out;
  if (!text.empty() && text.back() == '_') text.remove_suffix(1);
  if (text.empty()) return out;
  for (std::string_view piece : SplitPieces(text, "_")) out.push_back(Decimal(piece));
  return out;
}

}  // namespace

std::vector<int> Read(std::string_view text) {
  std::vector<int> out;
  for (const auto& p : Pieces(text)) {
    if (!p)
      Debug::LogWarning("counter text piece is not a number, read as 0: " + std::string(text));
    // The 0 keeps later counters at their index: "2_x_5" gives 2, 0, 5.
    out.push_back(p.value_or(0));
  }
  return out;
}

std::optional<std::vector<int>> ReadStrict(std::string_view text) {
  std::vector<int> out;
  for (const auto& p : Pieces(text)) {
    if (!p) {
      Debug::LogWarning("counter text refused, a piece is not a number: " + std::string(text));
      return std::nullopt;
    }
    out.push_back(*p);
  }
  return out;
}

std::string Write(const std::vector<int>& counters) {
  std::string out;
  for (size_t i = 0; i < counters.size(); ++i) {
    if (i) out += '_';
    out += std::to_string(counters[i]);
  }
  return out;
}

std::vector<int> Padded(std::vector<int> counters, size_t length) {
  // Without this test, resize would cut a longer list.
  if (counters.size() < length) counters.resize(length, 0);
  return counters;
}

}  // namespace counter_text
