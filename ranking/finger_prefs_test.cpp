// The finger hints: one set at a time, kept in the preferences, and read by
// the top bar through its hooks.

#include "ranking/finger_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "platform/prefs.h"
#include "shell/header_links.h"
#include "testing/temp_data_dir.h"

namespace {

using Type = FingerPrefs::FingerType;
using platform::PlayerPrefs;

class FingerPrefsTest : public testkit::DataDirTest {};

// Position i of the result answers for the preference "FingerPrefsKey" followed by i, so comparing
// the whole vector also catches a second hint left on.
std::vector<bool> Hints() {
  std::vector<bool> set;
  for (int i = 0; i < 6; ++i) set.push_back(FingerPrefs::GetFingerPrefsKey(static_cast<Type>(i)));
  return set;
}

TEST_F(FingerPrefsTest, AFreshInstallHasNoHint) {
  EXPECT_EQ(Hints(), std::vector<bool>(6, false));
  // With no hint set the answer is 6, one past the last index.
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 6);
}

TEST_F(FingerPrefsTest, SettingOneHintClearsTheOthersAndSurvivesARestart) {
  FingerPrefs::SetFingerPrefsKey(Type::WeeklyEvent);
  // The plain number takes the int overload and has to clear the hint set by name just before.
  FingerPrefs::SetFingerPrefsKey(4);
  EXPECT_EQ(Hints(), (std::vector<bool>{false, false, false, false, true, false}));
  EXPECT_EQ(PlayerPrefs::GetInt("FingerPrefsKey4", -1), 1);
  // The default of -1 tells a stored 0 from a key that is not there: the cleared hint is kept as
  // 0, not removed.
  EXPECT_EQ(PlayerPrefs::GetInt("FingerPrefsKey1", -1), 0);
  ASSERT_TRUE(PlayerPrefs::Save());
  engine::Engine::Reset();  // a new process reads the file again
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 4);
  FingerPrefs::ClearAt(Type::BattleEvent);
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 6);
}

TEST_F(FingerPrefsTest, TheFirstSetHintIsActiveAndAnyNonZeroValueCountsAsSet) {
  // Written straight to the preferences, because the setter would leave just one hint on. Key 1 is
  // written last and still wins over key 3, so the lowest index decides and not the order of
  // writing.
  PlayerPrefs::SetInt("FingerPrefsKey3", 1);
  PlayerPrefs::SetInt("FingerPrefsKey1", 7);
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 1);
  EXPECT_TRUE(FingerPrefs::GetFingerPrefsKey(Type::Visit));
}

TEST_F(FingerPrefsTest, ANumberOutsideTheHintsClearsEveryHint) {
  struct Case {
    const char* how;
    std::function<void()> set;
  };
  const std::vector<Case> cases = {
      {"number 7", [] { FingerPrefs::SetFingerPrefsKey(7); }},
      {"text 7",
       [] {
         auto* o = engine::GameObject::Create("Finger");
         o->AddComponent<FingerPrefs>();
         o->SendMessage("SetFingerPrefsKey", engine::Value(std::string("7")));
       }},
      {"number -1", [] { FingerPrefs::SetFingerPrefsKey(-1); }},
  };
  for (const auto& c : cases) {
    FingerPrefs::SetFingerPrefsKey(Type::GuildEvent);
    // Key 0 is written behind the setter's back, so each case starts with a hint on that the last
    // setter call did not choose.
    PlayerPrefs::SetInt("FingerPrefsKey0", 1);
    c.set();
    EXPECT_EQ(Hints(), std::vector<bool>(6, false)) << c.how;
  }
}

TEST_F(FingerPrefsTest, TheTextFormSetsTheHintItNames) {
  auto* o = engine::GameObject::Create("Finger");
  o->AddComponent<FingerPrefs>();
  o->SendMessage("SetFingerPrefsKey", engine::Value(std::string("2")));
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 2);
  o->SendMessage("SetFingerPrefsKey", engine::Value(std::string("two")));
  EXPECT_EQ(FingerPrefs::GetActiveFingerPrefsKey(), 2) << "not a number: nothing changes";
}

TEST_F(FingerPrefsTest, TheTopBarReadsAndClearsTheStoredHints) {
  using Bar = header_links::FingerType;
  // The header_links functions below reach the stored hints through these hooks, so they have to
  // be registered first.
  RegisterFingerHooks();
  FingerPrefs::SetFingerPrefsKey(Type::Difficlt);
  EXPECT_EQ(header_links::ActiveFinger(), Bar::Difficlt);
  EXPECT_TRUE(header_links::FingerOn(Bar::Difficlt));
  header_links::ClearFinger(Bar::Difficlt);
  EXPECT_FALSE(FingerPrefs::GetFingerPrefsKey(Type::Difficlt));
  EXPECT_EQ(header_links::ActiveFinger(), Bar::Max);
}

}  // namespace
