// The records and trophies screen: its rows copied from templates, the
// trophies lit by the player's counters, the play time and the tabs.

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ui_root.h"
#include "select/record_manager.h"
#include "select/select_parts.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"

namespace {

using engine::Vector3;
using Group = RecordManager::TrophyGroup;

// Counters meant for the rows have to be set in owner->data before Build(), because Start copies
// them into the labels once.
class RecordManagerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell();
    // As this step counts a login, a test that needs an exact number of logins sets loginTotal
    // afterwards.
    Step();  // the app manager starts (and counts this login)
  }
  // The screen as the map builds it, started.
  RecordManager* Build() {
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    MessageWindow* window = BuildRecordWindow(ui);
    // EXPECT and not ASSERT, because the ASSERT macros work only in functions that return void.
    EXPECT_TRUE(window);
    auto* records = window->gameObject()->GetComponent<RecordManager>();
    // Runs the screen's Start, so the row lists are filled when Build returns.
    Step();
    return records;
  }
  using GameObject = engine::GameObject;
  // at() throws on a missing row, so a list that is too short fails the test instead of reading
  // past its end.
  static std::string Value(const RecordManager* r, size_t row) {
    return r->recordIndexList.at(row)->valueText->text();
  }
  static float Alpha(const RecordManager* r, size_t row) {
    return r->trophyIndexList.at(row)->trophy->color.a;
  }
};

TEST_F(RecordManagerTest, PlayTimeReadsHoursMinutesSecondsAndDaysFromOneDayOn) {
  // The values sit on both sides of each change of form: 86399 is the last second without days and
  // 86400 the first with them. 864005 is ten days and five seconds, which shows that days are not
  // padded, and -5 is held at 0.
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},       {3599, "00:59:59"},    {86399, "23:59:59"},
               {86400, "1.00:00:00"}, {90061, "1.01:01:01"}, {864005, "10.00:00:05"},
               {-5, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(RecordManager::PlayTimeText(c.seconds), c.text);
}

TEST_F(RecordManagerTest, TrophiesAreLitWhenTheirCounterReachesTheNumber) {
  // Each row gives the counters and then how many of the 15 trophies in each group they light. In
  // the third row 3599.9 seconds is still short of an hour, 4 logins reach only the 3, and 89
  // cleared stages reach the eleven numbers from 3 to 80. 99 stages still light eleven, and 100
  // light the twelfth.
  struct Case {
    double playTime;
    int logins, cleared;
    int litPlay, litLogin, litClear;
  } cases[] = {
      {3599, 2, 2, 0, 0, 0},
      {3600, 3, 3, 1, 1, 1},
      {3599.9, 4, 89, 0, 1, 11},
      {7 * 3600, 1000, 99, 4, 15, 11},
      {300 * 3600, 999, 100, 15, 14, 12},
      {0, 0, 150, 0, 0, 15},
  };
  for (const Case& c : cases) {
    // Earned reads the save data at each call, so the cases need no screen and no restart.
    owner->data.playTime = c.playTime;
    owner->data.loginTotal = c.logins;
    owner->data.stageStars.assign(size_t(c.cleared), 1);
    // Indexed by the value of TrophyGroup, so it relies on the groups being numbered from 0 to 2.
    int lit[3] = {};
    for (int i = 0; i < RecordManager::kTrophyCount; ++i) {
      const RecordManager::Trophy& t = RecordManager::Trophies()[i];
      // A count is enough: a trophy is lit when its number is not above the counter, so n lit
      // trophies are the n lowest of the group.
      if (RecordManager::Earned(t)) ++lit[int(t.group)];
    }
    SCOPED_TRACE(testing::Message()
                 << c.playTime << " s, " << c.logins << " logins, " << c.cleared << " cleared");
    EXPECT_EQ(lit[int(Group::PlayTime)], c.litPlay);
    EXPECT_EQ(lit[int(Group::Login)], c.litLogin);
    EXPECT_EQ(lit[int(Group::ClearStage)], c.litClear);
  }
}

