// The title's More: a tap opens the maker's page, the link the operator
// sets (ads.maker_site).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "testing/temp_data_dir.h"

namespace {

// Opens the title with the link set through the environment, which has to be in place and reloaded
// before the scene starts.
class TitleMoreTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    setenv(platform::Settings::EnvironmentName("ads.maker_site").c_str(),
           "https://maker.example/games", 1);
    platform::Settings::Reload();
    DataDirTest::SetUp();
    RegisterGameScenes();
    engine::Scenes::LoadScene("Title");
    Step(5);
  }
  void TearDown() override {
    DataDirTest::TearDown();
    // The environment outlives the test, so the link is removed and the settings read again to
    // keep it from later tests in this process.
    unsetenv(platform::Settings::EnvironmentName("ads.maker_site").c_str());
    platform::Settings::Reload();
  }
};

TEST_F(TitleMoreTest, MoreOpensTheMakersPageOnce) {
  std::string error;
  ASSERT_TRUE(TapObject("AndroidMoreButton", error)) << error;
  Step(3);
  // Comparing the whole list catches a second opening as well as a wrong link.
  EXPECT_EQ(platform::LinkOpener::Opened(),
            std::vector<std::string>{"https://maker.example/games"});
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Title") << "the title stays; no start";
}

}  // namespace
