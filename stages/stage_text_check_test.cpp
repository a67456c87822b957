/*
 * Checks the stage-text gate by building a text that passes and then changing one thing at a time.
 * TextParts holds the fields, board rows, line break and tail, and Text() joins them, so a case
 * alters one part and leaves the rest valid. A refusal can then be put down to that part, and
 * where several reasons are possible the error text is checked too.
 */
#include "stages/stage_text_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/engine_fixture.h"

namespace {

using Offset = StageData::DataOffset;

// A stage text laid out as the editor writes it, from 16 fields and 11 board
// rows, with the given line break; `tail` follows the last row.
struct TextParts {
  std::vector<std::string> fields{"5", "20", "0", "1000", "2000", "0", "0", "0",
                                  "0", "0",  "0", "0",    "0",    "0", "0", "0"};
  std::vector<std::string> rows{"ggggggggg", "000000000", "000000000", "000000000",
                                "000000000", "000000000", "000000000", "000000000",
                                "000000000", "000000000", "ggggggggg"};
  std::string eol = "\n";
  std::string tail = ",";

  std::string Text() const {
    auto q = [](const std::string& v) { return "\"" + v + "\""; };
    std::string t;
    // Line breaks follow fields 0 to 6, 9 and 15; the other fields share a line. With the default
    // tail the text ends in a comma, which gives the empty 18th piece.
    for (size_t k = 0; k < fields.size(); ++k)
      t += q(fields[k]) + "," + (k < 7 || k == 9 || k + 1 == fields.size() ? eol : "");
    for (size_t r = 0; r < rows.size(); ++r)
      t += q(rows[r]) + (r + 1 < rows.size() ? "+" + eol : tail);
    return t;
  }
};

class StageTextTest : public testkit::EngineTest {};

TEST_F(StageTextTest, EditorTextGivesItsRecordWhateverTheLineBreaks) {
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    TextParts parts;
    parts.eol = eol;
    // Nine code points but 13 bytes (3 + 3 + 7), so a check that counted bytes would refuse this
    // board.
    parts.rows[9] = "種種a000000";
    auto checked = CheckStageText(parts.Text());
    ASSERT_TRUE(checked) << checked.error;
    const StageData::Table& r = checked->record;
    ASSERT_EQ(r.size(), 17u);
    // 20 and 2000 each occur once among the default fields, so a record shifted by one place would
    // fail here.
    EXPECT_EQ(r[size_t(Offset::TouchTotal)], "20");
    EXPECT_EQ(r[size_t(Offset::Star2)], "2000");
    EXPECT_EQ(r[size_t(Offset::ReleaseColor6)], "0");
    EXPECT_EQ(r[size_t(Offset::Blocks)],
              "ggggggggg" + std::string(72, '0') + "種種a000000" + "ggggggggg");
    // The text handed on reads the same through the stage tables' own parse.
    EXPECT_EQ(checked->text.find('\r'), std::string::npos);
    StageData::SetTryStageData(checked->text);
    EXPECT_EQ(StageData::TryStageData[size_t(Offset::Blocks)], r[size_t(Offset::Blocks)]);
  }
}

TEST_F(StageTextTest, FieldCount) {
  // The four tails give 17, 18, 18 and 19 pieces. The two texts of 18 differ just in whether the
  // last piece is empty.
  const struct {
    const char* name;
    std::string tail;
    bool ok;
  } cases[] = {
      {"no final comma", "", true},
      {"empty 18th piece", ",", true},
      {"a non-empty 18th field", ",\"7\"", false},
      {"two empty pieces", ",,", false},
  };
  for (const auto& c : cases) {
    TextParts parts;
    parts.tail = c.tail;
    EXPECT_EQ(bool(CheckStageText(parts.Text())), c.ok) << c.name;
  }
  // One number short: with the final comma the board takes field 15's place
  // and is no number; without it there are 16 pieces.
  TextParts shortText;
  shortText.fields.pop_back();
  EXPECT_FALSE(CheckStageText(shortText.Text()));
  shortText.tail = "";
  auto checked = CheckStageText(shortText.Text());
  EXPECT_FALSE(checked);
  // The count in the message shows that the text fell at the field count and not at a later test.
  EXPECT_NE(checked.error.find("16 fields"), std::string::npos) << checked.error;
}

