/*
 * Exercises the stage record from text to lookup: splitting editor text and stage files, the
 * default record, the event setters, the tutorial layouts and the choice Get makes between
 * records. The tests change static state directly, such as the world mode, the flags and the
 * records. The shipped table is read as well, so its 400 stages must be available to the run.
 */
#include "stages/stage_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "stages/stage_data_extra.h"
#include "stages/world_manager.h"
#include "testing/engine_fixture.h"

namespace {

using Offset = StageData::DataOffset;

class StageDataTest : public testkit::EngineTest {};

// The text the stage editor writes for a stage of 20 moves.
std::string EditorText(const std::string& eol) {
  // Builds the text with a chosen line ending, so one stage can be parsed with LF and with CR LF.
  std::string t;
  for (const char* f : {"5", "20", "0", "1000", "2000", "0", "0"})
    t += "\"" + std::string(f) + "\"," + eol;
  t += "\"0\",\"0\",\"0\"," + eol;
  t += "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"," + eol;
  t += "\"ggggggggg\"+" + eol;
  // With the wall rows before and after, this makes 11 rows of 9 codes, joined by plus signs into
  // one field.
  for (int r = 0; r < 9; ++r) t += "\"000000000\"+" + eol;
  // The closing comma is what gives the parser an eighteenth, empty piece.
  t += "\"ggggggggg\",";
  return t;
}

TEST_F(StageDataTest, StageCountRoundsDown) {
  const struct {
    size_t texts;
    int stages;
  } cases[] = {{0, 0}, {16, 0}, {17, 1}, {510, 30}, {850, 50}, {851, 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(StageData::StageCount(StageData::Table(c.texts, "0")), c.stages) << c.texts;
  }
}

TEST_F(StageDataTest, EditorTextParsesIntoSeventeenFieldsAndOneEmptyPiece) {
  std::vector<std::string> pieces = StageData::ParseStageText(EditorText("\n"));
  ASSERT_EQ(pieces.size(), 18u);
  const std::vector<std::string> head = {"5", "20", "0", "1000", "2000", "0", "0", "0",
                                         "0", "0",  "0", "0",    "0",    "0", "0", "0"};
  EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.begin() + 16), head);
  EXPECT_EQ(pieces[16].size(), 99u);
  EXPECT_EQ(pieces[16].substr(0, 9), "ggggggggg");
  EXPECT_EQ(pieces[16].substr(90), "ggggggggg");
  EXPECT_EQ(pieces[17], "");
}

TEST_F(StageDataTest, CarriageReturnsAndTheirPlusSignsStayInsideFields) {
  std::vector<std::string> pieces = StageData::ParseStageText(EditorText("\r\n"));
  ASSERT_EQ(pieces.size(), 18u);
  EXPECT_EQ(pieces[0], "5");
  // The parser drops the newline but not the carriage return, which then leads the next field.
  EXPECT_EQ(pieces[1], "\r20");
  // Here the plus sign is followed by a carriage return, not a newline, so it is not taken as a
  // join and stays in the board.
  EXPECT_EQ(pieces[16].substr(0, 12), "\rggggggggg+\r");
}

TEST_F(StageDataTest, TryAndCreateRecordsComeFromStageText) {
  StageData::SetTryStageData(EditorText("\n"));
  EXPECT_EQ(StageData::TryStageData[1], "20");
  // Plain text without quotes or line breaks parses too; 17 pieces are just enough to avoid the
  // default record.
  StageData::SetCreateStageData("4,33,0,1,2,0,0,0,0,0,0,0,0,0,0,0,board");
  EXPECT_EQ(StageData::CreateEventStageData[1], "33");
  EXPECT_EQ(StageData::CreateEventStageData[16], "board");
}

TEST_F(StageDataTest, ShortStageTextGivesTheDefaultRecord) {
  StageData::SetTryStageData("5,20,0");
  EXPECT_EQ(StageData::TryStageData, StageData::DefaultRecord());
  EXPECT_TRUE(Logged("Stage text has 3 fields"));
}

TEST_F(StageDataTest, DefaultRecordIsFiveColoursSixtySecondsAndAnEmptyBoard) {
  StageData::Table d = StageData::DefaultRecord();
  ASSERT_EQ(d.size(), 17u);
  EXPECT_EQ(d[0], "5");
  EXPECT_EQ(d[5], "60");
  // The indexes left out are 0, 5 and 16, checked on their own, and 11 to 14.
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 15}) EXPECT_EQ(d[k], "0") << k;
  EXPECT_EQ(d[16], "ggggggggg" + std::string(81, '0') + "ggggggggg");
  // The three single records start out as the default as well.
  EXPECT_EQ(StageData::TryStageData, d);
  EXPECT_EQ(StageData::CreateEventStageData, d);
  EXPECT_EQ(StageData::endlessEventStageData, d);
}

