/*
 * Checks the count badge from both ends: SetNotice writes a count to the preferences and refreshes
 * a live badge, and the tests compare the stored number with what the badge's flag, label and
 * animator then show. Badge() builds the objects, and a Step() runs after badges are made or
 * destroyed and before the next SetNotice. Separate tests cover the floor at 0, which of two
 * badges of a kind is refreshed, the sum on the All badge, and the restart of the animation.
 */
#include "shell/ui_notice.h"

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shell/shell_fixture.h"

namespace {

class UINoticeTest : public ShellTest {
 protected:
  // A badge with a marker and a label, made in one batch so it wakes with
  // its scene data set.
  UINotice* Badge(UINoticeType type, bool allCount = false) {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("Badge");
    auto* flag = engine::GameObject::Create("Flag");
    flag->transform().SetParent(&go->transform());
    auto* label = engine::GameObject::Create("Count");
    label->transform().SetParent(&go->transform());
    auto* badge = go->AddComponent<UINotice>();
    badge->_uiNoticeType = type;
    badge->_flag = flag->AddComponent<engine::ui::SpriteWidget>();
    badge->_count = label->AddComponent<engine::ui::Label>();
    badge->_allCount = allCount;
    return badge;
  }
  // Reads the flag object's own switch rather than the stored count, so it tells whether a refresh
  // reached this badge.
  static bool Shown(UINotice* b) { return b->_flag->gameObject()->activeSelf(); }
  static const std::string& Text(UINotice* b) { return b->_count->text(); }
};

TEST_F(UINoticeTest, CountsAreStoredUnderTheKindsNameNeverBelowZero) {
  auto* present = Badge(UINoticeType::Present);
  Step();
  UINotice::SetNotice(UINoticeType::Present, 4);
  EXPECT_TRUE(Shown(present));
  EXPECT_EQ(Text(present), "4");
  UINotice::SetNotice(UINoticeType::Present, -3);
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("UINotice.NoticeStatus.Key.Present", -1), 0);
  EXPECT_FALSE(Shown(present));
  UINotice::SetNoticeMinusOne(UINoticeType::Present);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), 0);
  UINotice::SetNotice(UINoticeType::Album, true);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("UINotice.NoticeStatus.Key.Album"), 1);
  UINotice::SetNotice(UINoticeType::Album, false);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Album), 0);
  // The setter of NoticeStatus stores as given and does not refresh.
  present->NoticeStatus(-2);
  // The floor at 0 belongs to SetNotice; GetNotice hands back the -2 as it is.
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Present), -2);
  EXPECT_EQ(Text(present), "0");
  // Saved at once: a fresh store reads it back.
  platform::PrefsStore reread(platform::PlayerPrefs::Store().path());
  EXPECT_EQ(reread.GetInt(UINotice::PrefsKey(UINoticeType::Present)), -2);
}

TEST_F(UINoticeTest, OnlyTheNewerOfTwoBadgesOfAKindIsRefreshedUntilTheOlderIsEnabled) {
  auto* older = Badge(UINoticeType::Order);
  auto* newer = Badge(UINoticeType::Order);
  Step();
  UINotice::SetNotice(UINoticeType::Order, 1);
  EXPECT_EQ(newer->Count(), 1);
  EXPECT_EQ(older->Count(), 0);
  older->gameObject()->SetActive(false);
  // Enabling runs OnEnable, whose Refresh picks up the stored 1.
  older->gameObject()->SetActive(true);
  EXPECT_EQ(older->Count(), 1);
  // With the newer one gone, the older is the newest live badge.
  engine::Destroy(newer->gameObject());
  // Lets the destruction take effect before SetNotice looks for the newest live badge.
  Step();
  UINotice::SetNotice(UINoticeType::Order, 0);
  EXPECT_EQ(older->Count(), 0);
}

TEST_F(UINoticeTest, TheAllBadgeSumsLiveMarkedBadgesHiddenOnesIncluded) {
  auto* all = Badge(UINoticeType::All);
  Badge(UINoticeType::Present, true);
  auto* mission = Badge(UINoticeType::Mission, true);
  Badge(UINoticeType::Shop);  // not marked
  Step();
  UINotice::SetNotice(UINoticeType::Present, 3);
  UINotice::SetNotice(UINoticeType::Mission, 1);
  UINotice::SetNotice(UINoticeType::Shop, 5);
  // Present's 3 plus Mission's 1; Shop's 5 stays out because its badge is unmarked.
  EXPECT_EQ(all->Count(), 4);
  EXPECT_EQ(Text(all), "4");
  mission->gameObject()->SetActive(false);  // hidden, still counted
  UINotice::SetNotice(UINoticeType::Present, 2);
  // Present's 2 plus the 1 of the hidden Mission badge.
  EXPECT_EQ(all->Count(), 3);
  engine::Destroy(mission->gameObject());
  Step();
  // The count stays 2; the call is here to refresh the All badge after Mission's is gone.
  UINotice::SetNotice(UINoticeType::Present, 2);
  EXPECT_EQ(UINotice::CountAll(), 2);
  EXPECT_EQ(all->Count(), 2);
  // A refresh of the All badge itself leaves the stored All count alone.
  platform::PlayerPrefs::SetInt(UINotice::PrefsKey(UINoticeType::All), 9);
  // The stored 9 differs from the sum of 2, so a refresh that wrote its sum back would be noticed.
  all->Refresh();
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::All), 9);
}

TEST_F(UINoticeTest, TheAnimationRestartsAndRunsOnlyWhileTheCountIsAboveZero) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("blink",
                       engine::AnimationClip::FromSprites("blink", {"a", "b"}, 0.5f, true));
  auto* badge = Badge(UINoticeType::Achieve);
  badge->_animator = badge->gameObject()->AddComponent<engine::Animator>();
  badge->_animator->runtimeAnimatorController = controller;
  Step();
  UINotice::SetNotice(UINoticeType::Achieve, 2);
  EXPECT_EQ(badge->_animator->speed, 1.0f);
  // Moves the animation off its start, so that the 0 read below shows a restart although the count
  // is unchanged.
  StepSeconds(0.4f);
  UINotice::SetNotice(UINoticeType::Achieve, 2);
  EXPECT_EQ(badge->_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  UINotice::SetNotice(UINoticeType::Achieve, 0);
  EXPECT_EQ(badge->_animator->speed, 0.0f);
}

}  // namespace
