/*
 * Checks the table reader and the localised lookups built on it. Reader cases turn bytes into rows
 * through one helper; lookup cases hand LocalizationCustom a table held in memory and compare
 * texts, stored preferences and log messages. The first call that needs the table loads it, so a
 * test has to install its table and any stored language before that call. The state lives in
 * statics, so a test that needs a second fresh load resets the engine and installs its table
 * again.
 */
#include "shell/localization_custom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text_asset.h"
#include "platform/prefs.h"
#include "shell/localization_reader.h"
#include "testing/temp_data_dir.h"
#include "testing/test_data.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;
using Rows = std::vector<std::vector<std::string>>;

// An empty row ends the loop just as the end of the data does. Without that check a lone quote
// would let the rows after it in.
Rows ReadAll(const std::string& bytes) {
  LocalizationReader reader(bytes);
  Rows rows;
  while (auto row = reader.ReadRow()) {
    if (row->empty()) break;
    rows.push_back(*row);
  }
  return rows;
}

TEST(LocalizationReaderTest, ReadsCellsByTheTableRules) {
  // CR and LF each end a line, so CR LF inside quotes gives two line feeds, while between rows the
  // extra empty line is skipped with the control bytes. In "ab"cd the closing quote completes the
  // cell ab but leaves the start of the next cell where it was, so that one reads ab"cd.
  const struct {
    const char* name;
    std::string bytes;
    Rows rows;
  } cases[] = {
      {"no empty last cell", "a,b,", {{"a", "b"}}},
      {"leading comma", ",x,y", {{"", "x", "y"}}},
      {"quoted commas", "k,\"a,b\",c", {{"k", "a,b", "c"}}},
      {"doubled quotes", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
      {"backslash n", "k,a\\nb,\"c\\nd\"", {{"k", "a\nb", "c\nd"}}},
      {"quoted across LF", "k,\"a\nb\",c", {{"k", "a\nb", "c"}}},
      {"quoted across CR LF", "k,\"a\r\nb\"", {{"k", "a\n\nb"}}},
      {"CR endings", "h,x\rk,v\r", {{"h", "x"}, {"k", "v"}}},
      {"LF endings", "h,x\nk,v\n", {{"h", "x"}, {"k", "v"}}},
      {"CR LF endings and blank lines", "h,x\r\n\r\n\nk,v\r\n", {{"h", "x"}, {"k", "v"}}},
      {"control bytes before a row", "\t\x01\x1fk,v", {{"k", "v"}}},
      {"closing quote not before a comma", "k,\"ab\"cd,e", {{"k", "ab", "ab\"cd", "e"}}},
      {"line ending in an opening quote", "k,v,\"\nx,y", {{"k", "v"}, {"x", "y"}}},
      {"unfinished quoted cell drops its row", "h,x\nk,\"open", {{"h", "x"}}},
      {"lone quote ends reading", "h,x\n\"\nk,v", {{"h", "x"}}},
      {"byte-order mark stays", "\xEF\xBB\xBFkey,Japanese", {{"\xEF\xBB\xBFkey", "Japanese"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.rows) << c.name;
}

class LocalizationTest : public testkit::DataDirTest {
 protected:
  // The lambda owns a copy of the bytes, because the load happens later, at the first lookup, when
  // the argument is gone.
  void Table(std::string bytes) {
    LocalizationCustom::loadFunction = [bytes](const std::string& name) {
      EXPECT_EQ(name, "Localization");
      return std::optional<std::string>(bytes);
    };
  }
  static void Store(const std::string& key, const std::string& value) {
    platform::PlayerPrefs::SetString(key, value);
  }
  static std::optional<std::string> Stored(const std::string& key) {
    if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
    return platform::PlayerPrefs::GetString(key);
  }
  // The rows differ in length. 341 has a Japanese text alone; greet ends in two commas, which give
  // an empty Chinese cell and no Taiwan cell, since the reader adds none after a last comma.
  static constexpr const char* kTable =
      "KEY,Japanese,English,Chinese,Taiwan\n"
      "1,はい,Yes,是,是\n"
      "340,ステージ,Stage,关卡,關卡\n"
      "340 Mobile,ステージ（スマホ）,Stage (phone),关卡,關卡\n"
      "341,日本語だけ\n"
      "greet,\"こんにちは、{0}\",\"Hello, {0}{{!}}\",,\n";
};

TEST_F(LocalizationTest, RowsKeysAndVariants) {
  Table(std::string(kTable) + "1,二回目,Again,,\n");
  // With no scheme set, touch applies and 340 would answer from its Mobile row; the mouse keeps to
  // the plain row.
  LocalizationCustom::controlScheme = [] { return LocalizationCustom::ControlScheme::Mouse; };
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "二回目");
  EXPECT_TRUE(Logged("Localization key '1' is already present"));
  EXPECT_EQ(LocalizationCustom::Get("340", Slot::Normal), "ステージ");
  EXPECT_EQ(LocalizationCustom::Get("missing", Slot::Normal), "missing");
  EXPECT_EQ(LocalizationCustom::Format("greet", Slot::Normal, {"ミケ"}), "こんにちは、ミケ");

  LocalizationCustom::SetLanguage("English", Slot::Button);
  // A row without a cell for the language has no text, not the key.
  EXPECT_EQ(LocalizationCustom::Get("341", Slot::Button), "");
  EXPECT_EQ(LocalizationCustom::Format("greet", Slot::Button, {"Tama"}), "Hello, Tama{!}");

  LocalizationCustom::controlScheme = [] { return LocalizationCustom::ControlScheme::Touch; };
  EXPECT_EQ(LocalizationCustom::Get("340", Slot::Button), "Stage (phone)");
  // The replacement is filed under the variant's key, and a touch lookup of 340 still finds it.
  LocalizationCustom::ReplaceKey("340 Mobile", "Override");
  EXPECT_EQ(LocalizationCustom::Get("340", Slot::Button), "Override");
  LocalizationCustom::ClearReplacements();
  EXPECT_TRUE(LocalizationCustom::Exists("340", Slot::Button));
  EXPECT_FALSE(LocalizationCustom::Exists("999", Slot::Button));
}

TEST_F(LocalizationTest, PlaceholdersThatAreNotIndicesStayAsWritten) {
  // With two values, index 2 is out of range and leaves nothing between its bars. Signs, spaces,
  // letters, empty braces or a missing closing brace make it no index, and the text stays.
  // 18446744073709551616 is 2 to the power 64, one more than 64 unsigned bits hold, so it stays
  // too.
  Table(
      "KEY,English\n"
      "p,\"{0}|{1}|{2}|{-1}|{+1}|{ 1}|{1x}|{}|{18446744073709551616}|{0\"\n");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(LocalizationCustom::Format("p", Slot::Normal, {"a", "b"}),
            "a|b||{-1}|{+1}|{ 1}|{1x}|{}|{18446744073709551616}|{0");
}

TEST_F(LocalizationTest, OverflowingPlaceholderFromTheTableIsLeftAsItStands) {
  // The kept input: a mode byte (0: the rest is the table), then the table.
  const std::string input = testkit::ReadTestData("loc_stoul");
  ASSERT_FALSE(input.empty());
  ASSERT_EQ(input[0], '\0');
  Table(input.substr(1));
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(LocalizationCustom::Format("big", Slot::Normal, {"v"}), "x {99999999999999999999} y");
}

TEST_F(LocalizationTest, FirstUseChoosesTheLanguages) {
  Table(kTable);
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "はい");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Normal), "Japanese");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Button), "Japanese");
}

