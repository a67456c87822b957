/*
 * Drives the manager's notice dialog against a fake server: a test answers the newest notice
 * request with JSON rows, then looks at the dialog, the player's record and the links opened. The
 * first step in SetUp sends the request for moment 3, so a test that begins with Answer replies to
 * that one. The start-up moments follow one another as replies come in, while StageResult reopens
 * moment 2 at will by clearing what the last dialog left behind. Row, Reply and Played prepare the
 * input; Asked and Shown read the outcome.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "shell/information_dialog.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/shell_fixture.h"
#include "testing/loopback_server.h"

namespace {

using nlohmann::json;

// One notice row; `edit` changes the defaults (an active stage-result row
// that applies from the first stage on, with both buttons).
json Row(int id, int dispType, int intervalType, const json& edit = json::object()) {
  // For a stage-result row intervalType is a stage count the player must exceed, so 0 needs one
  // stage played. For the version and news moments the tests put app version numbers such as 45
  // and 46 there instead.
  json row = {{"id", id},
              {"activeFlg", 1},
              {"dispType", dispType},
              {"intervalType", intervalType},
              {"intervalVolume", 0},
              {"textCode", 0},
              {"isOneTimeOnly", 0},
              {"incentiveType", 0},
              {"incentiveVolume", 0},
              {"title", "Title " + std::to_string(id)},
              {"message", "Message " + std::to_string(id)},
              {"textOk", "OK"},
              {"textNg", "Later"},
              {"url", ""}};
  // Applied last so that `edit` wins: update replaces the keys already listed and adds those that
  // are not.
  row.update(edit);
  return row;
}
std::string Reply(std::vector<json> rows) {
  // The inner pair starts with a string, so the JSON library builds an object rather than an
  // array; no rows give an empty list under the key.
  return json{{"incentive_list", rows}}.dump();
}

class NoticesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The dialog's objects are added while the shell is built, so they are there when the first
    // step opens a moment.
    MakeShell([](MainManager& m) { BuildInformationDialog(m); });
    Step();  // start-up asks for the version notices
  }
  // The display moments asked for so far, in order.
  std::vector<int> Asked() const {
    // Repeats are kept, so a test can compare the whole list to prove that no further request went
    // out.
    std::vector<int> moments;
    for (const std::string& body : SentTo("/user/loadIncentiveFlgResource"))
      for (const auto& [k, v] : testkit::LoopbackServer::ParseForm(body))
        if (k == "disp_type") moments.push_back(std::stoi(v));
    return moments;
  }
  // Answers the newest notice request.
  void Answer(const std::string& reply) {
    ShellTest::Answer("/user/loadIncentiveFlgResource", reply);
  }
  // Asks for the stage-result moment again and answers it with `rows`.
  void StageResult(std::vector<json> rows) {
    // A moment is asked for once per process, so its end flag must be cleared first. Closing the
    // dialog and resetting the row index keeps Shown from reporting the row of an earlier call.
    manager->incentiveMessageEndFlags[2] = false;
    manager->informationDialog->openFlag(false);
    manager->attributeIndex = -1;
    manager->OpenInformationDialog(2);
    Answer(Reply(std::move(rows)));
  }
  // Both parts are needed: the index says a row was picked, the flag says the dialog really opened
  // for it.
  bool Shown() const {
    return manager->attributeIndex >= 0 && manager->informationDialog->openFlag();
  }
  // The stage rules look at how many entries there are, so one star each is enough.
  void Played(int stages) { owner->data.stageStars.assign(size_t(stages), 1); }
};

// Each refused row moves the chain one moment on: version (3), news (4), then title (0). Version
// 45 is refused because it equals the app's own, and news because it was put off. Only the title
// row opens the dialog, and Played(1) comes before it because its threshold of 0 needs one stage.
TEST_F(NoticesTest, StartUpChainsVersionThenNewsThenTitle) {
  EXPECT_EQ(Asked(), std::vector<int>{3});
  Answer(Reply({Row(1, 3, 45)}));  // not above the app's version 45
  EXPECT_EQ(Asked(), (std::vector<int>{3, 4}));
  MainManager::set_NewsLaterDay(2);
  Answer(Reply({Row(2, 4, 46)}));  // news put off
  EXPECT_EQ(Asked(), (std::vector<int>{3, 4, 0}));
  Played(1);
  Answer(Reply({Row(3, 0, 0)}));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(manager->informationDialogTitle->text(), "Title 3");
  EXPECT_EQ(manager->informationDialog->text(), "Message 3");
  // Each moment once per process.
  manager->OpenInformationDialog(3);
  EXPECT_EQ(Asked().size(), 3u);
}

// 46 is above the app's 45, so the row is shown and news is not asked for. A version notice arms
// its own positive button component and leaves the ordinary one off.
TEST_F(NoticesTest, AShownVersionNoticeEndsTheChain) {
  Answer(Reply({Row(1, 3, 46)}));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Asked(), std::vector<int>{3});
  EXPECT_TRUE(manager->positiveMessageVerCheck->onClickFlag);
  EXPECT_FALSE(manager->positiveMessage->onClickFlag);
}

// A reply without a list and one whose list is a number both count as "no rows", so the next
// moment is still requested.
TEST_F(NoticesTest, AnEmptyOrUnreadableReplyGoesOnWithTheChain) {
  Answer("{}");
  EXPECT_EQ(Asked(), (std::vector<int>{3, 4}));
  Answer(R"({"incentive_list": 5})");  // the wrong type
  EXPECT_EQ(Asked(), (std::vector<int>{3, 4, 0}));
}

TEST_F(NoticesTest, AFailedRequestEndsTheChain) {
  // Unlike an empty reply, a failed request must not lead to the next moment. The steps afterwards
  // give a wrong follow-up request time to appear.
  for (const auto& r : server->sent)
    if (r->url.ends_with("/user/loadIncentiveFlgResource")) r->Fail("offline");
  Step(2);
  EXPECT_EQ(Asked(), std::vector<int>{3});
}

TEST_F(NoticesTest, RowsApplyByStagesStartsAndOneTimeAnswers) {
  // Each case sets the whole state a row is judged by. The threshold is strict: with intervalType
  // 10, 11 stages pass and 10 do not. With intervalVolume 3 the start count must be a multiple of
  // 3. A one-time row (isOneTimeOnly -1) is refused after five noes, after a yes, or when its
  // digit in incentiveParam is 1. Id 3 owns the hundreds digit, so 100 refuses it while 200 does
  // not; id 12 lies beyond the ten digits.
  struct Case {
    const char* what;
    int stages, loginTotal, noAnswers;
    bool okAnswered;
    int incentiveParam;
    json row;
    bool shown;
  } cases[] = {
      {"stage threshold met", 11, 1, 0, false, 0, Row(1, 2, 10), true},
      {"stage threshold not met", 10, 1, 0, false, 0, Row(1, 2, 10), false},
      {"every third start: 3rd", 1, 3, 0, false, 0, Row(1, 2, 0, {{"intervalVolume", 3}}), true},
      {"every third start: 6th", 1, 6, 0, false, 0, Row(1, 2, 0, {{"intervalVolume", 3}}), true},
      {"every third start: 4th", 1, 4, 0, false, 0, Row(1, 2, 0, {{"intervalVolume", 3}}), false},
      {"inactive", 1, 1, 0, false, 0, Row(1, 2, 0, {{"activeFlg", 0}}), false},
      {"one-time, four noes", 1, 1, 4, false, 0, Row(5, 2, 0, {{"isOneTimeOnly", -1}}), true},
      {"one-time, five noes", 1, 1, 5, false, 0, Row(5, 2, 0, {{"isOneTimeOnly", -1}}), false},
      {"one-time, a yes", 1, 1, 0, true, 0, Row(5, 2, 0, {{"isOneTimeOnly", -1}}), false},
      {"one-time, digit set", 1, 1, 0, false, 100, Row(3, 2, 0, {{"isOneTimeOnly", -1}}), false},
      {"one-time, digit 2", 1, 1, 0, false, 200, Row(3, 2, 0, {{"isOneTimeOnly", -1}}), true},
      {"not one-time, digit set", 1, 1, 0, false, 100, Row(3, 2, 0), true},
      {"id 12 has no digit", 1, 1, 0, false, 1111111111, Row(12, 2, 0, {{"isOneTimeOnly", -1}}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Played(c.stages);
    owner->data.loginTotal = c.loginTotal;
    owner->data.incentiveParam = c.incentiveParam;
    const int id = c.row["id"];
    // Stored answers outlive a case, and ids 3 and 5 come up several times. The count of noes is
    // deleted and the yes is written even when false, so that nothing leaks into the next case.
    platform::PlayerPrefs::DeleteKey(SaveData::dialogNoIdListKey + std::to_string(id));
    for (int i = 0; i < c.noAnswers; ++i) owner->SaveDialogNoIdList(id);
    owner->SaveDialogOkIdList(id, c.okAnswered);
    StageResult({c.row});
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(NoticesTest, ARefusedRowLetsTheWalkGoOnToTheNext) {
  Played(1);
  // One stage played is not above 5, so the first row is refused; the second needs more than 0 and
  // is picked, at index 1.
  StageResult({Row(1, 2, 5), Row(2, 2, 0)});
  EXPECT_EQ(manager->attributeIndex, 1);
}

TEST_F(NoticesTest, ButtonsFollowCaptionsAndTextCode) {
  Played(1);
  // With textCode 2 only the negative button stays, and it moves to the middle (x 0).
  StageResult({Row(1, 2, 0, {{"textCode", 2}})});
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(manager->informationDialogPositiveObject->activeSelf());
  EXPECT_TRUE(manager->informationDialogNegativeObject->activeSelf());
  EXPECT_EQ(manager->informationDialogNegativeObject->transform().localPosition().x, 0);
  EXPECT_EQ(manager->informationDialogNegativeLabel->text(), "Later");

  // The next row puts the buttons back where the scene laid them.
  StageResult({Row(1, 2, 0)});
  EXPECT_TRUE(manager->informationDialogPositiveObject->activeSelf());
  EXPECT_EQ(manager->informationDialogNegativeObject->transform().localPosition(),
            manager->negativePos);
  // Guards the check above: if the scene's own position were also x 0, the centring could not be
  // told from the restored place.
  EXPECT_NE(manager->negativePos.x, 0);

  // textCode 1 leaves just the positive button, and its empty caption removes that one too.
  StageResult({Row(1, 2, 0, {{"textCode", 1}, {"textOk", ""}})});
  EXPECT_FALSE(manager->informationDialog->openFlag()) << "no button: no dialog";
}

TEST_F(NoticesTest, APositiveAnswerMarksGrantsAndSavesAtOnce) {
  Played(1);
  owner->data.diamondPoint = 10;
  const json row = Row(3, 2, 0,
                       {{"isOneTimeOnly", 0},
                        {"incentiveType", 21},
                        {"incentiveVolume", 5},
                        {"url", "https://example.com/n/3"}});
  // Id 3 marks the hundreds digit of incentiveParam, hence 100, and type 21 adds 5 to the 10
  // diamonds.
  StageResult({row});
  manager->InformationDialogPositive();
  EXPECT_EQ(owner->data.incentiveParam, 100);
  EXPECT_EQ(owner->data.diamondPoint, 15);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::diamondPoint)), 15) << "saved at once";
  EXPECT_EQ(platform::LinkOpener::Opened(), std::vector<std::string>{"https://example.com/n/3"});
  // A second yes leaves the digit as it is instead of adding another 100, but a row that is not
  // one-time grants again: 15 + 5 = 20.
  manager->InformationDialogPositive();
  EXPECT_EQ(owner->data.incentiveParam, 100);
  EXPECT_EQ(owner->data.diamondPoint, 20);

  // Grants by type; an unknown type grants nothing.
  struct Grant {
    int type;
    int SaveData::Data::*field;
  } grants[] = {{1, &SaveData::Data::continuePoint},
                {2, &SaveData::Data::hammerPoint},
                {3, &SaveData::Data::chancePoint}};
  for (const Grant& g : grants) {
    const int before = owner->data.*g.field;
    StageResult({Row(4, 2, 0, {{"incentiveType", g.type}, {"incentiveVolume", 7}})});
    manager->InformationDialogPositive();
    EXPECT_EQ(owner->data.*g.field, before + 7) << g.type;
  }
  // Copied after the loop, so it already holds the marks and grants made above; the row with id 12
  // must add nothing to them.
  const SaveData::Data before = owner->data;
  StageResult({Row(12, 2, 0, {{"incentiveType", 9}, {"incentiveVolume", 7}})});
  manager->InformationDialogPositive();
  EXPECT_EQ(owner->data.incentiveParam, before.incentiveParam) << "id 12 has no digit";
  EXPECT_EQ(owner->data.diamondPoint, before.diamondPoint);
}

TEST_F(NoticesTest, AOneTimeYesIsStoredBeforeTheGrantAndRefusesTheRowAfterwards) {
  Played(1);
  // Id 12 has no digit in incentiveParam, so the stored yes is the mark that remains to be
  // checked.
  StageResult({Row(12, 2, 0, {{"isOneTimeOnly", -1}, {"incentiveType", 3}})});
  ASSERT_TRUE(Shown());
  manager->InformationDialogPositive();
  EXPECT_TRUE(owner->GetDialogOkIdList(12));
  engine::Engine::Reset();  // a quit: only what was saved is there
  // Read straight from the preferences, under the list key followed by the id, because the shell's
  // objects do not outlast the reset.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(SaveData::dialogOkIdListKey + std::string("12")), 1);
}

TEST_F(NoticesTest, NewsRowShowsTheCheckBoxAndAnsweredWithItTickedPutsNewsOff) {
  // The version row is refused to get to the news moment; 46 then passes for news.
  Answer(Reply({Row(1, 3, 45)}));
  Answer(Reply({Row(2, 4, 46)}));
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(manager->informationCheckObject->activeSelf());
  EXPECT_TRUE(manager->informationDialogCloseObject->activeSelf());
  EXPECT_FALSE(manager->informationDialogPositiveObject->activeSelf()) << "news close only";
  EXPECT_EQ(manager->informationCheckLabel->text(),
            LocalizationCustom::Get("642", LocalizationCustom::LocalizeType::Normal) + "3");
  EXPECT_EQ(manager->informationBackground->height(), 275);
  EXPECT_EQ(manager->informationFrame->height(), 128);
  EXPECT_EQ(manager->informationCheckSprite->alpha(), 0);
  // The tick is shown through the sprite's alpha, from 0 to 1. Closing the dialog while it is
  // ticked stores the day until which news stays away.
  manager->CheckNewsLater();
  EXPECT_EQ(manager->informationCheckSprite->alpha(), 1);
  manager->InformationDialogNegative();
  EXPECT_EQ(MainManager::NewsLaterDay(), 4);

  // Another moment's row gets the scene's heights back.
  Played(1);
  // The 275 and 128 heights belong to the news layout, so a later row must undo them and hide the
  // check box.
  StageResult({Row(3, 2, 0)});
  EXPECT_EQ(manager->informationBackground->height(), manager->informationBackgroundHeight);
  EXPECT_FALSE(manager->informationCheckObject->activeSelf());
}

TEST_F(NoticesTest, AnswersWithoutAShownRowDoNothing) {
  // The empty reply leaves no row picked, so both answers must return without a mark, a grant or a
  // link.
  Answer("{}");
  const SaveData::Data before = owner->data;
  manager->InformationDialogPositive();
  manager->InformationDialogNegative();
  EXPECT_EQ(owner->data.incentiveParam, before.incentiveParam);
  EXPECT_TRUE(platform::LinkOpener::Opened().empty());
}

}  // namespace
