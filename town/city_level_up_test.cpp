// The town level: exp, the level-up window, diamonds, lives and the review prompt.

#include "engine/audio/audio.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "town/city_level_up_manager.h"
#include "town/town_fixture.h"

namespace {

// Gives each test a small level table, a way to build a manager without a scene, and a list that
// records the review prompts. The exp column is the total at which a level starts, so a test picks
// its old level by setting trainingExp and its new one by the exp it adds.
class CityLevelUpTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // id, exp, kitchens, tables, floors
    Levels({{1, 0, 1, 1, 1},
            {2, 7, 1, 2, 1},
            {3, 50, 2, 2, 1},
            {4, 100, 2, 2, 2},
            {5, 200, 2, 3, 3},
            {6, 300, 2, 3, 3}});
    // Known start values: 5 diamonds later mean exactly one level-up was paid, and 3 lives mean no
    // refill took place.
    owner->data.diamondPoint = 0;
    owner->data.chancePoint = 3;
  }
  // Fills the references AddExp, LevelUp and CheckReview use. Both windows start inactive, so a
  // test can tell that the code under test opened them.
  CityLevelUpManager* Make() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("LevelUp");
    auto* l = go->AddComponent<CityLevelUpManager>();
    auto* window = engine::GameObject::Create("Window");
    l->messageWindow = window->AddComponent<MessageWindow>();
    window->SetActive(false);
    // The names matter: the order test reads them back to see which limits are shown.
    auto child = [&](const char* name) {
      auto* c = engine::GameObject::Create(name);
      c->transform().SetParent(&go->transform());
      return c;
    };
    l->text = child("Text")->AddComponent<engine::ui::Label>();
    l->noReleaseObject = child("NoRelease");
    l->releaseObject = child("Release");
    l->buildingLimit = child("Kitchen");
    l->treeLimit = child("Table");
    l->cropLimit = child("Crop");
    l->extensionLimit = child("Floor");
    // Each number label sits on its limit object itself, so no further children are needed.
    l->buildingLimitNum = l->buildingLimit->AddComponent<engine::ui::Label>();
    l->treeLimitNum = l->treeLimit->AddComponent<engine::ui::Label>();
    l->extensionLimitNum = l->extensionLimit->AddComponent<engine::ui::Label>();
    auto* release = engine::GameObject::Create("ReleaseWindow");
    l->releaseWindow = release->AddComponent<MessageWindow>();
    release->SetActive(false);
    // Stands in for the window hub: it keeps address and title joined by "|" and ignores the flag.
    l->openReviewWindow = [this](const std::string& url, const std::string& title, bool) {
      reviews.push_back(url + "|" + title);
    };
    return l;
  }
  static float X(const engine::Ref<engine::GameObject>& o) {
    return o->transform().localPosition().x;
  }
  std::vector<std::string> reviews;
};

// 6 exp is one short of level 2, which starts at 7. The level id stays the same, so AddExp returns
// before it touches the window, currentLevel or the diamonds, but after it has told the daily
// mission.
TEST_F(CityLevelUpTest, ExpBelowTheNextThresholdChangesOnlyTheExp) {
  CityLevelUpManager* l = Make();
  l->AddExp(6, 0);
  EXPECT_EQ(owner->data.trainingExp, 6);
  EXPECT_EQ(owner->data.diamondPoint, 0);
  EXPECT_FALSE(l->messageWindow->IsOpen());
  EXPECT_EQ(l->currentLevel, -1);
  // ASSERT, not EXPECT: calling back() on an empty list below would be undefined.
  ASSERT_FALSE(DailyMissionManager::Asked().empty());
  EXPECT_EQ(DailyMissionManager::Asked().back().type, DailyMissionManager::MissionType::GetExp);
  EXPECT_EQ(DailyMissionManager::Asked().back().count, 6);
}

