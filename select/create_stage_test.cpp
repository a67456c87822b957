/*
 * Runs the editor scene as a player would use it and checks what appears on screen, in the
 * preference, in the try-play record and at the loopback server. Most tests call Open, which
 * builds the scene directly and runs one frame, and then paint cells, enter a budget and try or
 * save. The last one loads the scenes by name instead and follows a trial into "Stage" and back.
 * Much of the state checked is static or stored, so tests that open the editor repeatedly destroy
 * the old scene first and clear or overwrite the stored text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "platform/prefs.h"
#include "play/result_window.h"
#include "play/stage_scene.h"
#include "select/create_stage_scene.h"
#include "select/ready_window.h"
#include "select/stage_select_manager.h"
#include "shell/game_server_fixture.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "stages/stage_data.h"
#include "stages/stage_text_check.h"

namespace {

using Offset = StageData::DataOffset;
using Pairs = std::vector<std::pair<std::string, std::string>>;
// Entering the editor and starting a trial both post here; the field action_category tells them
// apart.
constexpr const char* kActionLog = "/history/insertUserAction_2";

// The text of budget 20 and one plate at row 4, column 2.
constexpr const char* kGoldenText = R"("5",
"20",
"0",
"1000",
"2000",
"0",
"0",
"0","0","0",
"0","0","0","0","0","0",
"ggggggggg"+
"000000000"+
"000000000"+
"000000000"+
"001000000"+
"000000000"+
"000000000"+
"000000000"+
"000000000"+
"000000000"+
"ggggggggg",)";

// The editor scene as the game builds it, on a player record, with the
// loopback server behind its logs.
class StageEditor : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    // Set before any scene is built, because the entry log goes out at creation and carries this
    // id.
    Global::deviceId = "dev-1";
  }

  // The stored text, then the scene and its first frame.
  void Open(const std::string& stored = "") {
    // Has to be written before the scene exists, since the manager's Start reads it in the first
    // frame. An empty argument leaves the preference as it is and does not clear it.
    if (!stored.empty()) platform::PlayerPrefs::SetString("read_create_stage_key", stored);
    scene = BuildCreateStageScene();
    m = scene.manager;
    Step();
  }
  // Gives null for rows 0 and 10, which are walls without cells.
  CreateBlock* At(int row, int column) { return scene.grid->Cell(row, column); }
  // Sets the mode directly, past the palette and the touch input.
  void Put(int row, int column, int mode) { At(row, column)->ChangeBubbleColor(mode); }
  // The budget typed into its window.
  void Budget(const std::string& typed) {
    // Opening fills the field with the current budget, so the typed text must be set after it. The
    // closing Step lets Update bring the label up to date.
    m->RestTouchWindowOpen();
    m->inputRestTouchLabel->set_value(typed);
    m->RestTouchWindowClose();
    Step();
  }
  std::string Stored() { return platform::PlayerPrefs::GetString("read_create_stage_key"); }
  bool ErrorShown(const char* key) {
    // Should the lookup give back the bare key for a missing entry, the comparison below would
    // still hold, so this line catches that case.
    EXPECT_NE(m->errorLabel->text(), key);  // the table's text, not the bare key
    return m->errorWindow->IsOpen() &&
           m->errorLabel->text() ==
               LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // The board is one string of 11 rows with 9 characters each, walls included, so a cell is found
  // at row * 9 + column.
  std::string Board() { return StageData::Field(StageData::TryStageData, 0, Offset::Blocks); }
  // The requests to `path` once `n` have arrived.
  std::vector<testkit::LoggedRequest> Sent(const std::string& path, size_t n) {
    // Requests arrive over the loopback while frames run, so the test steps until there are enough
    // of them instead of reading at once.
    StepUntil([&] { return game.server().RequestsTo(path).size() >= n; });
    return game.server().RequestsTo(path);
  }
  static std::string Value(const Pairs& form, const std::string& key) {
    for (const auto& [k, v] : form)
      if (k == key) return v;
    // A marker that differs from an empty value, so a missing field is not mistaken for an empty
    // one.
    return "<none>";
  }

  SaveData* owner = nullptr;
  // These pointers end with the scene; after a scene change the manager has to be looked up again.
  CreateStageScene scene;
  CreateStageModeManager* m = nullptr;
};

TEST_F(StageEditor, FirstUseShowsAPlainGridAndTryingAtOnceNeedsMoves) {
  Open();
  EXPECT_EQ(CreateStageModeManager::gameMode(), CreateStageModeManager::GameMode::Init);
  EXPECT_TRUE(StageModeManager::TryFlag);
  EXPECT_FALSE(StageModeManager::CreateFlag);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  const engine::Vector3 origin = scene.grid->blockBase->transform().localPosition();
  EXPECT_FALSE(scene.grid->blockBase->gameObject()->activeSelf());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j < 9; ++j) {
      CreateBlock* cell = At(i, j);
      if (i == 0 || i == 10) {
        EXPECT_EQ(cell, nullptr);
        continue;
      }
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->gameObject()->name(), "Bubble" + std::to_string(i) + "_" + std::to_string(j));
      EXPECT_EQ(cell->blockmode, 0);
      EXPECT_TRUE(cell->gameObject()->activeSelf());
      const engine::Vector3 p = cell->transform().localPosition();
      // Positions count from the template, which stands at row 1, column 0. The cell at row 4,
      // column 2 lies 104 to the right of it and 156 below.
      EXPECT_FLOAT_EQ(p.x, origin.x + 52.0f * j);
      EXPECT_FLOAT_EQ(p.y, origin.y - 52.0f * (i - 1));
    }
  EXPECT_EQ(m->restTouchLabel->text(), "0");
  for (auto* counter : {&m->clearPanelNum, &m->clearBlockNum, &m->clearFlowerNum})
    EXPECT_FALSE((*counter)->activeSelf());
  EXPECT_EQ(Palette::SelectMode(), 1);
  EXPECT_TRUE(scene.palette[1]->check->gameObject()->activeSelf());
  EXPECT_FALSE(scene.palette[0]->check->gameObject()->activeSelf());

  // The empty grid has neither moves nor a goal cell, so "631" also shows that the moves are
  // checked first.
  scene.tryButton->SendMessage("OnClick");
  Step();
  EXPECT_TRUE(ErrorShown("631"));
  EXPECT_FALSE(m->tryMessageWindow->IsOpen());
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(CreateStageModeManager::createStageData(), "");

  // The entry log went out at creation.
  const auto logs = Sent(kActionLog, 1);
  // The whole form is compared, so an extra field or another order fails too.
  EXPECT_EQ(logs[0].form,
            (Pairs{{"device_id", "dev-1"}, {"action_category", "1"}, {"app_ver", "3"}}));
}

TEST_F(StageEditor, ABudgetAndOnePlateGiveTheStageTextAndTheTryWindow) {
  Open();
  Budget("20");
  EXPECT_EQ(m->restTouchLabel->text(), "20");
  Palette::SelectMode() = 1;
  // Goes through the cell's own click handler, which paints with the mode selected on the line
  // before.
  At(4, 2)->gameObject()->SendMessage("OnClick");
  Step();
  EXPECT_TRUE(m->clearPanelNum->activeSelf());
  EXPECT_EQ(m->clearPanelNumLabel->text(), "X1");
  EXPECT_FALSE(m->clearBlockNum->activeSelf());

  m->ExportStage();
  EXPECT_FALSE(m->errorWindow->IsOpen());
  EXPECT_TRUE(m->tryMessageWindow->IsOpen());
  EXPECT_EQ(m->StageText(), kGoldenText);
  EXPECT_EQ(Stored(), kGoldenText);
  EXPECT_EQ(CreateStageModeManager::createStageData(), kGoldenText);
  EXPECT_TRUE(StageModeManager::TryFlag);
  const StageData::Table& record = StageData::TryStageData;
  // Seven single values, three and six more, and the board joined into one piece make 17; the
  // empty piece is the 18th.
  ASSERT_EQ(record.size(), 18u);  // the empty piece after the final comma
  EXPECT_EQ(record[size_t(Offset::TouchTotal)], "20");
  EXPECT_EQ(record[size_t(Offset::Star1)], "1000");
  EXPECT_EQ(record[size_t(Offset::Star2)], "2000");
  EXPECT_EQ(Board().substr(9 * 4 + 2, 1), "1");
  // Index 38 is row 4, column 2. The wall code g is left out of the search set, so the top wall
  // row is passed over and the plate must be the first painted cell.
  EXPECT_EQ(Board().find_first_of("123456789abcdefhxyz"), size_t(9 * 4 + 2));
}

TEST_F(StageEditor, TheChecksOfATry) {
  using Cells = std::vector<std::pair<std::pair<int, int>, int>>;  // (row, column), mode
  // An ingredient passes when some cell below it in its column, down to row 9, is not a wall. From
  // row 6 with walls in 7 and 8 it still has row 9; with a wall there too it is stuck. The wall in
  // row 10 never counts as a way out.
  constexpr int A = CreateBlock::kIngredientMode, G = CreateBlock::kWallMode;
  const struct {
    const char* name;
    Cells cells;
    const char* error;  // nullptr: the try window opens
  } cases[] = {
      {"no goal cell", {{{5, 5}, G}, {{3, 3}, 3}}, "632"},
      {"a seed is a goal", {{{5, 5}, CreateBlock::kSeedMode}}, nullptr},
      {"an ingredient in row 9", {{{9, 4}, A}}, "633"},
      {"a plain cell below it", {{{8, 4}, A}}, nullptr},
      {"a wall below it in row 9", {{{8, 4}, A}, {{9, 4}, G}}, "633"},
      {"walls, then a cell", {{{6, 0}, A}, {{7, 0}, G}, {{8, 0}, G}}, nullptr},
      {"walls to the bottom", {{{6, 8}, A}, {{7, 8}, G}, {{8, 8}, G}, {{9, 8}, G}}, "633"},
      {"a plate beside a stuck ingredient", {{{2, 2}, 1}, {{9, 0}, A}}, "633"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Budget("5");
    for (const auto& [at, mode] : c.cells) Put(at.first, at.second, mode);
    m->ExportStage();
    if (c.error) {
      EXPECT_TRUE(ErrorShown(c.error));
      EXPECT_FALSE(m->tryMessageWindow->IsOpen());
      // A failed try must leave the preference untouched, which shows only because each round
      // starts with the key deleted.
      EXPECT_EQ(Stored(), "");
    } else {
      EXPECT_FALSE(m->errorWindow->IsOpen());
      EXPECT_TRUE(m->tryMessageWindow->IsOpen());
      EXPECT_EQ(Stored(), m->StageText());
    }
    // Open without an argument would otherwise load the stage that the previous case stored.
    platform::PlayerPrefs::DeleteKey("read_create_stage_key");
    engine::Destroy(scene.root->gameObject());
    // Lets the destruction take effect before the next case builds its own scene.
    Step();
  }
}

TEST_F(StageEditor, ABudgetEntryThatIsNoWholeNumberIsNotTaken) {
  Open();
  Budget("12");
  const struct {
    const char* typed;
    bool taken;
    const char* budget;
  } cases[] = {
      {"", false, "12"},
      {"99999999999", false, "12"},
      {"3x", true, "3"},
      {"007", true, "7"},
  };
  // The cases share one scene, so the budget carries over: 12 survives the empty entry and the one
  // too large for a 32-bit int, then becomes 3 and then 7.
  for (const auto& c : cases) {
    m->RestTouchWindowOpen();
    Step();
    EXPECT_EQ(m->inputRestTouchLabel->value(), m->restTouchLabel->text());
    m->inputRestTouchLabel->set_value(c.typed);  // the field keeps digits only
    m->RestTouchWindowClose();
    Step();
    EXPECT_EQ(m->restTouchLabel->text(), c.budget) << c.typed;
    EXPECT_EQ(m->inputRestTouchWindow->IsOpen(), !c.taken) << c.typed;
    // An entry that is not taken leaves the window open, so it is closed by hand before the next
    // round.
    if (!c.taken) m->inputRestTouchWindow->Close();
    // Whatever was taken, the stage text holds a number the check lets in.
    EXPECT_TRUE(CheckStageText(m->StageText())) << c.typed;
    StepSeconds(0.5f);
  }
}

TEST_F(StageEditor, ClearEmptiesTheGridAndItsCounters) {
  Open();
  int row = 1;
  // One cell per row from row 1 to 6, all in column 3. Modes 1, 2 and 4 count as plates, the two
  // of mode 23 as blocks and mode 19 as the flower.
  for (int mode : {1, 2, 4, 19, 23, 23}) Put(row++, 3, mode);
  EXPECT_EQ(CreateBlock::clearPanelNum(), 3);
  EXPECT_EQ(CreateBlock::clearBlockNum(), 2);
  EXPECT_EQ(CreateBlock::clearFlowerNum(), 1);
  scene.grid->gameObject()->SendMessage("Clear");
  for (int i = 1; i <= 9; ++i)
    for (int j = 0; j < 9; ++j) EXPECT_EQ(At(i, j)->blockmode, 0);
  EXPECT_EQ(
      CreateBlock::clearPanelNum() + CreateBlock::clearBlockNum() + CreateBlock::clearFlowerNum(),
      0);
}

TEST_F(StageEditor, TheStoredStageReopensOnlyWhenItPassesTheCheck) {
  std::string stored = kGoldenText;
  // The 11 characters replaced are nine cells and two quotes. The new row also has nine cells, but
  // its first character takes several bytes in UTF-8, so the row only fits if cells are counted by
  // character.
  stored.replace(stored.find("\"001000000\""), 11, "\"種a$g07e!y\"");
  std::string crlf;
  // The same text with Windows line ends has to load the same way.
  for (char ch : stored) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  for (const std::string& text : {stored, crlf}) {
    Open(text);
    EXPECT_EQ(m->restTouchLabel->text(), "20");
    // The mode expected for each character of the replaced row, from left to right.
    const int expected[] = {19, 23, 22, 12, 0, 7, 10, 20, 15};
    for (int j = 0; j < 9; ++j) EXPECT_EQ(At(4, j)->blockmode, expected[j]) << j;
    EXPECT_EQ(CreateBlock::clearPanelNum(), 2);
    EXPECT_EQ(CreateBlock::clearBlockNum(), 1);
    EXPECT_EQ(CreateBlock::clearFlowerNum(), 1);
    engine::Destroy(scene.root->gameObject());
    Step();
  }

  // A board one cell short would leave the grid reading past it.
  std::string shortBoard = kGoldenText;
  shortBoard.replace(shortBoard.find("\"001000000\""), 11, "\"00100000\"");
  // Puts the default record back, so nothing from the two loads above is left in it.
  StageData::TryStageData = StageData::DefaultRecord();
  Open(shortBoard);
  EXPECT_TRUE(Logged("the stored stage is not loaded"));
  // 11 rows of 9 make 99 cells, and the shortened row leaves 98.
  EXPECT_TRUE(Logged("98 cells"));
  EXPECT_EQ(m->restTouchLabel->text(), "0");
  EXPECT_EQ(At(4, 2)->blockmode, 0);
  EXPECT_EQ(CreateBlock::clearPanelNum(), 0);
}

TEST_F(StageEditor, SavingKeepsTheStageAndLeavingWithoutSavingDoesNot) {
  engine::Scenes::Register("StageSelect000", [] {});
  Open();
  Budget("9");
  Put(3, 3, 2);
  // Set to true first, so that the check below proves StageBack clears it.
  StageSelectManager::ReadyWindowStartOpen() = true;
  m->StageBack();
  Step(2);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "StageSelect000");
  EXPECT_FALSE(StageSelectManager::ReadyWindowStartOpen());
  EXPECT_EQ(Stored(), "");

  Open();
  Budget("9");
  Put(3, 3, 2);
  // An ingredient in row 9 would stop a try with "633"; here it must be stored all the same.
  Put(9, 3, 23);  // End stores without the checks
  m->End();
  Step(2);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "StageSelect000");
  EXPECT_EQ(Stored(), CreateStageModeManager::createStageData());
  EXPECT_NE(Stored().find("\"000200000\""), std::string::npos);
  EXPECT_EQ(StageData::TryStageData[size_t(Offset::TouchTotal)], "9");
  // Row 9, column 3 is index 84, and "a" is the code the ingredient is written with.
  EXPECT_EQ(Board().substr(9 * 9 + 3, 1), "a");
}

TEST_F(StageEditor, MenuStopsAndResumesTheEditor) {
  Open();
  engine::GameObject* menu = engine::GameObject::Find("MenuButton");
  ASSERT_NE(menu, nullptr);
  menu->SendMessage("OnClick");
  EXPECT_EQ(CreateStageModeManager::gameMode(), CreateStageModeManager::GameMode::Stop);
  // Gives the menu time to open before a button inside it is clicked.
  StepSeconds(0.5f);
  engine::GameObject::Find("CloseMenuButton")->SendMessage("OnClick");
  EXPECT_EQ(CreateStageModeManager::gameMode(), CreateStageModeManager::GameMode::Game);
}

TEST_F(StageEditor, TappingTheScreenPaintsWithTheSelectedPaletteMode) {
  Open();
  auto tap = [&](engine::GameObject* go) {
    // The tap is aimed at the object's place on the screen, so the colliders and the touch
    // handling are tested along with the painting.
    const engine::Vector3 p = scene.root->camera()->WorldToScreenPoint(go->transform().position());
    engine::InputDevice::TouchDown(0, {p.x, p.y});
    // Press and release fall in separate frames, each followed by a step so that the input is
    // processed.
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  };
  tap(scene.palette[2]->gameObject());
  EXPECT_EQ(Palette::SelectMode(), 2);
  tap(At(5, 5)->gameObject());
  EXPECT_EQ(At(5, 5)->blockmode, 2);
  tap(scene.palette[4]->gameObject());
  tap(At(5, 5)->gameObject());
  EXPECT_EQ(At(5, 5)->blockmode, 4);
  EXPECT_EQ(CreateBlock::clearPanelNum(), 1);  // a double plate to one: still one plate cell
  EXPECT_EQ(m->clearPanelNumLabel->text(), "X1");
}

TEST_F(StageEditor, ATryPlaysTheStageAndItsEndComesBackToTheEditor) {
  // Loading a scene destroys the objects of the old one, so the player record, the server access
  // and the JsonManager are kept alive across the changes.
  engine::DontDestroyOnLoad(owner->gameObject());
  engine::DontDestroyOnLoad(access->gameObject());
  engine::DontDestroyOnLoad(engine::GameObject::Find("JsonManager"));
  RegisterCreateStageScene();
  RegisterReadyWindow();
  RegisterStageScenes();
  engine::Scenes::LoadScene(kCreateStageSceneName);
  Step();
  // The registered builder drops its struct, so the manager has to be found in the loaded scene.
  m = engine::FindObjectOfType<CreateStageModeManager>();
  ASSERT_NE(m, nullptr);
  m->restTouchValue = 20;
  m->blockManager->Cell(4, 2)->ChangeBubbleColor(1);
  m->ExportStage();
  StepSeconds(0.5f);
  engine::GameObject::Find("YesButton")->SendMessage("OnClick");
  Step(2);
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
  // The count covers both scenes: the first entry comes from opening the editor, the second from
  // the Yes button.
  const auto logs = Sent(kActionLog, 2);
  EXPECT_EQ(Value(logs[0].form, "action_category"), "1");
  EXPECT_EQ(Value(logs[1].form, "action_category"), "2");

  // The trial plays the tried stage: its moves and its plate.
  owner->data.chancePoint = 5;  // a trial starts from the window before a stage
  auto* ready = engine::FindObjectOfType<ReadyWindow>();
  ASSERT_NE(ready, nullptr);
  ready->Play();
  Step();
  auto* c = engine::FindObjectOfType<StageModeManager>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->restTouchValue, 20);
  EXPECT_EQ(c->blockManager->plateTotal, 1);

  // Out of moves: the trial's result leads back to the editor.
  c->resultFlag = true;
  c->blockManager->stopFlag = true;
  c->blockManager->swapEndFlag = true;
  c->ContinueAnimation();
  StepSeconds(4);
  ASSERT_TRUE(c->createResultWindowBackButton);
  EXPECT_EQ(c->createResultWindowBackButton->nextSceneName, kCreateStageSceneName);
  c->createResultWindowBackButton->OnClickExecute();
  Step(2);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), kCreateStageSceneName);
  // The old pointer went with the first editor scene. The new manager has rebuilt budget and grid
  // from the stored text, which is what the last two checks show.
  m = engine::FindObjectOfType<CreateStageModeManager>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->restTouchValue, 20);
  EXPECT_EQ(m->blockManager->Cell(4, 2)->blockmode, 1);
}

}  // namespace
