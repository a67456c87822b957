// The present box against the game server stand-in: the waiting list and
// its badge, receiving a present once, the history and the rows laid out.

#include "social/present_box.h"
#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "shop/buy_diamond_window.h"
#include "social/social_fixture.h"

namespace {

// Builds the real scene against the test server and drives it through the window's own methods.
// Presents given before Loaded(1) are in the first list, because the window's Start asks for it
// only once frames run.
class PresentBoxTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // The tests compare captions such as "Waiting" and "Get", so the button texts must be English
    // before any caption is read.
    LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Button);
    ui = engine::ui::UiRoot::Create()->gameObject();
    BuildPresentBox(ui);
    box = ui->transform().Find("GiftWinodw")->gameObject()->GetComponent<GiftWinodw>();
  }
  int64_t MyId() { return game.game().AccountOf(Global::deviceId)->user_id; }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test would go on
  // without the present.
  void Give(int type, int element, int volume, const std::string& message) {
    ASSERT_TRUE(game.game().GivePresent(MyId(), {type, element, volume, message}));
  }
  size_t Sent(const std::string& path) { return game.server().RequestsTo(path).size(); }
  // Frames until the list rows arrive.
  void Loaded(size_t lists) {
    // `lists` is the total number of list requests since the test began, not the number of new
    // ones: a reload after the first is awaited with 2. Settle then lets the reply turn into rows.
    StepUntil([&] { return Sent("/user/requestPresentList") >= lists; });
    Settle();
  }
  static bool Has(const engine::Ref<engine::GameObject>& o) { return bool(o); }

  engine::GameObject* ui = nullptr;
  GiftWinodw* box = nullptr;
};

constexpr int kCoin = int(BuyDiamondWindow::Category::Coin);

// Start has already made the waiting tab current, so GetList returns early on both clicks and the
// request count stays at 1.
TEST_F(PresentBoxTest, OpeningTwiceAsksForTheListOnceAndLaysTheRows105Apart) {
  Give(kCoin, 0, 100, "One");
  Give(kCoin, 0, 200, "Two");
  Give(kCoin, 0, 300, "Three");
  Loaded(1);  // the window's start
  box->ClickOpenButton();
  box->ClickOpenButton();
  Settle();
  EXPECT_EQ(Sent("/user/requestPresentList"), 1u);
  EXPECT_TRUE(box->messageWindow->openFlag());
  EXPECT_EQ(box->listTabLabel->text(), "Waiting");
  EXPECT_EQ(box->historyTabLabel->text(), "History");
  ASSERT_EQ(box->indexList.size(), 3u);
  // Measured from the template's own position, so the test holds if the template moves: the rows
  // are expected at top, top - 105 and top - 210.
  const float top = box->giftIndexBase->transform().localPosition().y;
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(box->indexList[i]->transform().localPosition().y, top - 105.0f * float(i));
  EXPECT_EQ(box->indexList[1]->messageLabel->text(), "Two");
  EXPECT_EQ(box->indexList[1]->numLabel->text(), "200");
  EXPECT_EQ(box->indexList[1]->getTimeLabel->text(), "");
  EXPECT_FALSE(box->indexList[1]->insertTimeLabel->text().empty());
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 3);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(GiftWinodw::IconActiveKey, 0), 1);
}

TEST_F(PresentBoxTest, ADoubleTapTakesThePresentOnceAndGrantsItOnce) {
  Give(kCoin, 0, 250, "Coins");
  Loaded(1);
  ASSERT_EQ(box->indexList.size(), 1u);
  GiftIndex* row = box->indexList[0].get();
  box->ClickOpenButton();
  Step();  // the rows start once shown
  EXPECT_EQ(row->button->GetComponentInChildren<engine::ui::Label>(true)->text(), "Get");
  const int coins = owner->data.coinNum;
  // No frame passes between the two taps, so the second finds isConnect still set and sends
  // nothing.
  row->OnClick();
  row->OnClick();
  // Checked before any reply can arrive: the count goes from 1 to 0 as part of the tap itself.
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 0) << "lowered at the tap";
  StepUntil([&] { return !row->isConnect; });
  EXPECT_EQ(Sent("/user/requestPresentItem"), 1u);
  EXPECT_EQ(owner->data.coinNum, coins + 250);
  EXPECT_TRUE(row->getFlag);
  EXPECT_FALSE(Has(row->button));
  EXPECT_FLOAT_EQ(row->icon->color.r, 0.5f);
  EXPECT_FLOAT_EQ(row->background->color.g, 0.5f);
  // isConnect is false again after Receive, so this call does send a second request. The coins
  // stay at +250 because the refusal takes the failure callback, which grants nothing.
  row->OnClick();  // a received row has no button; a stray call is refused by the server
  StepUntil([&] { return !row->isConnect; });
  EXPECT_EQ(owner->data.coinNum, coins + 250);
}