TEST_F(RecordManagerTest, TheScreenMakesItsRowsFromTheTemplates) {
  // Set before Build, because Start looks the titles up once.
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  owner->data.playTime = 90061.7;
  owner->data.loginTotal = 3;
  owner->data.stageStars.assign(89, 2);
  owner->data.endressScore = 12345;
  RecordManager* r = Build();
  // ASSERT stops the test here, before the loops below index lists of the wrong size.
  ASSERT_EQ(r->recordIndexList.size(), 4u);
  ASSERT_EQ(r->trophyIndexList.size(), 45u);
  const char* titles[] = {"Play time", "Logins", "Clear stage", "Endless score"};
  const char* values[] = {"1.01:01:01", "3", "89", "12345"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r->recordIndexList[i]->titleText->text(), titles[i]);
    // The value of row 0 is left out because Update writes the app's running play time into it.
    // The check after the loop covers the saved time's text instead.
    if (i > 0) {
      EXPECT_EQ(Value(r, i), values[i]);
    }
  }
  EXPECT_EQ(RecordManager::PlayTimeText(int64_t(owner->data.playTime)), values[0]);

  // Rows one pitch apart below the hidden template, under its parent.
  const Vector3 top = r->recordIndexOriginal->transform().localPosition();
  EXPECT_FALSE(r->recordIndexOriginal->gameObject()->activeSelf());
  EXPECT_FALSE(r->trophyIndexOriginal->gameObject()->activeSelf());
  for (size_t i = 0; i < r->trophyIndexList.size(); ++i) {
    const TrophyIndex* row = r->trophyIndexList[i].get();
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->transform().parent(), r->trophyIndexOriginal->transform().parent());
    // The height of the record template serves for the trophy rows because the scene puts both
    // templates at the same place, y = 240 - 40 = 200. Row 44 is therefore expected at 200 - 3520
    // = -3320.
    EXPECT_FLOAT_EQ(row->transform().localPosition().y, top.y - r->trophyIndexHeight * float(i));
    // Caption does not read the title field, so this is what keeps the table's titles and the
    // English texts in step.
    EXPECT_EQ(row->titleText->text(), RecordManager::Trophies()[i].title) << "in English";
    // A label of its own shows that OnCloned mapped the reference; otherwise the rows would all
    // write into the template's label.
    EXPECT_NE(row->titleText.get(), r->trophyIndexOriginal->titleText.get());
  }
  // A set drops duplicates, so a trophy entered twice in the table makes the count fall below 45.
  std::set<std::string> distinct;
  for (int i = 0; i < RecordManager::kTrophyCount; ++i)
    distinct.insert(RecordManager::Trophies()[i].title);
  EXPECT_EQ(distinct.size(), 45u);

  // 3 logins light "3 logins" only; 89 cleared stages light up to "80 stage clear".
  EXPECT_FLOAT_EQ(Alpha(r, 0), 1) << "1 hour play";
  EXPECT_FLOAT_EQ(Alpha(r, 15), 1) << "3 logins";
  EXPECT_FLOAT_EQ(Alpha(r, 16), 0.3f) << "5 logins";
  // The cleared-stage group starts at row 30, and 80 is its eleventh number, hence row 40.
  EXPECT_EQ(r->trophyIndexList[40]->titleText->text(), "80 stage clear");
  EXPECT_FLOAT_EQ(Alpha(r, 40), 1);
  EXPECT_FLOAT_EQ(Alpha(r, 41), 0.3f) << "100 stage clear";

  // The drag areas grow by the template's height for each row.
  EXPECT_FLOAT_EQ(r->cameraDragColliderDefHeight, 1);
  EXPECT_FLOAT_EQ(r->cameraDragCollider_record->transform().localScale().y, 1 + 4);
  EXPECT_FLOAT_EQ(r->cameraDragCollider_trophy->transform().localScale().y, 1 + 45);
  // Only the y scale may grow; the width of the drag area stays as built.
  EXPECT_FLOAT_EQ(r->cameraDragCollider_trophy->transform().localScale().x, 1);
}

