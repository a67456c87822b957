/*
 * Checks where the data directory is taken from and which source wins for a setting: environment,
 * settings.json or registered default. The settings tests write settings.json into a temporary
 * data directory, call Reload to drop the cached copy and then read through Setting or Settings.
 * The parsed file and the keys already warned of outlive a single read, so a test that changes the
 * file has to reload before it can see the change.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/data_dir.h"
#include "testing/temp_data_dir.h"

namespace {

// Sets the variables from weakest to strongest: HOME alone, then XDG_DATA_HOME, then
// PELORIN_DATA_DIR. The weaker ones stay set, so a changed result shows that the newer one takes
// precedence.
TEST(DataDir, FollowsTheEnvironmentInOrderAndIsCreated) {
  testkit::TempDataDir root;  // only a place to point the variables at
  std::string home = root.Path("home"), xdg = root.Path("xdg"), own = root.Path("own/dir");
  const char* savedHome = std::getenv("HOME");
  std::string oldHome = savedHome ? savedHome : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  unsetenv("PELORIN_DATA_DIR");

  EXPECT_EQ(platform::DataDir(), home + "/.local/share/pelorin");
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  EXPECT_EQ(platform::DataDir(), xdg + "/pelorin");
  setenv("PELORIN_DATA_DIR", own.c_str(), 1);
  EXPECT_EQ(platform::DataDir(), own);
  EXPECT_TRUE(std::filesystem::is_directory(own));
  EXPECT_EQ(platform::DataPath("prefs.db"), own + "/prefs.db");

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", oldHome.c_str(), 1);
  setenv("PELORIN_DATA_DIR", root.path().c_str(), 1);  // the guard restores it
}

class SettingsTest : public testkit::DataDirTest {};

TEST_F(SettingsTest, EnvironmentBeatsFileBeatsDefault) {
  platform::Setting host("test.host", "default.invalid");
  platform::Setting salt("test.salt", "built-in");
  platform::Setting port("test.port", "80");
  dataDir().WriteFile("settings.json", R"({"test.host": "file.invalid", "test.port": 8080})");
  platform::Settings::Reload();

  EXPECT_EQ(host.Get(), "file.invalid");
  EXPECT_EQ(salt.Get(), "built-in");
  // The file holds a JSON number; LoadFile keeps it as the text "8080", which GetInt then parses.
  EXPECT_EQ(port.GetInt(0), 8080);
  // Neither registered nor in the file, so Get has no fallback and returns an empty string.
  EXPECT_EQ(platform::Settings::Get("test.never_registered"), "");

  std::string env = platform::Settings::EnvironmentName("test.host");
  EXPECT_EQ(env, "PELORIN_SETTING_TEST_HOST");
  setenv(env.c_str(), "env.invalid", 1);
  // Needs no Reload: Get asks the environment on each call, before it looks at the cached file.
  EXPECT_EQ(host.Get(), "env.invalid");
  unsetenv(env.c_str());
}

TEST_F(SettingsTest, BrokenFileFallsBackToDefaults) {
  platform::Setting host("test.host", "default.invalid");
  // Two texts that do not parse and one that parses to an array. LoadFile returns an empty map for
  // each, so the default shows through.
  for (const char* text : {"not json", "[1, 2]", R"({"test.host": })"}) {
    dataDir().WriteFile("settings.json", text);
    platform::Settings::Reload();
    EXPECT_EQ(host.Get(), "default.invalid") << text;
  }
  // The default itself is no number, so GetInt fails to parse "x" and returns its own argument.
  platform::Setting count("test.count", "x");
  EXPECT_EQ(count.GetInt(7), 7);
}

TEST_F(SettingsTest, ValueOfTheWrongTypeOrSizeIsRefusedWithOneWarning) {
  platform::Setting host("test.host", "default.invalid");
  platform::Setting port("test.port", "80");
  platform::Setting flag("test.flag", "false");
  // 1 << 20 is 1048576 bytes, against a limit of 4096.
  const std::string huge(1 << 20, 'h');  // no host is a megabyte long
  const struct {
    const char* key;
    std::string json;  // the value as settings.json has it
    std::string kept;  // what the setting reads
  } cases[] = {
      {"test.host", "5", "default.invalid"},
      {"test.host", "true", "default.invalid"},
      {"test.host", "[\"a\"]", "default.invalid"},
      {"test.host", "{\"a\": 1}", "default.invalid"},
      {"test.host", "null", "default.invalid"},
      {"test.host", "\"" + huge + "\"", "default.invalid"},
      {"test.port", "\"eighty\"", "80"},
      {"test.port", "true", "80"},
      {"test.flag", "1", "false"},
      // Of the right type: taken.
      {"test.host", "\"file.invalid\"", "file.invalid"},
      {"test.port", "\"8080\"", "8080"},
      {"test.port", "8081", "8081"},
      {"test.flag", "true", "true"},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.key) + " = " + c.json.substr(0, 20);
    dataDir().WriteFile("settings.json", "{\"" + std::string(c.key) + "\": " + c.json + "}");
    platform::Settings::Reload();
    // Cleared after the reload, so only warnings from the two reads below count. The second read
    // must add none, as the key is by then in the refused set.
    engine::log::ClearCaptured();
    EXPECT_EQ(platform::Settings::Get(c.key), c.kept) << label;
    EXPECT_EQ(platform::Settings::Get(c.key), c.kept) << label;
    size_t warnings = 0;
    for (const engine::LogLine& l : engine::log::Captured()) {
      if (l.level == engine::LogLevel::Warning) ++warnings;
      EXPECT_EQ(l.text.find("hhhh"), std::string::npos) << "a value was logged";
    }
    // A value was taken if the kept text equals the JSON as written (8081) or the JSON without its
    // quotes ("8080"). For "eighty" with 80 kept neither holds, so one warning is expected.
    const bool refused = c.kept != c.json && "\"" + c.kept + "\"" != c.json;
    EXPECT_EQ(warnings, refused ? 1u : 0u) << label;
    if (refused) {
      EXPECT_TRUE(engine::log::CapturedContains(std::string("setting ") + c.key)) << label;
    }
  }
}

TEST_F(SettingsTest, OversizedEnvironmentValueIsRefused) {
  platform::Setting host("test.host", "default.invalid");
  const std::string env = platform::Settings::EnvironmentName("test.host");
  // 4097 bytes, one over the limit. A variable that is set but refused leads straight to the
  // default; settings.json is not consulted.
  setenv(env.c_str(), std::string(platform::Settings::kMaxValueBytes + 1, 'h').c_str(), 1);
  EXPECT_EQ(host.Get(), "default.invalid");
  EXPECT_TRUE(engine::log::CapturedContains("setting test.host in " + env + " refused"));
  unsetenv(env.c_str());
}

TEST_F(SettingsTest, EngineResetRereadsTheFile) {
  platform::Setting host("test.host", "default.invalid");
  dataDir().WriteFile("settings.json", R"({"test.host": "one"})");
  platform::Settings::Reload();
  EXPECT_EQ(host.Get(), "one");
  dataDir().WriteFile("settings.json", R"({"test.host": "two"})");
  EXPECT_EQ(host.Get(), "one");  // cached until a reload
  // The reset runs the hook from settings.cpp that calls Settings::Reload.
  engine::Engine::Reset();
  EXPECT_EQ(host.Get(), "two");
}

}  // namespace