TEST_F(StageDataTest, EventStageDataRewritesOnlyColoursTimeAndBoard) {
  std::pair<int, int> size{0, 0};
  StageData::setEventStageSize = [&](int h, int w) { size = {h, w}; };
  StageData::SetEventStageData(4, 90, 7, 8);
  StageData::Table want = StageData::DefaultRecord();
  want[0] = "4";
  want[5] = "90";
  // 7 * 8 = 56 cells.
  want[16] = std::string(56, '0');
  EXPECT_EQ(StageData::endlessEventStageData, want);
  EXPECT_EQ(size, std::make_pair(7, 8));

  // A value put into the moves field must survive the next call, which shows that the record is
  // updated and not rebuilt.
  StageData::endlessEventStageData[1] = "12";
  StageData::SetEventStageData(5, 60, 6, 6);
  EXPECT_EQ(StageData::endlessEventStageData[0], "5");
  EXPECT_EQ(StageData::endlessEventStageData[1], "12");
  EXPECT_EQ(StageData::endlessEventStageData[5], "60");
  EXPECT_EQ(StageData::endlessEventStageData[16], std::string(36, '0'));

  StageData::SetEventStageData(5, 60, 0, 6);
  // A height of 0 gives an empty board text.
  EXPECT_EQ(StageData::endlessEventStageData[16], "");
}

TEST_F(StageDataTest, FlagSettersFollowTheWorld) {
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  // Switching off still leaves NotUpdateFlag true, because the Difficult world forces it.
  StageData::set_EndlessEventFlag(false);
  EXPECT_TRUE(StageData::NotUpdateFlag);
  StageData::set_OldMapEventFlag(false);
  EXPECT_TRUE(StageData::NotUpdateFlag);
  // Unlike NotUpdateFlag, this flag follows the argument alone.
  EXPECT_FALSE(StageData::OldMapFlag);

  WorldManager::worldMode = WorldManager::Mode::Normal;
  // Any value but 1 would do; it lets the check below see that switching the event on moves to
  // stage 1.
  StageData::stageNumber = 12;
  StageData::set_EndlessEventFlag(true);
  EXPECT_TRUE(StageData::EndlessEventFlag());
  EXPECT_TRUE(StageData::NotUpdateFlag);
  EXPECT_EQ(StageData::stageNumber, 1);
  StageData::set_EndlessEventFlag(false);
  EXPECT_FALSE(StageData::NotUpdateFlag);

  StageData::set_OldMapEventFlag(true);
  EXPECT_TRUE(StageData::OldMapFlag);
  EXPECT_TRUE(StageData::NotUpdateFlag);

  // The setter ignores its argument and the getter is fixed at false.
  StageData::set_EventTicketFlag(true);
  EXPECT_FALSE(StageData::EventTicketFlag());
}

TEST_F(StageDataTest, TutorialLayoutIndexesAndQueues) {
  EXPECT_EQ(StageData::InitTutorialStageData(1), 0);
  // The result is the layout's position, so stage 34 gives 6; stage 2 has no layout and gives -1.
  EXPECT_EQ(StageData::InitTutorialStageData(34), 6);
  EXPECT_EQ(StageData::InitTutorialStageData(2), -1);
  // Each of the two conditions is broken alone: first the flag in the Normal world, then the world
  // with the flag off.
  StageData::NotUpdateFlag = true;
  EXPECT_EQ(StageData::InitTutorialStageData(34), -1);
  StageData::NotUpdateFlag = false;
  WorldManager::worldMode = WorldManager::Mode::Event1;
  EXPECT_EQ(StageData::InitTutorialStageData(34), -1);

  auto stage10 = StageData::GetTutorialStageData(5);
  ASSERT_TRUE(stage10.has_value());
  // A queue that is present but empty differs from no queue at all, which would be nullopt.
  EXPECT_TRUE(stage10->empty());
  EXPECT_FALSE(StageData::GetTutorialStageData(7).has_value());
  EXPECT_FALSE(StageData::GetTutorialStageData(-1).has_value());

  auto stage6 = StageData::GetTutorialStageData(4);
  ASSERT_TRUE(stage6.has_value());
  // 63 values are 7 rows of 9.
  ASSERT_EQ(stage6->size(), 63u);
  (*stage6)[1] = 7;
  // The caller's change to 7 must not reach the stored layout, which still holds 2.
  EXPECT_EQ((*StageData::tutorialStageData[4].NextColor)[1], 2);
}