TEST_F(LocalizationTest, FirstUseThroughGetLanguageTakesEnglishForThatSlot) {
  Table(kTable);
  // Japanese() asks GetLanguage, which is the first use here, so the slot becomes English and is
  // stored. A Get before this line would have settled it on Japanese instead.
  EXPECT_FALSE(LocalizationCustom::Japanese(Slot::Normal));
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Normal), "English");
  EXPECT_EQ(Stored("Language0"), "English");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Button), "Japanese");
}

TEST_F(LocalizationTest, StoredLanguagesComeBack) {
  Table(kTable);
  // The preference's name ends in the slot's number, 1 for Button and 0 for Normal. It must be
  // stored before the first lookup chooses the languages.
  Store("Language1", "English");
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Button), "Yes");
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "はい");
}

TEST_F(LocalizationTest, UnknownStoredLanguageFallsBackToTheFirstColumn) {
  Table(kTable);
  Store("Language0", "Klingon");
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "はい");
  EXPECT_TRUE(Logged("Language not found: Klingon"));
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Normal), "Japanese");
}

TEST_F(LocalizationTest, UnknownLanguageKeepsTheCurrentOneAndTheTable) {
  Table(kTable);
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  // An unknown name passed in is refused and the slot stays on English, whereas an unknown name
  // found in the preferences sends the slot to the first column.
  LocalizationCustom::SetLanguage("Klingon", Slot::Normal);
  EXPECT_TRUE(Logged("Language not found: Klingon"));
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Normal), "English");
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "Yes");
  EXPECT_EQ(Stored("Language0"), "English");
  // Later selections still work.
  LocalizationCustom::SetLanguage("Taiwan", Slot::Normal);
  EXPECT_EQ(LocalizationCustom::Get("340", Slot::Normal), "關卡");
}