TEST_F(StageTextTest, NumberFieldsAreDecimal32BitIntegers) {
  const struct {
    const char* value;
    bool ok;
  } cases[] = {
      {"0", true},          {"-5", true},          {"2147483647", true},   {"-2147483648", true},
      {"0000000020", true}, {"2147483648", false}, {"-2147483649", false}, {"", false},
      {"-", false},         {" 5", false},         {"5 ", false},          {"+5", false},
      {"1.5", false},       {"0x10", false},       {"2e3", false},         {"五", false},
  };
  // The value in the first, a middle and the last number field.
  for (int field : {0, 1, 15}) {
    // The cases step over both 32-bit limits by one, and show that leading zeros are accepted
    // while blanks, a plus sign, fractions, hex and exponents are not.
    for (const auto& c : cases) {
      TextParts parts;
      parts.fields[size_t(field)] = c.value;
      auto checked = CheckStageText(parts.Text());
      EXPECT_EQ(bool(checked), c.ok) << "field " << field << " \"" << c.value << "\"";
      if (!c.ok) {
        EXPECT_NE(checked.error.find("field " + std::to_string(field)), std::string::npos)
            << checked.error;
      }
    }
  }
}

TEST_F(StageTextTest, BoardHasExactly99CodePoints) {
  const struct {
    const char* name;
    std::string lastRow;
    bool ok;
  } cases[] = {
      {"99", "ggggggggg", true},
      {"98", "gggggggg", false},
      {"100", "gggggggggg", false},
      {"three-byte codes", "種種種種種種種種種", true},
      {"bytes of 99 but fewer cells", "種gggggg", false},
      {"a cut-off sequence", "gggggggg\xE7\xA8", false},
      {"a stray continuation byte", "gggggggg\x80", false},
      {"an overlong form", "ggggggg\xC0\xAF", false},
  };
  // The first ten rows give 90 cells, so the last must bring 9. "種gggggg" has 9 bytes but 7 code
  // points, 97 cells in all. The malformed rows would come to about 99 if each bad sequence
  // counted as one cell, so they test the UTF-8 check itself.
  for (const auto& c : cases) {
    TextParts parts;
    parts.rows.back() = c.lastRow;
    EXPECT_EQ(bool(CheckStageText(parts.Text())), c.ok) << c.name;
  }
}

TEST_F(StageTextTest, SizeIsBoundedBeforeParsing) {
  TextParts parts;
  // The base text already holds one character in field 0. Replacing it with kStageTextMaxBytes -
  // base + 1 zeros and a "5" makes the whole text exactly one byte too long.
  const size_t base = parts.Text().size();
  // Leading zeros keep field 0 a valid number of any length.
  parts.fields[0] = std::string(kStageTextMaxBytes - base + 1, '0') + "5";
  ASSERT_EQ(parts.Text().size(), kStageTextMaxBytes + 1);
  auto refused = CheckStageText(parts.Text());
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("bytes"), std::string::npos) << refused.error;
  // One zero less lands exactly on the limit, which is still accepted.
  parts.fields[0].erase(0, 1);
  ASSERT_EQ(parts.Text().size(), kStageTextMaxBytes);
  EXPECT_TRUE(CheckStageText(parts.Text()));
}

TEST_F(StageTextTest, LineBreaksBecomeLineFeeds) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"a\r\nb", "a\nb"},   {"a\rb", "a\nb"}, {"a\r\r\nb", "a\n\nb"},
               {"a\n\rb", "a\n\nb"}, {"\r", "\n"},     {"ab", "ab"}};
  // In "a\r\r\nb" the first CR stands alone and the second belongs to a pair, hence two line
  // feeds. In "a\n\rb" the order is reversed, so nothing is paired and there are two again.
  for (const auto& c : cases) EXPECT_EQ(StageTextWithLineFeeds(c.in), c.out) << c.in;
}

}  // namespace
