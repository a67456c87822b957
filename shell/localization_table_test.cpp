// Validates the shipped table "Localization": its languages, that every row
// has a text in each, and that every key the code looks up is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/assets.h"
#include "shell/localization_custom.h"
#include "testing/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

// Keys passed as string literals to the lookups.
std::set<std::string> LiteralKeys(const std::string& source) {
  // The key must be a literal right after the parenthesis, so a lookup by variable is passed over.
  // The inner group steps over escaped characters, so an escaped quote does not end the key early.
  // Static, because the pattern is built once and used for each source file.
  static const std::regex call(
      R"(LocalizationCustom::(?:Get|Localize|Format|Exists)\(\s*"((?:[^"\\]|\\.)*)\")");
  std::set<std::string> keys;
  for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
    keys.insert((*it)[1].str());
  }
  return keys;
}

std::set<std::string> KeysInSourceTree() {
  // The scan starts at the folder that holds the assets folder and takes in whatever lies below
  // it.
  const fs::path root = fs::path(engine::AssetsDir()).parent_path();
  std::set<std::string> keys;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    // Hidden and build folders are not entered. The recursion has to be switched off before the
    // loop's increment, which would otherwise step inside.
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = p.extension().string();
    // Tests are left out because they look up keys that are absent on purpose, such as 999.
    if ((ext != ".cpp" && ext != ".h") || name.ends_with("_test.cpp")) continue;
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& k : LiteralKeys(text.str())) keys.insert(k);
  }
  return keys;
}

class LocalizationTableTest : public testkit::DataDirTest {};

TEST_F(LocalizationTableTest, ScannerFindsLiteralKeys) {
  const std::string fixture =
      "a = LocalizationCustom::Get(\"340\", LocalizationCustom::LocalizeType::Normal);\n"
      "b = LocalizationCustom::Format( \"o1\", t, {x});\n"
      "c = LocalizationCustom::Get(name, t);  // not a literal\n"
      "d = LocalizationCustom::Exists(\"Sprite12\", t);";
  EXPECT_EQ(LiteralKeys(fixture), (std::set<std::string>{"340", "o1", "Sprite12"}));
}

TEST_F(LocalizationTableTest, ShippedTableNamesTheFourLanguagesAndFillsEveryCell) {
  ASSERT_TRUE(LocalizationCustom::knownLanguages().has_value());
  EXPECT_EQ(*LocalizationCustom::knownLanguages(),
            (std::vector<std::string>{"Japanese", "English", "Chinese", "Taiwan"}));
  // Repeated keys are logged during the load, which the knownLanguages call above has already set
  // off.
  EXPECT_FALSE(Logged("is already present"));
  const auto& rows = LocalizationCustom::dictionary();
  EXPECT_FALSE(rows.empty());
  for (const auto& [key, texts] : rows) {
    ASSERT_EQ(texts.size(), 4u) << key;
    for (size_t i = 0; i < texts.size(); ++i) {
      // Both checks are needed: a missing cell and an empty one each show the player an empty
      // text, not the key.
      EXPECT_TRUE(texts[i].has_value() && !texts[i]->empty()) << key << " column " << i;
    }
  }
}

TEST_F(LocalizationTableTest, EveryLiteralKeyOfTheCodeIsInTheTable) {
  const auto& rows = LocalizationCustom::dictionary();
  // Looks in the rows themselves, so neither a control scheme's variant nor a replacement can
  // stand in for a missing key.
  for (const std::string& key : KeysInSourceTree()) EXPECT_TRUE(rows.count(key)) << key;
}

TEST_F(LocalizationTableTest, ShippedTableAnswersInEachLanguage) {
  // Fixes the scheme so that a Mobile row can't answer in place of the plain one.
  LocalizationCustom::controlScheme = [] { return LocalizationCustom::ControlScheme::Mouse; };
  const struct {
    const char* language;
    const char* text;
  } cases[] = {
      {"Japanese", "日本語"}, {"English", "Japanese"}, {"Chinese", "日语"}, {"Taiwan", "日語"}};
  for (const auto& c : cases) {
    LocalizationCustom::SetLanguage(c.language, LocalizationCustom::LocalizeType::Normal);
    EXPECT_EQ(LocalizationCustom::Get("Japanese", LocalizationCustom::LocalizeType::Normal),
              c.text);
  }
}

}  // namespace