TEST_F(PresentBoxTest, AFailedTakeKeepsTheRowReceivableWithTheBadgeLowered) {
  Give(kCoin, 0, 250, "Coins");
  Give(kCoin, 0, 50, "More");
  Loaded(1);
  ASSERT_EQ(box->indexList.size(), 2u);
  // The 500 sends the request to its failure callback, which only clears isConnect: no coins, no
  // grey row, and the button stays.
  game.server().ReplyStatus("/user/requestPresentItem", 500);
  GiftIndex* row = box->indexList[0].get();
  const int coins = owner->data.coinNum;
  row->OnClick();
  StepUntil([&] { return !row->isConnect; });
  EXPECT_EQ(owner->data.coinNum, coins);
  EXPECT_FALSE(row->getFlag);
  EXPECT_TRUE(Has(row->button));
  // Two were waiting and the tap took one off; the failed reply does not change the count again.
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 1);
}

TEST_F(PresentBoxTest, AnEmptyListClearsTheBadgeAndLeavesTheIconMark) {
  // Starting from 4 shows that the empty reply itself writes 0. The icon mark is written only for
  // a list with rows, so its key must not exist.
  UINotice::SetNotice(UINoticeType::Present, 4);
  Loaded(1);
  EXPECT_TRUE(box->indexList.empty());
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 0);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(GiftWinodw::IconActiveKey));
}

TEST_F(PresentBoxTest, APresentThisVersionCannotShowHasNoReceiveButton) {
  // Type 9999 gives no sprite name, which sends Init down its NotSupport branch. The row is still
  // built and counted, hence the badge of 2.
  Give(9999, 1, 1, "Future");
  Give(kCoin, 0, 10, "Coins");
  Loaded(1);
  ASSERT_EQ(box->indexList.size(), 2u);
  EXPECT_FALSE(Has(box->indexList[0]->button));
  EXPECT_EQ(box->indexList[0]->icon->spriteName(), "block_24_1");
  EXPECT_TRUE(Has(box->indexList[1]->button));
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 2);
}

TEST_F(PresentBoxTest, TheHistoryTabShowsReceivedRowsAndHidesTheWaitingOnes) {
  Give(kCoin, 0, 250, "Taken");
  Give(kCoin, 0, 20, "Waiting");
  Loaded(1);
  GiftIndex* row = box->indexList[0].get();
  row->OnClick();
  // The history is opened only after the grant has gone through, so the server already has the
  // first present as received.
  StepUntil([&] { return row->getFlag; });
  box->GetHistory();
  StepUntil([&] { return Sent("/user/requestPresentHistory") == 1; });
  Settle();
  EXPECT_TRUE(box->historyFlag);
  EXPECT_FLOAT_EQ(box->listTabSprite->color.r, 0.5f);
  EXPECT_FLOAT_EQ(box->historyTabSprite->color.r, 1);
  ASSERT_EQ(box->indexHistoryList.size(), 1u);
  GiftIndex* old = box->indexHistoryList[0].get();
  EXPECT_EQ(old->messageLabel->text(), "Taken");
  EXPECT_TRUE(old->getFlag);
  EXPECT_FALSE(Has(old->button));
  EXPECT_EQ(old->insertTimeLabel->text(), "");
  EXPECT_FALSE(old->getTimeLabel->text().empty());
  for (const auto& waiting : box->indexList) EXPECT_FALSE(waiting->gameObject()->activeSelf());
  box->GetHistory();  // already current
  Settle();
  EXPECT_EQ(Sent("/user/requestPresentHistory"), 1u);
  // Back to the waiting tab: reloaded, one left.
  box->GetList();
  // The second list request replaces the waiting rows, so `row` must not be used from here on.
  // `old` is still valid, because GetList only hides the history rows.
  Loaded(2);
  ASSERT_EQ(box->indexList.size(), 1u);
  EXPECT_EQ(box->indexList[0]->messageLabel->text(), "Waiting");
  EXPECT_FALSE(old->gameObject()->activeSelf());
}

}  // namespace
