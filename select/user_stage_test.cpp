/*
 * Runs the posted stages list against a loopback game server, from the request to the rows, their
 * previews and the play button. A test sets the path base and the served reply first, then calls
 * Open, which builds the real window and steps frames until the answer has been handled. After
 * that it reads the rows through the manager. The env_ string is shared state: it records whether
 * the path base was set, which decides if Open waits for a request and if TearDown has a setting
 * to undo.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "platform/http_wait.h"
#include "play/stage_mode_manager.h"
#include "select/create_block.h"
#include "select/select_parts.h"
#include "select/stage_select_manager.h"
#include "select/user_stage_manager.h"
#include "shell/game_server_fixture.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"

namespace {

constexpr const char* kListPath = "/user/losdPostingStageList";

// A stage text as the editor writes it: 17 quoted fields over 20 lines, the
// board's rows 1 to 9 given, walls above and below.
std::string StageText(const std::vector<std::string>& rows, const std::string& moves = "20",
                      const std::string& breakText = "\n") {
  // Only commas separate fields: 7 + 3 + 6 single values take indexes 0 to 15, and the eleven
  // board rows joined by "+" form field 16. The move count is field 1.
  std::string t;
  for (const std::string& f : std::vector<std::string>{"5", moves, "0", "1000", "2000", "0", "0"})
    t += "\"" + f + "\"," + breakText;
  t += "\"0\",\"0\",\"0\"," + breakText;
  t += "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"," + breakText;
  t += "\"ggggggggg\"+" + breakText;
  for (const std::string& r : rows) t += "\"" + r + "\"+" + breakText;
  t += "\"ggggggggg\",";
  return t;
}
std::vector<std::string> PlainRows() {
  return std::vector<std::string>(9, "000000000");
}

class UserStageTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Global::deviceId = "dev-7";
    // A fixed seed makes the random preview colours the same on each run.
    engine::Random::Seed(11);
    ui = engine::ui::UiRoot::Create()->gameObject();
  }
  void TearDown() override {
    // The environment outlives the test, so the variable is removed and the settings are read
    // again; otherwise later tests in the process would still see this server's address.
    if (!env_.empty()) {
      unsetenv(env_.c_str());
      platform::Settings::Reload();
    }
    GameServerTest::TearDown();
  }
  // Points the bare paths at the loopback server.
  void SetPathBase() {
    // A non-empty env_ also tells Open and TearDown that the base is set.
    env_ = platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey);
    setenv(env_.c_str(), game.server().Url("").c_str(), 1);
    platform::Settings::Reload();
  }
  // The server lists these (id, maker, text) rows.
  struct Posted {
    int id;
    std::string name, text;
  };
  void Serve(const std::vector<Posted>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (const Posted& p : rows)
      list.push_back({{"id", p.id},
                      {"user_id", 900 + p.id},
                      {"user_name", p.name},
                      {"play_count", 3},
                      {"star3", 1},
                      {"star2", 0},
                      {"star1", 0},
                      {"good", 2},
                      {"stage_data", p.text}});
    game.server().ReplyJson(kListPath, nlohmann::json{{"stageList", list}}.dump());
  }
  // The list window as the map builds it, once its request is answered.
  UserStageManager* Open() {
    // No map screen is passed, so the rows have no stageSelectManager unless a test assigns one.
    window = BuildUserStageWindow(ui, nullptr);
    manager = window->GetComponent<UserStageManager>();
    // Counted before the manager's first step, because a test may call Open several times and the
    // server keeps the earlier requests.
    const size_t before = game.server().RequestsTo(kListPath).size();
    Step();  // the manager starts and asks
    // Without the path base no request reaches the server, so there would be nothing to wait for.
    if (!env_.empty())
      StepUntil([&] { return game.server().RequestsTo(kListPath).size() > before; });
    // The answer arrives, however slow the machine: each frame waits out
    // the requests in flight first, as headless runs do.
    for (int i = 0; i < 20; ++i) {
      platform::http::WaitForInFlight();
      Step();
    }
    return manager;
  }
  std::vector<UserStage*> Rows() const {
    std::vector<UserStage*> rows;
    for (const auto& r : manager->stageList) rows.push_back(r.get());
    return rows;
  }
  // The preview cell of board row `row`, column `column` of a row.
  static CreateBlock* Cell(UserStage* stage, int row, int column) {
    // Inactive objects are searched too, and the hidden template cell is passed over so that its
    // own indexes cannot match.
    for (CreateBlock* c : stage->GetComponentsInChildren<CreateBlock>(true))
      if (c != stage->blockBase.get() && c->indexY == row && c->indexX == column) return c;
    return nullptr;
  }

  engine::GameObject* ui = nullptr;
  MessageWindow* window = nullptr;
  UserStageManager* manager = nullptr;

 private:
  std::string env_;
};

// The three texts differ in their line breaks (LF, CR LF and CR), which must not change the
// fields. Each row must also own its label and button target instead of sharing the template's.
TEST_F(UserStageTest, ThreePostedStagesMakeRowsInTwoColumnsFromTheTemplate) {
  SetPathBase();
  Serve({{41, "Aki", StageText(PlainRows(), "20")},
         {42, "Beni", StageText(PlainRows(), "25", "\r\n")},
         {43, "Chika", StageText(PlainRows(), "30", "\r")}});
  Open();
  auto sent = game.server().RequestsTo(kListPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form,
            (std::vector<std::pair<std::string, std::string>>{{"device_id", "dev-7"}}));

  std::vector<UserStage*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  const engine::Vector3 at = manager->stageBase->transform().localPosition();
  // With x at 0 both columns would coincide, and the mirrored position below would prove nothing.
  ASSERT_NE(at.x, 0);
  const engine::Vector3 expected[] = {at, {-at.x, at.y, at.z}, {at.x, at.y - 260, at.z}};
  const char* names[] = {"Aki", "Beni", "Chika"};
  const char* moves[] = {"20", "25", "30"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->transform().localPosition(), expected[i]);
    EXPECT_EQ(rows[i]->transform().parent(), manager->stageBase->transform().parent());
    EXPECT_EQ(rows[i]->id, 41 + int(i));
    EXPECT_EQ(rows[i]->userName, names[i]);
    EXPECT_EQ(rows[i]->producerNameLabel->text(), names[i]);
    EXPECT_NE(rows[i]->producerNameLabel.get(), manager->stageBase->producerNameLabel.get());
    EXPECT_EQ(rows[i]->Get(int(UserStage::DataOffset::TouchTotal)), moves[i]);
    // Eleven rows of nine cells, walls included; these boards are plain ASCII, so bytes and cells
    // agree.
    EXPECT_EQ(rows[i]->Get(int(UserStage::DataOffset::Blocks)).size(), 99u);
    EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
    // Its play button plays this row, not the template.
    auto* play =
        rows[i]->transform().Find("PlayButton")->gameObject()->GetComponent<TouchMessage>();
    ASSERT_EQ(play->sendObjects.size(), 1u);
    EXPECT_EQ(play->sendObjects[0].sendObject.get(), rows[i]->gameObject());
  }
  EXPECT_FALSE(manager->stageBase->gameObject()->activeSelf());

  // Asking again replaces the rows.
  manager->LoadUserStage();
  // The server has kept the request made by Open, so the second one brings the count to 2.
  StepUntil([&] { return game.server().RequestsTo(kListPath).size() == 2; });
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(manager->stageList.size(), 3u);
  // Counting the components as well as the list shows that the first three rows were really
  // destroyed, not just dropped from the list.
  EXPECT_EQ(manager->GetComponentsInChildren<UserStage>(true).size(), 4u);  // with the template
}

TEST_F(UserStageTest, APreviewShowsRowsOneToNineWithTheEditorsModesAndRandomPlainColours) {
  SetPathBase();
  std::vector<std::string> board = PlainRows();
  // Nine characters but eleven bytes, as 種 takes three in UTF-8. Columns 0 to 4 hold g, 種, 9, 1
  // and a, the cells checked one by one below.
  board[0] = "g種91a0000";  // row 1
  board[8] = "00000000x";   // row 9
  // The same board is served twice so that the colours of two previews can be compared.
  Serve({{7, "Dai", StageText(board)}, {8, "Dai", StageText(board)}});
  Open();
  std::vector<UserStage*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  UserStage* stage = rows[0];
  EXPECT_EQ(stage->GetComponentsInChildren<CreateBlock>(true).size(), 82u);  // 81 and the template
  EXPECT_FALSE(stage->blockBase->gameObject()->activeSelf());
  const engine::Vector3 base = stage->blockBase->transform().localPosition();
  CreateBlock* last = Cell(stage, 9, 8);
  ASSERT_NE(last, nullptr);
  // Column 8 lies eight pitches of 17 to the right, and row 9 eight pitches down, because the
  // preview starts at row 1.
  EXPECT_EQ(last->transform().localPosition(),
            (engine::Vector3{base.x + 8 * 17, base.y - 8 * 17, base.z}));
  EXPECT_EQ(last->blockmode, 14);  // a lock bar
  EXPECT_EQ(last->flontSprite->spriteName(), "block_27_1");

  CreateBlock* wall = Cell(stage, 1, 0);
  EXPECT_EQ(wall->blockmode, CreateBlock::kWallMode);
  EXPECT_FALSE(wall->sprite->gameObject()->activeSelf());
  EXPECT_FALSE(wall->flontSprite->gameObject()->activeSelf());
  EXPECT_FALSE(wall->plateSprite->gameObject()->activeSelf());
  EXPECT_TRUE(wall->backGround->gameObject()->activeSelf());
  CreateBlock* seed = Cell(stage, 1, 1);
  EXPECT_EQ(seed->blockmode, CreateBlock::kSeedMode);
  EXPECT_EQ(seed->sprite->spriteName(), "block_35_1");
  CreateBlock* nine = Cell(stage, 1, 2);  // no mode: as the template shows it
  EXPECT_EQ(nine->blockmode, CreateBlock::kPlainMode);
  EXPECT_EQ(nine->plateLife, 0);
  CreateBlock* plate = Cell(stage, 1, 3);
  EXPECT_EQ(plate->plateLife, 1);
  EXPECT_EQ(plate->plateSprite->spriteName(), "block_6_1");
  EXPECT_EQ(Cell(stage, 1, 4)->sprite->spriteName(), "block_8_1");

  // Plain-looking cells take one of the five colours at random, so two
  // previews of one stage differ.
  const std::set<std::string> colours = {"block_1_1", "block_2_1", "block_3_1", "block_4_1",
                                         "block_5_1"};
  std::set<std::string> seen;
  int differ = 0;
  // Rows 1 and 9 hold the special codes, so only the 7 x 9 = 63 cells between them are known to be
  // plain.
  for (int r = 2; r <= 8; ++r)
    for (int c = 0; c < 9; ++c) {
      const std::string a = Cell(rows[0], r, c)->sprite->spriteName();
      EXPECT_TRUE(colours.count(a)) << a;
      seen.insert(a);
      differ += a != Cell(rows[1], r, c)->sprite->spriteName();
    }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_GT(differ, 0);
  // The cell with no mode keeps the template's plain picture, so it gets a random colour as well.
  EXPECT_TRUE(colours.count(nine->sprite->spriteName()));
}

TEST_F(UserStageTest, BrokenStageTextsMakeNoRowAndTheOthersCloseUp) {
  SetPathBase();
  std::vector<std::string> shortBoard = PlainRows();
  shortBoard[4] = "00000000";  // 98 cells
  Serve({{1, "ok", StageText(PlainRows())},
         {2, "short", StageText(shortBoard)},
         {3, "moves", StageText(PlainRows(), "2O")},
         {4, "empty", ""},
         {5, "ok too", StageText(PlainRows())}});
  Open();
  std::vector<UserStage*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, 1);
  EXPECT_EQ(rows[1]->id, 5);
  const engine::Vector3 at = manager->stageBase->transform().localPosition();
  // The fifth entry is the second row made, so it takes the mirrored place beside the first.
  EXPECT_EQ(rows[1]->transform().localPosition(), (engine::Vector3{-at.x, at.y, at.z}));
}

// The base in the name is the path base setting, not the template row, which is present in each
// case.
TEST_F(UserStageTest, NoRowsWithoutTheBaseOrFromAReplyThatDoesNotParse) {
  struct Case {
    const char* name;
    bool base;
    const char* reply;
  };
  for (Case t :
       {Case{"no base", false, R"({"stageList": []})"}, Case{"not an object", true, "[1, 2]"},
        Case{"wrong type", true, R"({"stageList": "none"})"},
        Case{"bad row", true, R"({"stageList": [{"id": "x"}]})"}}) {
    SCOPED_TRACE(t.name);
    // Once set, the path base stays until TearDown, so the case without it has to come first.
    if (t.base) SetPathBase();
    game.server().ReplyJson(kListPath, t.reply);
    const size_t before = game.server().RequestsTo(kListPath).size();
    Open();
    EXPECT_TRUE(manager->stageList.empty());
    // The one left is the template. Each pass builds a new window, and manager points to the
    // newest.
    EXPECT_EQ(manager->GetComponentsInChildren<UserStage>(true).size(), 1u);
    EXPECT_FALSE(manager->stageBase->gameObject()->activeSelf());  // nothing shown
    // The bad replies must really have been fetched; only the case without a base sends nothing to
    // the server.
    EXPECT_EQ(game.server().RequestsTo(kListPath).size(), before + (t.base ? 1 : 0));
  }
}

TEST_F(UserStageTest, ARowsPlayButtonOpensTheMapsReadyPanelForThatRow) {
  SetPathBase();
  Serve({{41, "Aki", StageText(PlainRows(), "20")}, {42, "Beni", StageText(PlainRows(), "25")}});
  Open();
  std::vector<UserStage*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  auto* screen =
      engine::GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
  // Open built the window without a screen, and Play does nothing without one, so it is set on
  // each copy here.
  for (UserStage* row : rows) row->stageSelectManager = screen;
  window->Open();
  Step(30);

  // The second row is clicked so that its name, id and 25 moves cannot be confused with the first
  // row's.
  rows[1]->transform().Find("PlayButton")->gameObject()->GetComponent<TouchMessage>()->OnClick();
  // Play hands the row to the screen's ready panel; the values checked from here on are those
  // OpenUserStage sets from it.
  EXPECT_TRUE(StageModeManager::CreateFlag);
  EXPECT_EQ(StageModeManager::ProducerName, "Beni");
  EXPECT_EQ(StageModeManager::Psid, "42");
  // Stops the test before fields 1 and 16 are read from a list too short to hold them.
  ASSERT_GT(StageData::CreateEventStageData.size(), 16u);
  EXPECT_EQ(StageData::CreateEventStageData[1], "25");
  EXPECT_EQ(StageData::CreateEventStageData[16], "ggggggggg" + std::string(81, '0') + "ggggggggg");
}

}  // namespace
