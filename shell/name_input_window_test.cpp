#include "shell/name_input_window.h"

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shell/shell_fixture.h"

namespace {

using platform::PlayerPrefs;

class NameFlagTest : public ShellTest {};

TEST_F(NameFlagTest, AlreadyNameInputFlagFollowsThePreferenceAndARestoredName) {
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "no record, no preference";
  MakeShell();
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "a new player has no name";
  EXPECT_FALSE(PlayerPrefs::HasKey(NameInputWindow::AlreadyNameInputFlag_SaveKey));

  owner->data.userName = "ハム";  // from a restored backup
  EXPECT_TRUE(NameInputWindow::AlreadyNameInputFlag());
  EXPECT_EQ(PlayerPrefs::GetInt("AlreadyNameInputFlag"), 1);

  PlayerPrefs::SetInt("AlreadyNameInputFlag", 2);
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "only 1 counts; 2 is not replaced";
}

}  // namespace
