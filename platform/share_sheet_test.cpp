/*
 * Checks that a share reaches both the list in memory and shares.txt, and what happens when either
 * is missing or broken. Each test runs with a temporary data directory.
 */
#include "platform/share_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "testing/temp_data_dir.h"

namespace {

using platform::ShareSheet;
using Shares = std::vector<ShareSheet::Share>;

class ShareSheetTest : public testkit::DataDirTest {};

TEST_F(ShareSheetTest, SharesKeepTheirLineBreaksInMemoryAndInTheFileAndAreNeverLogged) {
  engine::log::SetCapture(true);
  // Line breaks, quotes and tabs are escaped in the JSON, so a text of several lines still takes
  // one line in the file.
  const Shares shares{
      {"ステージ12をクリアしたよ！\n\nid ABCD-1234\n\n#tag", ""},
      {"a \"quoted\" text\twith a tab", "/photos/house.png"},
      {"", "/photos/only.png"},                                    // a picture alone
      {"ステージ12をクリアしたよ！\n\nid ABCD-1234\n\n#tag", ""},  // twice is twice
  };
  for (const auto& s : shares) EXPECT_TRUE(ShareSheet::Open(s.text, s.imagePath));
  EXPECT_EQ(ShareSheet::Shared(), shares);
  EXPECT_EQ(ShareSheet::SavedShares(), shares);
  EXPECT_FALSE(engine::log::CapturedContains("ABCD-1234"));
}

TEST_F(ShareSheetTest, NothingToShareIsIgnored) {
  EXPECT_TRUE(ShareSheet::Open("", ""));
  EXPECT_TRUE(ShareSheet::Shared().empty());
  // Open returns before it appends, so the file is not even created.
  EXPECT_FALSE(std::filesystem::exists(dataDir().Path("shares.txt")));
}

TEST_F(ShareSheetTest, TheFileKeepsSharesAcrossARestartAndSkipsBrokenLines) {
  ASSERT_TRUE(ShareSheet::Open("first", ""));
  // Stands for a restart: the list is emptied, the file stays.
  engine::Engine::Reset();
  EXPECT_TRUE(ShareSheet::Shared().empty());
  {
    std::ofstream out(dataDir().Path("shares.txt"), std::ios::app);
    // The first line does not parse; the second does, but is an array.
    out << "not a share\n[1,2]\n";
  }
  ASSERT_TRUE(ShareSheet::Open("second", ""));
  EXPECT_EQ(ShareSheet::SavedShares(), (Shares{{"first", ""}, {"second", ""}}));
}

TEST_F(ShareSheetTest, AnUnwritableFileIsAnErrorButTheShareIsStillRecorded) {
  // A directory cannot be opened for appending, so the write fails whatever the user's
  // permissions.
  std::filesystem::create_directories(dataDir().Path("shares.txt"));  // a folder in its place
  const auto outcome = ShareSheet::Open("text", "");
  EXPECT_FALSE(outcome);
  EXPECT_NE(outcome.error.find("shares.txt"), std::string::npos);
  EXPECT_EQ(ShareSheet::Shared(), (Shares{{"text", ""}}));
}

}  // namespace
