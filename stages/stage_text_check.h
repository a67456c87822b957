#pragma once
// The one gate for stage text that comes from outside the game's own tables
// (server rows, the stored editor preference): a text is taken only when it
// reads as one whole stage record.
//
//   Outcome<CheckedStageText> checked = CheckStageText(text);
//   if (!checked) { Debug::LogWarning(checked.error); return; }
//   StageData::SetTryStageData(checked->text);
//
// Rules: at most kStageTextMaxBytes bytes; CR LF and a lone CR count as line
// breaks; after the stage-text parse there are 17 fields (an 18th, empty
// piece after the final comma is allowed, as the editor writes it); the
// first 16 are decimal 32-bit integers; `Blocks` is well-formed UTF-8 of
// exactly 99 code points (11 rows of 9 cells).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/outcome.h"
#include "stages/stage_data.h"

// Far above any real record (about 600 bytes), small enough that a hostile
// row is refused before it is parsed.
inline constexpr size_t kStageTextMaxBytes = 4096;
inline constexpr int kStageTextBoardCells = 99;

struct CheckedStageText {
  std::string text;         // the text with its line breaks as LF
  StageData::Table record;  // its 17 fields
};

// The checked text and its record, or why it is refused (one line, without
// the text itself).
Outcome<CheckedStageText> CheckStageText(std::string_view text);

// A number field as stage texts hold it: an optional '-' and decimal digits
// only, within 32 bits; none for anything else (blanks, signs, fractions).
std::optional<int> StageTextInt(std::string_view text);

// Every CR LF and every lone CR as LF.
std::string StageTextWithLineFeeds(std::string_view text);
