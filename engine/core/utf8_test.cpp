/*
 * Checks the UTF-8 and UTF-16 conversions against tables of input and expected output. The first
 * test decodes each case as a whole and step by step, then compares LastSize with the last step,
 * so the three ways of reading a text must agree. The others cover single decodes, round trips
 * through the encoder, and surrogate pairs.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = engine::utf8;
constexpr char32_t R = utf8::kReplacement;

// Decoding tricky sequences: each maximal invalid subpart is one U+FFFD.
TEST(Utf8Test, DecodesWellFormedAndReplacesEachMaximalInvalidSubpart) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string want;
  };
  // E0 allows only A0..BF as its second byte, so in E0 80 AF the lead is replaced alone and 80 and
  // AF follow as stray bytes: three in all. In the Unicode example F1 80 80, E1 80 and C2 are each
  // cut off by the next byte and give one each. Its literals are split because a hex escape takes
  // in every hex digit after it, and b, c and d are hex digits.
  const Case cases[] = {
      {"empty", "", U""},
      {"ascii", "az\x7F", U"az\x7F"},
      {"two bytes", "\xC3\xA9", U"\u00E9"},
      {"three bytes", "\xE7\x8C\xAB", U"\u732B"},
      {"four bytes", "\xF0\x9F\x90\xB1", U"\U0001F431"},
      {"smallest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80",
       U"\u0080\u0800\U00010000"},
      {"last before surrogates", "\xED\x9F\xBF", U"\uD7FF"},
      {"first after surrogates", "\xEE\x80\x80", U"\uE000"},
      {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong two bytes", "\xC0\xAF", {R, R}},
      {"overlong C1", "\xC1\xBF", {R, R}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
      {"overlong four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
      {"surrogate D800", "\xED\xA0\x80", {R, R, R}},
      {"surrogate pair in UTF-8", "\xED\xA0\xBD\xED\xB0\xB1", {R, R, R, R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"F5 lead", "\xF5\x80\x80\x80", {R, R, R, R}},
      {"five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
      {"FE FF", "\xFE\xFF", {R, R}},
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"three bytes cut short", "a\xE7\x8C", U"a\uFFFD"},
      {"four bytes cut short", "\xF0\x9F\x90", {R}},
      {"cut short before ascii", "\xE3\x81\x41", U"\uFFFDA"},
      {"cut short before a sequence", "\xE3\x81\xE3\x81\x82", U"\uFFFD\u3042"},
      {"Unicode example",
       "a\xF1\x80\x80\xE1\x80\xC2"
       "b\x80"
       "c\x80\xBF"
       "d",
       U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8::Decode(c.bytes), c.want);
    std::u32string walked;
    for (size_t i = 0; i < c.bytes.size();) walked += utf8::Next(c.bytes, i);
    EXPECT_EQ(walked, c.want);
    // LastSize asserts that its text is not empty.
    if (c.bytes.empty()) continue;
    // The last code point found from the end is the one decoding finds.
    size_t last = 0, at = 0;
    // Leaves the start of the last step in at: for 61 E7 8C that is 1, so the last size is 3 - 1 =
    // 2.
    for (size_t i = 0; i < c.bytes.size(); i += utf8::DecodeAt(c.bytes, i).size) at = i;
    last = c.bytes.size() - at;
    EXPECT_EQ(utf8::LastSize(c.bytes), last);
  }
}

TEST(Utf8Test, DecodeAtReportsSizeAndValidity) {
  utf8::Decoded cat = utf8::DecodeAt("x\xF0\x9F\x90\xB1", 1);
  EXPECT_EQ(cat.codePoint, U'\U0001F431');
  EXPECT_EQ(cat.size, 4u);
  EXPECT_TRUE(cat.valid);
  // The three bytes are a proper start of a four-byte form, so they are consumed together as one
  // invalid subpart.
  utf8::Decoded cut = utf8::DecodeAt("\xF0\x9F\x90", 0);
  EXPECT_EQ(cut.codePoint, R);
  EXPECT_EQ(cut.size, 3u);
  EXPECT_FALSE(cut.valid);
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesWhatIsNoCodePoint) {
  const std::u32string text = U"a\u00E9\u732B\U0001F431\U0010FFFF";
  EXPECT_EQ(utf8::Decode(utf8::Encode(text)), text);
  EXPECT_EQ(utf8::Encode(U"\xD800"), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8::Encode(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}

TEST(Utf8Test, Utf16PairsAndLoneSurrogates) {
  // 1F431 - 10000 = F431; its upper bits, 3D, are added to D800 and its low ten, 31, to DC00.
  EXPECT_EQ(utf8::ToUtf16("a\xF0\x9F\x90\xB1"), u"a\xD83D\xDC31");
  EXPECT_EQ(utf8::ToUtf16("\xE3\x81"), u"\xFFFD");
  EXPECT_EQ(utf8::Utf16Units(U'\U0001F431'), 2);
  EXPECT_EQ(utf8::Utf16Units(U'\uFFFF'), 1);
  struct Case {
    std::u16string units;
    std::string want;
  };
  const Case cases[] = {
      {u"a\xD83D\xDC31", "a\xF0\x9F\x90\xB1"},
      {u"\xD83D", "\xEF\xBF\xBD"},  // high half at the end
      {u"\xD83D"
       u"A",
       "\xEF\xBF\xBD"
       "A"},                                          // high half before a non-surrogate
      {u"\xDC31\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // halves in the wrong order
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::FromUtf16(c.units), c.want);
}

}  // namespace
