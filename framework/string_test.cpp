/*
 * Tests the text, enum, time and splitting helpers, mostly through tables of inputs and expected
 * results. Operations shared by two string classes run once for each class, so the two cannot
 * drift apart unnoticed. The enum part needs member tables specialised at global scope, which is
 * why the test namespace is closed and opened again in the middle.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/collection.h"
#include "framework/ext.h"
#include "framework/string_custom.h"
#include "framework/text_split.h"
#include "framework/text_units.h"
#include "framework/time_custom.h"
#include "testing/engine_fixture.h"

namespace string_test {

using Tarnwick::Basic::String;
using Velkor::StringCustom;

// The objects passed in serve only to carry their type: the callbacks take it by decltype and call
// static functions, and the name marks which class failed.
template <class Fn>
void Both(Fn fn) {
  fn(String{}, "Tarnwick.Basic.String");
  fn(StringCustom{}, "StringCustom");
}

TEST(StringTest, Slices) {
  // b is the length and is read only by "Middle3"; the other rows leave it at 0.
  struct Case {
    const char* op;
    std::string text;
    int a, b;
    std::string expected;
  };
  const Case cases[] = {
      {"Left", "abc", 5, 0, "abc"},
      {"Left", "abcdef", 2, 0, "ab"},
      {"Left", "", 0, 0, ""},
      {"Right", "abcdef", 2, 0, "ef"},
      {"Right", "ab", 3, 0, "ab"},
      {"Middle", "abc", 4, 0, ""},
      {"Middle", "abc", 3, 0, "c"},
      {"Middle", "abc", 1, 0, "abc"},
      {"Middle3", "abcdef", 2, 3, "bcd"},
      {"Middle3", "abcdef", 5, 3, "ef"},
      {"Middle3", "abc", 4, 1, ""},
      {"Middle3", "abcdef", 6, 1, "f"},
      // Positions count UTF-16 units: a kana is one, an emoji two.
      {"Left", "ねこです", 2, 0, "ねこ"},
      {"Right", "ねこ\xF0\x9F\x90\xB1", 2, 0, "\xF0\x9F\x90\xB1"},
      {"Middle3", "あいうえお", 2, 2, "いう"},
  };
  Both([&](auto lib, const char* name) {
    using L = decltype(lib);
    for (const auto& c : cases) {
      // The comparison is made with std::string because comparing two char pointers would compare
      // addresses. An operation not named here falls through to the form with a length.
      std::string got = c.op == std::string("Left")     ? L::SubstringLeft(c.text, c.a)
                        : c.op == std::string("Right")  ? L::SubstringRight(c.text, c.a)
                        : c.op == std::string("Middle") ? L::SubstringMiddle(c.text, c.a)
                                                        : L::SubstringMiddle(c.text, c.a, c.b);
      EXPECT_EQ(got, c.expected) << name << " " << c.op << "(" << c.text << ", " << c.a << ")";
    }
  });
}

TEST(StringTest, AppendForms) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    std::vector<engine::Value> memory{"Memory : ", 12, " / ", 2048, " MB"};
    EXPECT_EQ(L::Append(&memory), "Memory : 12 / 2048 MB") << name;
    // The none value is skipped, the empty text adds nothing, and the float is written as "1.5".
    std::vector<engine::Value> gaps{"a", engine::Value(), "", 1.5f};
    EXPECT_EQ(L::Append(&gaps), "a1.5") << name;
    std::vector<NullableText> texts{"x", std::nullopt, "", "y"};
    EXPECT_EQ(L::Append(&texts), "xy") << name;
    std::vector<NullableText> none;
    EXPECT_EQ(L::Append(&none), "") << name;
    // The cast picks the overload; a bare nullptr would fit both vector types and be ambiguous.
    EXPECT_EQ(L::Append(static_cast<const std::vector<NullableText>*>(nullptr)), "") << name;
  });
  std::vector<NullableText> tail{"b", std::nullopt, "c"};
  std::vector<NullableText> none;
  EXPECT_EQ(StringCustom::Append("a", &tail), "abc");
  EXPECT_EQ(StringCustom::Append("", &tail), "");
  EXPECT_EQ(StringCustom::Append(std::nullopt, &tail), "");
  // An empty list gives an empty text and not "a": without items the leading text is dropped too.
  EXPECT_EQ(StringCustom::Append("a", &none), "");
}

TEST(StringTest, CompareAndSearch) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    EXPECT_TRUE(L::CompareLikeSize("JP", "jp")) << name;
    EXPECT_FALSE(L::CompareLikeSize("jp", "jpn")) << name;
    struct Case {
      NullableText target, word;
      bool expected;
    };
    const Case cases[] = {{"device_id", "_id", true}, {"device_id", "x", false},
                          {"", "a", false},           {"a", "", false},
                          {std::nullopt, "a", false}, {"a", std::nullopt, false}};
    for (const auto& c : cases)
      EXPECT_EQ(L::HasString(c.target, c.word), c.expected)
          << name << " " << c.target.value_or("<null>") << " / " << c.word.value_or("<null>");
  });
}

TEST(StringTest, OrderReplace) {
  struct Case {
    NullableText before;
    std::optional<std::vector<NullableText>> after;
    NullableText expected;
  };
  // Eleven entries, e0 to e10, so that a placeholder with two digits has an entry of its own.
  std::vector<NullableText> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(std::string("e").append(std::to_string(i)));
  const Case cases[] = {
      {"#0 and #1", std::vector<NullableText>{"x", ""}, "x and #1"},
      {"#1 #0 #1", std::vector<NullableText>{"a", "b"}, "b a b"},
      {"#0", std::vector<NullableText>{"#0#0"}, "#0#0"},  // the replacement is not rescanned
      {"", std::vector<NullableText>{"x"}, ""},
      {std::nullopt, std::vector<NullableText>{"x"}, std::nullopt},
      {"#0", std::nullopt, "#0"},
      // Entry 1 takes the "#1" of "#10" first.
      {"#10", eleven, "e10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringCustom::OrderReplace(c.before, c.after ? &*c.after : nullptr), c.expected)
        << c.before.value_or("<null>");
}

struct Note {
  std::string body;
};

TEST(StringTest, ToXmlObject) {
  Velkor::XmlType noteType{[](const std::string& xml) -> std::any {
    // rfind from position 0 can match only at the start, so this is a test for the prefix.
    if (xml.rfind("<Note>", 0) != 0) throw std::runtime_error("bad xml");
    // The opening tag has 6 characters and the closing one 7, 13 together: of the 15 in
    // "<Note>hi</Note>" the 2 after index 6 remain.
    return std::make_shared<Note>(Note{xml.substr(6, xml.size() - 13)});
  }};
  EXPECT_EQ(StringCustom::ToXmlObject<Note>("<Note>hi</Note>", noteType)->body, "hi");
  // A null text returns before the reader is called; the reader would have thrown on a text
  // without the tag.
  EXPECT_EQ(StringCustom::ToXmlObject<Note>(std::nullopt, noteType), nullptr);
  EXPECT_THROW(StringCustom::ToXmlObject<Note>("oops", noteType), std::runtime_error);
  // The reader made a shared_ptr to Note, so the cast to a shared_ptr of another type throws
  // instead of giving null.
  EXPECT_THROW(StringCustom::ToXmlObject<std::string>("<Note>hi</Note>", noteType),
               std::bad_any_cast);
}

TEST(TextUnitsTest, CountsAndRepairs) {
  struct Case {
    std::string text;
    int utf16, codePoints;
  };
  // The text with the stray byte is written as two literals because a hex escape would take the
  // following b as another digit. The emoji shows the two counts apart: one code point, two UTF-16
  // units.
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"ねこ", 2, 2},
      {"\xF0\x9F\x90\xB1", 2, 1},
      {"a\xFF"
       "b",
       3, 3},                  // a stray byte reads as one replacement character
      {"\xE3\x81", 1, 1},      // a cut sequence: one replacement character
      {"\xC0\xAF", 2, 2},      // an overlong "/" is two invalid bytes, not a "/"
      {"\xED\xA0\x80", 3, 3},  // an encoded surrogate is three invalid bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16Length(c.text), c.utf16) << c.text;
    EXPECT_EQ(CodePointLength(c.text), c.codePoints) << c.text;
  }
  // Cutting between the two units leaves a lone surrogate, which has no UTF-8 form and comes back
  // as the replacement character.
  EXPECT_EQ(Utf16Substr("\xF0\x9F\x90\xB1", 0, 1), "\xEF\xBF\xBD");  // half a pair
}

// Values are out of order on purpose of the checks below: Circle is lowest when compared unsigned,
// though Negative is lowest when signed, and Circle and Square combine to 3.
enum class Shape : int { Square = 2, Circle = 1, Big = 4, Negative = -1 };
// Has no member table, so parsing has no lowest member to fall back on.
enum class Empty : int {};
enum class Labelled { Plain, Named };

}  // namespace string_test

// A specialisation must stand in a namespace enclosing its template and before the first use that
// would instantiate it.
template <>
struct EnumInfo<string_test::Shape> {
  static constexpr EnumMember<string_test::Shape> members[] = {
      {"Square", string_test::Shape::Square},
      {"Circle", string_test::Shape::Circle},
      {"Big", string_test::Shape::Big},
      {"Negative", string_test::Shape::Negative}};
};
// Plain gives no label and Named does, which covers both outcomes of ToLabel.
template <>
struct EnumInfo<string_test::Labelled> {
  static constexpr EnumMember<string_test::Labelled> members[] = {
      {"Plain", string_test::Labelled::Plain}, {"Named", string_test::Labelled::Named, "名前"}};
};

namespace string_test {

TEST(EnumTest, Parse) {
  using Tarnwick::Basic::Enum;
  struct Case {
    NullableText text;
    Shape expected;
  };
  // Names match by exact case, numbers are accepted as text, and outer spaces are ignored. A list
  // joins its values: Circle 1 and Square 2 give 3.
  const Case cases[] = {
      {"Square", Shape::Square},
      {"Circle", Shape::Circle},
      {"2", Shape::Square},
      {" Big ", Shape::Big},
      {"Circle, Square", Shape(3)},
      {"-1", Shape::Negative},
      // Failures give the lowest value compared unsigned: 1, not -1.
      {"square", Shape::Circle},
      {"Hexagon", Shape::Circle},
      {"", Shape::Circle},
      {"Circle,", Shape::Circle},
      {std::nullopt, Shape::Circle},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Enum::Parse<Shape>(c.text), c.expected) << c.text.value_or("<null>");
  // The default, Big, is not returned here: an enum with members falls back to its lowest one.
  EXPECT_EQ(Enum::Parse<Shape>("Hexagon", Shape::Big), Shape::Circle);
  // Without members the given default comes back, even though 7 names nothing.
  EXPECT_EQ(Enum::Parse<Empty>("x", Empty(7)), Empty(7));
}

TEST(EnumTest, ToLabel) {
  EXPECT_EQ(Velkor::Ext::ToLabel(Labelled::Named), "名前");
  EXPECT_THROW(Velkor::Ext::ToLabel(Labelled::Plain), std::invalid_argument);
  // A value that no member has fails in the same way as a member without a label.
  EXPECT_THROW(Velkor::Ext::ToLabel(Labelled(5)), std::invalid_argument);
  // EXPECT_THROW checks only the type, so the message needs a catch of its own. If nothing were
  // thrown this block would pass silently; the checks above cover that.
  try {
    Velkor::Ext::ToLabel(Labelled::Plain);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "属性が設定されていません。");
  }
}

TEST(ExtTest, ThrowIf) {
  auto negative = [](int v) { return v < 0; };
  // When the condition does not hold, the value itself is handed back, so the call can stand
  // inside an expression.
  EXPECT_EQ(Velkor::Ext::ThrowIf(3, negative, std::out_of_range("neg")), 3);
  EXPECT_THROW(Velkor::Ext::ThrowIf(-3, negative, std::out_of_range("neg")), std::out_of_range);
}

class TimeCustomTest : public testkit::EngineTest {};

TEST_F(TimeCustomTest, TicksFollowTheClock) {
  int64_t now = Velkor::TimeCustom::NowTicks();
  // The fixture's clock stands at kStartDate and no frame is stepped, so the ticks can be compared
  // exactly. The next check takes them back to the same date.
  EXPECT_EQ(now, engine::Clock::TicksFromDate(kStartDate));
  EXPECT_EQ(Velkor::TimeCustom::TicksToDateTime(now), kStartDate);
}

}  // namespace string_test

namespace {

// A separator at the end yields a last empty piece, an empty text yields one empty piece, and an
// empty separator leaves the text whole. The expected pieces are views of literals, which live
// long enough for the comparison.
TEST(SplitPiecesTest, KeepsEveryPieceEmptyOnesIncluded) {
  using Pieces = std::vector<std::string_view>;
  struct Case {
    std::string_view text, separator;
    Pieces pieces;
  } cases[] = {
      {"a_b_c", "_", {"a", "b", "c"}}, {"a__b", "_", {"a", "", "b"}},
      {"a_", "_", {"a", ""}},          {"", "_", {""}},
      {"1::2", "::", {"1", "2"}},      {"a_b", "", {"a_b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitPieces(c.text, c.separator), c.pieces) << c.text << " at " << c.separator;
}

}  // namespace