TEST_F(RecordManagerTest, TheRowsAreInTheBodyLanguage) {
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
  RecordManager* r = Build();
  ASSERT_EQ(r->recordIndexList.size(), 4u);
  ASSERT_EQ(r->trophyIndexList.size(), 45u);
  const char* titles[] = {"プレイ時間", "ログイン回数", "クリアしたステージ", "エンドレスのスコア"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r->recordIndexList[i]->titleText->text(), titles[i]);
  // The first and last row of each of the three groups, so a shifted group boundary shows up.
  const struct {
    size_t row;
    const char* title;
  } trophies[] = {{0, "1時間プレイ"},     {14, "300時間プレイ"},   {15, "3回ログイン"},
                  {29, "1000回ログイン"}, {30, "3ステージクリア"}, {44, "150ステージクリア"}};
  for (const auto& t : trophies)
    EXPECT_EQ(r->trophyIndexList[t.row]->titleText->text(), t.title) << "row " << t.row;
  // Caption looks its text up at each call, so it follows the change of language without a new
  // screen.
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  EXPECT_EQ(RecordManager::Caption(RecordManager::Trophies()[44]), "150 stage clear");
}

TEST_F(RecordManagerTest, ThePlayTimeRowFollowsTheAppsRunningPlayTime) {
  owner->data.playTime = 100;
  RecordManager* r = Build();
  // Just under an hour, so the next frame's time carries it over. A screen that read the total
  // before the app added to it would still show 00:59:59.
  manager->playTimeTotal = 3599.99;
  Step();  // the app's own frame adds its time before the screen reads it
  EXPECT_EQ(Value(r, 0), "01:00:00");
  EXPECT_EQ(owner->data.playTime, 100) << "the record is the shell's to write";
}

TEST_F(RecordManagerTest, TabsSwitchOnceAndEveryTapScrollsBackToTheTop) {
  RecordManager* r = Build();
  auto shown = [](const engine::Ref<GameObject>& go) { return go->activeSelf(); };
  EXPECT_TRUE(r->recordWindowFlag);
  EXPECT_TRUE(shown(r->recordWindow));
  EXPECT_FALSE(shown(r->trophyWindow));
  EXPECT_TRUE(shown(r->trophyTabFilter));
  EXPECT_FALSE(shown(r->recordTabFilter));

  // The tab already shown: only the scroll goes back.
  auto* camera = r->draggableCamera.get();
  camera->transform().set_localPosition({0, -300, 0});
  // Switched off by hand as a marker: if SwitchTab applied the open tab again, the filter would
  // come back on.
  r->trophyTabFilter->SetActive(false);
  r->SwitchTab("Record");
  EXPECT_EQ(camera->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(shown(r->trophyTabFilter));
  r->trophyTabFilter->SetActive(true);

  camera->transform().set_localPosition({0, -300, 0});
  r->SwitchTab("Trophy");
  EXPECT_EQ(camera->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(r->recordWindowFlag);
  EXPECT_FALSE(shown(r->recordWindow));
  EXPECT_TRUE(shown(r->trophyWindow));
  EXPECT_FALSE(shown(r->trophyTabFilter));
  EXPECT_TRUE(shown(r->recordTabFilter));

  // Another name keeps the tab and shows it again.
  r->trophyWindow->SetActive(false);
  // The trophy window was hidden by hand above, so seeing it again proves that an unknown name
  // applies the current tab.
  r->SwitchTab("Ranking");
  EXPECT_FALSE(r->recordWindowFlag);
  EXPECT_TRUE(shown(r->trophyWindow));

  // The tab buttons send their names.
  r->SwitchTab("Record");
  EXPECT_TRUE(shown(r->recordWindow));
  // Goes by name through GetMethods as a button does, so it also covers the table entry and the
  // passing of the string argument.
  r->gameObject()->SendMessage("SwitchTab", engine::Value(std::string("Trophy")));
  EXPECT_TRUE(shown(r->trophyWindow));
}

}  // namespace