TEST_F(LocalizationTest, NoTableMeansNoText) {
  const struct {
    const char* name;
    std::optional<std::string> bytes;
  } cases[] = {{"missing asset", std::nullopt}, {"short header", "KEY\n1,x\n"}};
  for (const auto& c : cases) {
    // Each case needs its own load and an empty log, or the second could pass on the message left
    // by the first.
    engine::Engine::Reset();
    engine::log::ClearCaptured();
    LocalizationCustom::loadFunction = [&](const std::string&) { return c.bytes; };
    EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "") << c.name;
    EXPECT_TRUE(Logged("No localization data present")) << c.name;
    EXPECT_FALSE(LocalizationCustom::knownLanguages().has_value()) << c.name;
  }
}

TEST_F(LocalizationTest, TableIsReadOncePerProcess) {
  int reads = 0;
  LocalizationCustom::loadFunction = [&](const std::string&) {
    ++reads;
    return std::optional<std::string>(kTable);
  };
  LocalizationCustom::Get("1", Slot::Normal);
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  LocalizationCustom::dictionary();
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(LocalizationCustom::LoadDictionary("English"));
}

// A second game reads the same table from its cache; what one game merged
// into its tables or set in place of them is not in the next game's.
TEST_F(LocalizationTest, EachGameStartsFromTheTableAsShipped) {
  // The second round repeats the checks after the first round's merge. Had that merge changed the
  // cached table rather than a copy, key 1 would already read Merged and extra would read Added.
  for (int game = 0; game < 2; ++game) {
    engine::Engine::Reset();
    Table(kTable);
    LocalizationCustom::SetLanguage("English", Slot::Normal);
    EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "Yes") << game;
    EXPECT_EQ(LocalizationCustom::Get("extra", Slot::Normal), "extra") << game;
    EXPECT_EQ(LocalizationCustom::Get("340", Slot::Normal), "Stage (phone)") << game;
    // Cells are merged by the language named in the header, not by position: English is the first
    // text column here but the second in kTable.
    ASSERT_TRUE(
        LocalizationCustom::LoadCSV(std::string("KEY,English\n1,Merged\nextra,Added\n"), true));
    EXPECT_EQ(LocalizationCustom::Get("1", Slot::Normal), "Merged") << game;
    EXPECT_EQ(LocalizationCustom::Get("extra", Slot::Normal), "Added") << game;
  }
  engine::Engine::Reset();
  Table(kTable);
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Button), "はい");
  LocalizationCustom::set_dictionary(LocalizationCustom::Dictionary{{"1", {"置き換え"}}});
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Button), "置き換え");
  engine::Engine::Reset();
  Table(kTable);
  EXPECT_EQ(LocalizationCustom::Get("1", Slot::Button), "はい");
  // The five rows of kTable below its header; neither extra nor the replaced dictionary has left a
  // trace.
  EXPECT_EQ(LocalizationCustom::dictionary().size(), 5u);
}

TEST_F(LocalizationTest, OlderKeyTextForm) {
  // Spaces around the key and the text are trimmed, and the first = splits the line, so title2
  // holds x=y. A key with nothing after its = reads back as the key itself. The asset's name
  // becomes the slot's language, the stored preference and the one known language.
  const TextAsset asset(
      "Japanese", "// comment\n  title = ねこ\\nの家 \nbroken line\n=novalue\nk=\ntitle2=x=y\n");
  LocalizationCustom::Load(&asset, Slot::Normal);
  EXPECT_EQ(LocalizationCustom::Get("title", Slot::Normal), "ねこ\nの家");
  EXPECT_EQ(LocalizationCustom::Get("title2", Slot::Normal), "x=y");
  EXPECT_EQ(LocalizationCustom::Get("k", Slot::Normal), "k");
  EXPECT_EQ(Stored("Language0"), "Japanese");
  EXPECT_EQ(LocalizationCustom::knownLanguages(), std::vector<std::string>{"Japanese"});
}

}  // namespace
