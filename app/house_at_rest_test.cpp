// The house at rest, as the window runs it: its frames change nothing that is
// kept, so they write nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/house_test_fixture.h"
#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "shell/ui_notice.h"
#include "state/game_databases.h"
#include "testing/sync_count.h"

namespace {

class HouseAtRestTest : public HouseTest {};

TEST_F(HouseAtRestTest, FramesAtRestWriteNoPreferences) {
  engine::Graphics::SetRenderEveryFrame(true);
  Step(60);  // the first frames may settle what the start left
  platform::PrefsStore& store = platform::PlayerPrefs::Store();
  const int before = store.writes();
  Step(120);
  EXPECT_EQ(store.writes(), before);
  EXPECT_FALSE(store.dirty());

  // The achievement badge's count is still saved when it changes.
  const int count = UINotice::GetNotice(UINoticeType::Achieve);
  UINotice::SetNotice(UINoticeType::Achieve, count + 3);
  EXPECT_GT(store.writes(), before);
  EXPECT_EQ(platform::PrefsStore(store.path()).GetInt("UINotice.NoticeStatus.Key.Achieve"),
            count + 3);
  engine::Graphics::SetRenderEveryFrame(false);
}

// The start on a fresh data directory, as the game runs it: the record's
// file checked, the house reached, a while at rest, the game quit.
class HouseFreshStartTest : public HouseTest {
 protected:
  void SetUp() override {
    syncs_.emplace();
    HouseTest::SetUp();
  }
  void BeforeCage() override { EXPECT_EQ(GameDatabases::UserDatabaseProblem(), std::nullopt); }
  void TearDown() override {
    HouseTest::TearDown();
    syncs_.reset();
  }
  int syncs() const { return syncs_->count(); }

 private:
  std::optional<testkit::SyncCount> syncs_;
};

TEST_F(HouseFreshStartTest, FewSyncsToTheHouseAndNoneAtRest) {
  engine::Graphics::SetRenderEveryFrame(true);
  const int toTheHouse = syncs();
  EXPECT_LE(toTheHouse, 10);
  Step(120);
  EXPECT_EQ(syncs(), toTheHouse) << "frames at rest wait for no disk";
  engine::Graphics::SetRenderEveryFrame(false);

  // What the start wrote is kept: the quit's saves reach the files.
  platform::PlayerPrefs::SetInt("HouseFreshStartTest", 7);
  engine::Engine::Quit();
  engine::Engine::Reset();
  EXPECT_LE(syncs(), 10);
  EXPECT_EQ(platform::PrefsStore(platform::DataPath("prefs.db")).GetInt("HouseFreshStartTest"), 7);
  EXPECT_FALSE(std::filesystem::exists(platform::DataPath("notifications.db")))
      << "nothing was scheduled";
}

}  // namespace
