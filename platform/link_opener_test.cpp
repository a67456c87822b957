/*
 * Tests that LinkOpener keeps the same links in memory and in links.txt, and where the two part:
 * after an engine reset and when the file cannot be written. The fixture supplies the data
 * directory that the file lands in.
 */
#include "platform/link_opener.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "testing/temp_data_dir.h"

namespace {

using platform::LinkOpener;
using Lines = std::vector<std::string>;

class LinkOpenerTest : public testkit::DataDirTest {};

TEST_F(LinkOpenerTest, EachLinkIsRecordedAndAppendedButNeverLogged) {
  // Capture must be on before the first Open(), or the checks for absent log text would prove
  // nothing.
  engine::log::SetCapture(true);
  const std::string mail = "mailto:help@example.com?body=id%3DABCD-1234";
  EXPECT_TRUE(LinkOpener::Open("https://example.com/notice/1"));
  EXPECT_TRUE(LinkOpener::Open(mail));
  EXPECT_TRUE(LinkOpener::Open("https://example.com/notice/1"));  // twice is twice

  const Lines expected{"https://example.com/notice/1", mail, "https://example.com/notice/1"};
  EXPECT_EQ(LinkOpener::Opened(), expected);
  EXPECT_EQ(LinkOpener::SavedLinks(), expected);
  EXPECT_FALSE(engine::log::CapturedContains("ABCD-1234"));
  EXPECT_FALSE(engine::log::CapturedContains("example.com"));
}

TEST_F(LinkOpenerTest, EmptyTextIsIgnored) {
  EXPECT_TRUE(LinkOpener::Open(""));
  EXPECT_TRUE(LinkOpener::Opened().empty());
  // Open() returns before it appends, so not even an empty file is made.
  EXPECT_FALSE(std::filesystem::exists(dataDir().Path("links.txt")));
}

TEST_F(LinkOpenerTest, TheFileKeepsLinksAcrossARestartTheMemoryDoesNot) {
  ASSERT_TRUE(LinkOpener::Open("https://example.com/a"));
  // The reset runs the hook that clears the list but leaves the file, so the next link is appended
  // after the first.
  engine::Engine::Reset();
  EXPECT_TRUE(LinkOpener::Opened().empty());
  ASSERT_TRUE(LinkOpener::Open("https://example.com/b"));
  EXPECT_EQ(LinkOpener::SavedLinks(), (Lines{"https://example.com/a", "https://example.com/b"}));
}

TEST_F(LinkOpenerTest, AnUnwritableFileIsAnErrorButTheLinkIsStillRecorded) {
  std::filesystem::create_directories(dataDir().Path("links.txt"));  // a folder in its place
  const auto outcome = LinkOpener::Open("https://example.com/c");
  EXPECT_FALSE(outcome);
  EXPECT_NE(outcome.error.find("links.txt"), std::string::npos);
  EXPECT_EQ(LinkOpener::Opened(), Lines{"https://example.com/c"});
}

}  // namespace
