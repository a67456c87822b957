/*
 * Checks that a replacement swaps in the whole new content and that a failed one leaves the old
 * file alone.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/temp_data_dir.h"
#include "testing/test_data.h"

namespace {

using testkit::ReadFileBytes;

TEST(WriteFileReplacingTest, ReplacesWholeOrLeavesTheOldFile) {
  testkit::TempDataDir dir;
  const std::string path = dir.Path("database.bytes");
  std::string error;
  ASSERT_TRUE(WriteFileReplacing(path, "first", error)) << error;
  // The longer second text shows that the old content is replaced, not added to.
  ASSERT_TRUE(WriteFileReplacing(path, std::string(100'000, 'x'), error)) << error;
  EXPECT_EQ(ReadFileBytes(path), std::string(100'000, 'x'));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  // A directory of that name makes the open fail, whatever rights the test runs with.
  std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be made
  EXPECT_FALSE(WriteFileReplacing(path, "lost", error));
  EXPECT_NE(error.find(path + ".tmp"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(path), std::string(100'000, 'x'));

  // Missing folders are not created, so this fails as well.
  EXPECT_FALSE(WriteFileReplacing(dir.Path("missing/file"), "x", error));
}

}  // namespace
