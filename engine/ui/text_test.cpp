/*
 * Checks colour codes and line breaking without a font. Fixed stands in for the measuring function
 * with 10 units a character, so the expected breaks can be counted by hand. Texts joins the runs
 * of each line, which lets the break cases compare plain strings; colours across a break have
 * their own test.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/ui/color_codes.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

// The codes carry six hex digits and no alpha, so the half alpha in all three colours shows that
// it is taken from the base.
const Color kBase{1, 1, 1, 0.5f};
const Color kRed{1, 0, 0, 0.5f};
const Color kGreen{0, 1, 0, 0.5f};

TEST(ColorCodesTest, CodesColourWhatFollowsAndAreDropped) {
  // Colours nest: the first [-] goes back from green to red, the second from red to the base.
  auto runs = ParseColorCodes("a[FF0000]b[00ff00]c[-]d[-]e", kBase);
  ASSERT_EQ(runs.size(), 5u);
  const std::pair<const char*, Color> expected[] = {
      {"a", kBase}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kBase}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].first) << i;
    EXPECT_EQ(runs[i].color, expected[i].second) << i;  // codes keep the base alpha
  }
}

TEST(ColorCodesTest, MalformedCodesArePrintedAndExtraPopsAreHarmless) {
  const std::pair<const char*, const char*> cases[] = {
      {"[GG0000]x", "[GG0000]x"},  // not hex
      {"[FF00]x", "[FF00]x"},      // too short
      {"[-][-]x", "x"},            // nothing to return to
      {"[FF0000]", ""},           {"価格[FF0000]100[-]円", "価格100円"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripColorCodes(text), plain) << text;
  // Stripped text says nothing about colour, so the colour after a surplus [-] is checked
  // separately.
  auto runs = ParseColorCodes("[-]x", kBase);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, kBase);
}

// Every character is 10 units wide.
float Fixed(std::string_view s) {
  // Counts decoded characters, not bytes: "あ" takes three bytes in UTF-8 but is 10 wide.
  return 10.0f * float(utf8::Decode(s).size());
}

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (const auto& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

TEST(TextLayoutTest, BreaksAtLineFeedsSpacesAndCharacters) {
  struct Case {
    const char* text;
    float width;
    int maxLines;
    std::vector<std::string> lines;
  };
  // A width of 30 holds three characters, so "abcdefgh" breaks into 3, 3 and 2. With at most two
  // lines the rest, "gh", is dropped rather than squeezed in.
  const Case cases[] = {
      {"one two three", 0, 0, {"one two three"}},
      {"one two three", 75, 0, {"one two", "three"}},
      {"a\nb\n\nc", 0, 0, {"a", "b", "", "c"}},
      {"abcdefgh", 30, 0, {"abc", "def", "gh"}},
      {"あいうえお", 20, 0, {"あい", "うえ", "お"}},
      {"abcdefgh", 30, 2, {"abc", "def"}},
      {"", 30, 0, {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts(BreakLines({{c.text, kBase}}, c.width, c.maxLines, Fixed)), c.lines)
        << c.text << " / " << c.width;
}

TEST(TextLayoutTest, ColoursSurviveABreakAndWidthsAreMeasured) {
  // Without its codes the text is "abcde", and 30 units cut it after "c", in the middle of the red
  // run. Both halves must stay red.
  auto lines = BreakLines(ParseColorCodes("ab[FF0000]cd[-]e", kBase), 30, 0, Fixed);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[1].text, "c");
  EXPECT_EQ(lines[0].runs[1].color, kRed);
  EXPECT_EQ(lines[1].runs[0].text, "d");
  EXPECT_EQ(lines[1].runs[0].color, kRed);
  EXPECT_EQ(lines[1].runs[1].color, kBase);
  EXPECT_EQ(lines[0].width, 30);
  // The second line is "de", two characters in two colours, measured as one piece.
  EXPECT_EQ(lines[1].width, 20);
}

}  // namespace
}  // namespace engine::ui
