/*
 * Turns a stage text into a checked record, or into a one-line reason for refusing it.
 * CheckStageText works in a fixed order: byte size, uniform line breaks, the parse into pieces,
 * the field count, the number fields and last the board. The first failed test ends the work, so
 * each later step can rely on what the earlier ones proved.
 */
#include "stages/stage_text_check.h"

#include <charconv>
#include <cstdint>

#include "engine/core/utf8.h"

namespace {

// The code points of a well-formed UTF-8 text; -1 when it is not one.
int WellFormedCodePoints(std::string_view s) {
  int count = 0;
  for (size_t i = 0; i < s.size();) {
    const engine::utf8::Decoded d = engine::utf8::DecodeAt(s, i);
    if (!d.valid) return -1;
    i += d.size;
    ++count;
  }
  return count;
}

}  // namespace

std::optional<int> StageTextInt(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // A lone "-" has no digits: here digits is 1, equal to the size, so the next line refuses it.
  const size_t digits = s.front() == '-' ? 1 : 0;
  if (digits == s.size()) return std::nullopt;
  for (size_t i = digits; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Past the loop above the text is an optional '-' and digits, so what fails here is a value
  // outside 32 bits, such as 2147483648.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string StageTextWithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Steps over the LF of a CR LF pair, so the pair yields one line feed and not two.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

Outcome<CheckedStageText> CheckStageText(std::string_view text) {
  using Result = Outcome<CheckedStageText>;
  if (text.size() > kStageTextMaxBytes)
    return Result::Fail("Stage text refused: " + std::to_string(text.size()) +
                        " bytes, more than " + std::to_string(kStageTextMaxBytes));
  CheckedStageText checked;
  checked.text = StageTextWithLineFeeds(text);
  StageData::Table pieces = StageData::ParseStageText(checked.text);
  constexpr size_t kFields = StageData::kTotal;
  const bool trailingEmpty = pieces.size() == kFields + 1 && pieces.back().empty();
  if (pieces.size() != kFields && !trailingEmpty)
    return Result::Fail("Stage text refused: " + std::to_string(pieces.size()) + " fields, not 17");
  // Drops the empty 18th piece if there is one, so the record has exactly kFields entries and
  // every index up to kBlocks is in range.
  pieces.resize(kFields);
  constexpr size_t kBlocks = static_cast<size_t>(StageData::DataOffset::Blocks);
  for (size_t k = 0; k < kBlocks; ++k)
    if (!StageTextInt(pieces[k]))
      return Result::Fail("Stage text refused: field " + std::to_string(k) +
                          " is not a 32-bit whole number");
  const int cells = WellFormedCodePoints(pieces[kBlocks]);
  if (cells < 0) return Result::Fail("Stage text refused: the board is not well-formed UTF-8");
  if (cells != kStageTextBoardCells)
    return Result::Fail("Stage text refused: the board has " + std::to_string(cells) +
                        " cells, not 99");
  checked.record = std::move(pieces);
  return Result::Ok(std::move(checked));
}
