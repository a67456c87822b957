/*
 * Drives the review prompt on a small dialog and checks what an answer leaves behind: the diamond
 * count in memory and in the database, the opened links, the window's state and the stored flags.
 * The fixture builds the shell first, so a SaveData owner exists before OpenURL adds a diamond.
 * The last test carries the flags on into review_rule, which turns an answer into a wait.
 */
#include "shell/review_window.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "shell/dialog_widgets.h"
#include "shell/shell_fixture.h"
#include "state/diamond_shop_prefs.h"
#include "state/review_rule.h"

namespace {

using platform::PlayerPrefs;

class ReviewWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell();
    engine::CreationBatch batch;
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    review = GameObject::Create("ReviewWindow")->AddComponent<ReviewWindow>();
    review->messageWindow = dialog_widgets::Window(ui, "Window", 300, 200);
    review->message =
        dialog_widgets::Text(review->messageWindow->window.get(), "Text", "old", 20, 30);
  }
  using GameObject = engine::GameObject;
  ReviewWindow* review = nullptr;
};

TEST_F(ReviewWindowTest, TheReviewButtonGrantsOneDiamondSavesOpensThePageAndAnswersNo) {
  // Starts from false so that the true read at the end can only come from this answer.
  DiamondShopPrefs::set_ReviewHarvestNo(false);
  owner->data.diamondPoint = 4;
  review->OpenReviewWindow("https://store.example/r", "Review us", true);
  EXPECT_TRUE(review->messageWindow->openFlag());
  EXPECT_EQ(review->message->text(), "Review us");
  review->OpenURL();
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::diamondPoint)), 5) << "saved at once";
  ASSERT_FALSE(platform::LinkOpener::Opened().empty());
  EXPECT_EQ(platform::LinkOpener::Opened().back(), "https://store.example/r");
  EXPECT_FALSE(review->messageWindow->openFlag());
  EXPECT_TRUE(DiamondShopPrefs::ReviewHarvestNo());
  EXPECT_TRUE(DiamondShopPrefs::ReviewLevelNo()) << "untouched default";
}

TEST_F(ReviewWindowTest, AnEmptyAddressDoesNothingAndTheAnswersGoToTheShownKind) {
  const int diamonds = owner->data.diamondPoint;
  review->OpenReviewWindow("", "Level up!", false);
  review->OpenURL();
  EXPECT_EQ(owner->data.diamondPoint, diamonds);
  EXPECT_TRUE(platform::LinkOpener::Opened().empty());
  EXPECT_TRUE(review->messageWindow->openFlag()) << "stays open";

  review->Later();
  EXPECT_FALSE(review->messageWindow->openFlag());
  // The fallback of -1 tells a stored 0 (Later) from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("ReviewLevelNoKey", -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("ReviewHarvestNoKey"))
      << "a level answer leaves the harvest kind";
  review->OpenReviewWindow("", "Harvest", true);
  review->No();
  EXPECT_EQ(PlayerPrefs::GetInt("ReviewHarvestNoKey", -1), 1);
  // The level answer from before is still Later, so the two kinds don't overwrite each other.
  EXPECT_EQ(PlayerPrefs::GetInt("ReviewLevelNoKey", -1), 0);

  review->messageWindow = nullptr;
  review->OpenReviewWindow("https://x.example", "ignored", false);
  // The open before this one stored an empty address, so a newly kept one would show here.
  EXPECT_EQ(review->url, "") << "no window, nothing kept";
}

TEST_F(ReviewWindowTest, AnsweringNoSwitchesTheHarvestPromptsToTheLongerInterval) {
  // Counting from 10, Later waits 5, so 15 is due; No waits 20, so 15 is too early and 30 is due.
  PlayerPrefs::SetInt("ReviewHarvestKey", 1);
  PlayerPrefs::SetInt("ReviewHarvestNumKey", 10);
  PlayerPrefs::SetInt("ReviewHarvestNextKey", 5);
  PlayerPrefs::SetInt("ReviewHarvestNoNextKey", 20);
  review->OpenReviewWindow("", "", true);
  review->Later();
  EXPECT_TRUE(review_rule::Check(review_rule::Kind::Harvest, 15, false));
  review->No();
  EXPECT_FALSE(review_rule::Check(review_rule::Kind::Harvest, 15, false));
  EXPECT_TRUE(review_rule::Check(review_rule::Kind::Harvest, 30, false));
}

}  // namespace