// 1000 exp goes from level 1 straight to level 6 and is cut to 300. The second call is cut to 300
// again, so the level does not change and no more diamonds are paid.
TEST_F(CityLevelUpTest, ExpIsCappedAtTheLastLevel) {
  CityLevelUpManager* l = Make();
  l->AddExp(1000, 0);
  EXPECT_EQ(owner->data.trainingExp, 300);
  EXPECT_EQ(l->currentLevel, 6);
  // The jump raises all three counts, so the release text is expected and not "Lv.1 → Lv.6".
  std::string released = "\n";
  released.append(LocalizationCustom::Get("61", LocalizationCustom::LocalizeType::Normal));
  EXPECT_EQ(l->text->text(), released);
  EXPECT_EQ(owner->data.diamondPoint, 5);  // once, however many levels passed
  l->AddExp(50, 0);
  EXPECT_EQ(owner->data.trainingExp, 300);
  EXPECT_EQ(owner->data.diamondPoint, 5);
}

// Checks which limits a level change shows and where they sit, 120 apart around x = 0. For
// example, 7 + 93 = 100 exp goes from level 2 to 4: kitchens and floors both grow from 1 to 2,
// tables stay at 2, so two objects sit at -60 and 60.
TEST_F(CityLevelUpTest, ReleasedLimitsSitCentredInKitchenTableFloorOrder) {
  struct Case {
    int from, exp;
    std::vector<std::string> shown;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {7, 43, {"Kitchen"}, {0}},                  // level 2 -> 3: kitchens 1 -> 2
      {0, 7, {"Table"}, {0}},                     // level 1 -> 2: tables 1 -> 2
      {7, 93, {"Kitchen", "Floor"}, {-60, 60}},   // level 2 -> 4
      {100, 100, {"Table", "Floor"}, {-60, 60}},  // level 4 -> 5
      {0, 200, {"Kitchen", "Table", "Floor"}, {-120, 0, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + c.exp);
    // Written straight to the record, so reaching the old level is not itself taken as a level-up.
    owner->data.trainingExp = c.from;
    CityLevelUpManager* l = Make();
    l->AddExp(c.exp, 0);
    std::vector<std::string> shown;
    std::vector<float> xs;
    // The crop limit is looked at too, so a case fails if it is ever shown.
    for (auto* o :
         {l->buildingLimit.get(), l->treeLimit.get(), l->cropLimit.get(), l->extensionLimit.get()})
      if (o->activeSelf())
        shown.push_back(o->name()), xs.push_back(o->transform().localPosition().x);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(xs, c.xs);
    EXPECT_TRUE(l->releaseObject->activeSelf());
    EXPECT_FALSE(l->noReleaseObject->activeSelf());
    l->gameObject()->SetActive(false);
  }
  // 7 + 43 = 50 reaches level 3. The label gives the new kitchen total, 2, not the growth of 1.
  owner->data.trainingExp = 7;
  CityLevelUpManager* l = Make();
  l->AddExp(43, 0);
  EXPECT_EQ(l->buildingLimitNum->text(), "2");
}

// Rows 5 and 6 hold the same counts, so AddExp takes the branch that keeps the level line.
TEST_F(CityLevelUpTest, ALevelWithoutReleasesShowsTheLevelLine) {
  owner->data.trainingExp = 200;
  CityLevelUpManager* l = Make();
  l->AddExp(100, 0);  // 5 -> 6 releases nothing
  EXPECT_EQ(l->text->text(), "Lv.5 → Lv.6");
  EXPECT_TRUE(l->noReleaseObject->activeSelf());
  EXPECT_FALSE(l->releaseObject->activeSelf());
  // The shop's badge: on when a building opens at the new level, else off.
  for (int releaseLevel : {6, 7}) {
    SCOPED_TRACE(releaseLevel);
    // Level 6 is reached in both rounds. The first round turns the badge on, so the second, with a
    // building for level 7, also proves that AddExp turns it off again.
    Mst_Building building;
    building.release_lv = releaseLevel;
    owner->buildingList = {building};
    // The last call left the exp at the 300 cap, from where no level change could follow.
    owner->data.trainingExp = 200;
    Make()->AddExp(100, 0);
    EXPECT_EQ(UINotice::GetNotice(UINoticeType::Shop), releaseLevel == 6 ? 1 : 0);
  }
}

// Lives are refilled when the window opens, not when the exp is added: 0 and 4 become 5, while 5
// and 6 are left alone.
TEST_F(CityLevelUpTest, ADelayedWindowOpensLaterAndRefillsLives) {
  struct Case {
    int lives, after;
  };
  for (Case c : {Case{4, 5}, Case{0, 5}, Case{5, 5}, Case{6, 6}}) {
    SCOPED_TRACE(c.lives);
    // Back to level 1, so the 7 exp below is a level change in every round.
    owner->data.trainingExp = 0;
    owner->data.chancePoint = c.lives;
    CityLevelUpManager* l = Make();
    // Without this, the sound of an earlier round could satisfy the check at the end.
    engine::Audio::ClearPlayed();
    l->AddExp(7, 0.5f);
    EXPECT_FALSE(l->messageWindow->IsOpen());
    EXPECT_EQ(owner->data.chancePoint, c.lives);
    // 0.45 seconds is just short of the 0.5 delay; the 0.1 added below takes the total past it.
    StepSeconds(0.45f);
    EXPECT_FALSE(l->messageWindow->IsOpen());
    EXPECT_FALSE(l->GetWindowActive());
    StepSeconds(0.1f);
    EXPECT_TRUE(l->messageWindow->IsOpen());
    EXPECT_TRUE(l->GetWindowActive());
    EXPECT_EQ(owner->data.chancePoint, c.after);
    EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/CityLevelUp"));
    l->gameObject()->SetActive(false);
  }
}

TEST_F(CityLevelUpTest, TheReviewPromptFollowsItsFirstLevelAndStep) {
  platform::PlayerPrefs::SetInt("ReviewLevelKey", 1);
  platform::PlayerPrefs::SetInt("ReviewLevelNumKey", 5);
  platform::PlayerPrefs::SetString("ReviewLevelURLKey", "https://example.test/review");
  platform::PlayerPrefs::SetString("ReviewLevelTitleENKey", "Rate us");
  platform::PlayerPrefs::SetString("ReviewLevelTitleJPKey", "評価してね");
  // The title depends on the language, so the expected one is chosen by the same question
  // CheckReview asks.
  const std::string title =
      manager->Japanese(RecordShell::TextSlot::Normal) ? "評価してね" : "Rate us";
  struct Case {
    int step;
    std::vector<int> prompted;
  };
  for (const Case& c : {Case{5, {5, 10, 15}}, Case{0, {5}}}) {
    SCOPED_TRACE(c.step);
    platform::PlayerPrefs::SetInt("ReviewLevelNoNextKey", c.step);
    CityLevelUpManager* l = Make();
    std::vector<int> prompted;
    // The level is set directly because the table ends at 6, while prompts are expected up to 15.
    // Clearing the list each time ties a prompt to the level that caused it.
    for (int level = 1; level <= 16; ++level) {
      reviews.clear();
      l->currentLevel = level;
      l->CheckReview();
      if (!reviews.empty()) prompted.push_back(level);
    }
    EXPECT_EQ(prompted, c.prompted);
    l->currentLevel = 5;
    reviews.clear();
    l->CheckReview();
    // Stops here if nothing was recorded, before the first entry is read.
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_EQ(reviews[0],
              std::string("https://example.test/review|").append(title));  // the address as sent
  }
}

// CheckReview opens the release window before it asks whether review prompts are on, so level 3
// works with them off.
TEST_F(CityLevelUpTest, LevelThreeOpensTheReleaseWindow) {
  CityLevelUpManager* l = Make();
  l->currentLevel = 3;
  l->CheckReview();
  EXPECT_TRUE(l->releaseWindow->IsOpen());
  EXPECT_TRUE(reviews.empty());  // the prompt is off by default
}

}  // namespace
