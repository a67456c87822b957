#include "shell/localize_enum.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LocalizeEnumTest, ConstantsNameTheirKeys) {
  const struct {
    const char* name;
    std::optional<std::string> value;
  } cases[] = {{"Id1", "1"},
               {"Id147", "147"},
               {"Id148", std::nullopt},
               {"Id236", std::nullopt},
               {"Id237", "237"},
               {"Id361", std::nullopt},
               {"Id960", "960"},
               {"Sprite74", "Sprite74"},
               {"Decoration32", "Decoration32"},
               {"IdHamster55", "Hamster55"},
               {"Idor7", "or7"},
               {"Taiwan", "Taiwan"},
               {"Swing6", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(LocalizeEnum::Value(c.name), c.value) << c.name;
}

TEST(LocalizeEnumTest, DeclarationOrderAndNoRepeatedName) {
  const auto& all = LocalizeEnum::Constants();
  EXPECT_EQ(all.front().name, "Id1");
  EXPECT_EQ(all.back().name, "Taiwan");
  std::set<std::string> names;
  for (const auto& c : all) EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

}  // namespace