TEST_F(StageDataTest, GetReadsTheRecordOfThePlayInForce) {
  bool create = false;
  bool tryPlay = false;
  // The readers capture the locals by reference, so changing a local changes the answer of the
  // next Get.
  StageData::createFlag = [&] { return create; };
  StageData::tryFlag = [&] { return tryPlay; };
  StageData::CreateEventStageData[1] = "31";
  StageData::TryStageData[1] = "42";

  create = true;
  EXPECT_EQ(StageData::Get(39, Offset::TouchTotal), "31");
  tryPlay = true;
  // With both flags set the user-made record still wins; the try-play record shows only once
  // create is false again.
  EXPECT_EQ(StageData::Get(39, Offset::TouchTotal), "31");
  create = false;
  EXPECT_EQ(StageData::Get(39, Offset::TouchTotal), "42");
  tryPlay = false;
  EXPECT_EQ(StageData::Get(0, Offset::BlockColorTotal), StageData::data()[0]);
}

TEST_F(StageDataTest, StageOutsideItsTableReadsTheDefaultRecord) {
  // 34 texts are two stages, so index 1 is the last one inside and index 2 reads the default.
  const StageData::Table table(34, "7");
  EXPECT_EQ(StageData::Field(table, 1, Offset::Star1), "7");
  EXPECT_EQ(StageData::Field(table, 2, Offset::BlockColorTotal), "5");
  EXPECT_EQ(StageData::Field(table, -1, Offset::TimeTotal), "60");
  // The total is the first index past the end.
  EXPECT_EQ(StageData::Get(StageData::stageTotal(), Offset::Blocks),
            StageData::DefaultRecord()[16]);
}

TEST_F(StageDataTest, StageFileLinesBecomeRecords) {
  const std::string good = "4,15,0,5700,10000,0,0,0,0,0,0,0,0,0,0,0,b o a r d";
  std::vector<std::string> t =
      StageDataExtra::Parse("# comment\r\n" + good + "\r\n\n5,20,0\n" + good + ",extra");
  // Three records of 17: the good line, the default standing in for the short line, and the good
  // line again. The comment and the blank line add nothing.
  ASSERT_EQ(t.size(), 51u);
  EXPECT_EQ(t[16], "b o a r d");
  EXPECT_EQ(std::vector<std::string>(t.begin() + 17, t.begin() + 34), StageData::DefaultRecord());
  EXPECT_EQ(t[34], "4");
  // The extra eighteenth field is cut, and the last line needs no newline.
  EXPECT_EQ(t[50], "b o a r d");
  // The number counts the comment and the blank line, so the short line is 4.
  EXPECT_TRUE(Logged("StageDataExtra line 4 has too few fields"));
}

TEST_F(StageDataTest, AnEditedTableIsGoneAfterAReset) {
  const std::string moves = StageDataExtra::stageData()[1];
  StageDataExtra::Instance()->EditStageData()[1] = "99";
  EXPECT_EQ(StageDataExtra::stageData()[1], "99");
  // The edit replaced one text in a full copy, so the size is unchanged.
  EXPECT_EQ(StageDataExtra::stageData().size(), 400u * 17);
  // The next load shares the shipped table as read, not the edit.
  StageDataExtra::ResetState();
  EXPECT_EQ(StageDataExtra::stageData()[1], moves);
}

TEST_F(StageDataTest, ShippedTableLoadsOnceAndMissingAssetLogs) {
  EXPECT_EQ(StageData::stageTotal(), 400);
  // Checked before the failing load below, which logs this very message.
  EXPECT_FALSE(Logged("ステージデータがありません！"));

  // Without the reset the instance already loaded would answer and the missing folder would go
  // unnoticed.
  StageDataExtra::ResetState();
  const std::string assets = engine::AssetsDir();
  setenv("PELORIN_ASSETS", "/nonexistent", 1);
  EXPECT_EQ(StageDataExtra::Instance(), nullptr);
  // A missing asset reads as an empty table, so the total is 0 and callers need no null check.
  EXPECT_EQ(StageData::stageTotal(), 0);
  EXPECT_TRUE(Logged("ステージデータがありません！"));
  // The variable belongs to the whole process; left changed, it would make later tests in the same
  // run miss their assets.
  setenv("PELORIN_ASSETS", assets.c_str(), 1);
}

}  // namespace
