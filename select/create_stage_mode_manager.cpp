/*
 * Runs the stage editor's screen: loads the stored stage into the grid, shows the goal counters
 * and the move budget, and writes the grid back as stage text. On the way in, the text goes from
 * the preferences through a check into the try-play record, from which both the grid and the
 * budget are read. On the way out, StageText builds the text from the cells and Store puts it in
 * all the places that read it. ExportStage stores just a stage that passes its checks, End stores
 * it as it stands, and StageBack leaves without storing.
 */
#include "select/create_stage_mode_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/number_text.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "play/count_text.h"
#include "play/stage_mode_manager.h"
#include "select/stage_select_manager.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "stages/stage_data.h"
#include "stages/stage_text_check.h"

namespace {

// Nine times the code of the wall mode, one for each column.
constexpr const char* kWallRow = "ggggggggg";
constexpr const char* kMapScene = "StageSelect000";

// The budget as a whole number. A float cannot hold every int near 2^31, so
// the top of the range is clamped rather than cast past it.
int WholeNumber(float value) {
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(value, -kMax, kMax));
}

std::string Quoted(const std::string& value) {
  return "\"" + value + "\"";
}

// At zero the counter is hidden and its label keeps the old text, which is not seen until the
// count rises and the text is set again.
void ShowCount(const engine::Ref<engine::GameObject>& counter,
               const engine::Ref<engine::ui::Label>& label, int count) {
  if (counter) counter->SetActive(count > 0);
  if (label && count > 0) label->set_text(CountText("X", count));
}

}  // namespace

// The order of the fields is the format: the reader finds them by position, so none may be left
// out even where it is "0". A budget of 12 becomes the second line, "12" in quotes.
std::string CreateStageModeManager::StageText() const {
  std::string t;
  // One field a line, then the three ingredient goals, then the six colour goals.
  for (const std::string& field :
       {std::string("5"), std::to_string(WholeNumber(restTouchValue)), std::string("0"),
        std::string("1000"), std::string("2000"), std::string("0"), std::string("0")})
    t += Quoted(field) + ",\n";
  t += "\"0\",\"0\",\"0\",\n";
  t += "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\n";
  // This wall row, the nine editable rows and the wall row at the end give 11 rows of 9, or 99
  // codes. The plus signs join the rows and the comma ends the last one.
  t += Quoted(kWallRow) + "+\n";
  const CreateBlockManager* grid = blockManager.get();
  for (int i = CreateBlockManager::kFirstRow; i <= CreateBlockManager::kLastRow; ++i) {
    std::string row;
    for (int j = 0; j < 9; ++j) {
      // Without a grid or a cell the plain code is written, so the row keeps its nine characters
      // and later cells do not shift.
      const CreateBlock* cell = grid ? grid->Cell(i, j) : nullptr;
      const int mode = cell ? cell->blockmode : CreateBlock::kPlainMode;
      row += CreateBlock::Modes()[static_cast<size_t>(mode)].ModeString;
    }
    t += Quoted(row) + "+\n";
  }
  t += Quoted(kWallRow) + ",";
  return t;
}

void CreateStageModeManager::Awake() {
  gameMode() = GameMode::Init;
  SendAction(true);
}

// The order matters: the record is set first, because StartCreate fills the cells from it and the
// budget is then read from the same text. With nothing stored, or a text that fails the check, the
// record stays as it was.
void CreateStageModeManager::Start() {
  const std::string stored = platform::PlayerPrefs::GetString(ReadCreateStageKey);
  if (!stored.empty()) {
    // The grid reads the board by cell; a text that is no whole stage stays out.
    const Outcome<CheckedStageText> checked = CheckStageText(stored);
    if (checked)
      StageData::SetTryStageData(checked->text);
    else
      Debug::LogWarning("CreateStageModeManager: the stored stage is not loaded. " + checked.error);
  }
  if (blockManager) blockManager->StartCreate();
  const std::optional<int> moves =
      StageTextInt(StageData::Field(StageData::TryStageData, 0, StageData::DataOffset::TouchTotal));
  // A budget that cannot be read becomes 0, which ExportStage refuses until a number is entered.
  restTouchValue = static_cast<float>(moves.value_or(0));
}

// The counters are read afresh on each update, so a cell that changes mode need not tell this
// screen.
void CreateStageModeManager::Update() {
  ShowCount(clearPanelNum, clearPanelNumLabel, CreateBlock::clearPanelNum());
  ShowCount(clearBlockNum, clearBlockNumLabel, CreateBlock::clearBlockNum());
  ShowCount(clearFlowerNum, clearFlowerNumLabel, CreateBlock::clearFlowerNum());
  if (restTouchLabel) restTouchLabel->set_text(FloatText(restTouchValue));
}

void CreateStageModeManager::RestTouchWindowOpen() {
  if (inputRestTouchLabel)
    inputRestTouchLabel->set_value(std::to_string(WholeNumber(restTouchValue)));
  if (inputRestTouchWindow) inputRestTouchWindow->Open();
}

void CreateStageModeManager::RestTouchWindowClose() {
  if (!inputRestTouchLabel) return;
  const std::optional<int> entered = StageTextInt(inputRestTouchLabel->value());
  // Text that is no whole number leaves the window open and the old budget in force, so the player
  // can correct it.
  if (!entered) return;
  restTouchValue = static_cast<float>(*entered);
  if (inputRestTouchWindow) inputRestTouchWindow->Close();
}

// The checks run in order and the first to fail shows its own message and ends the export with
// nothing stored. They ask for a positive budget, at least one goal on the grid, and no ingredient
// that is unable to fall.
void CreateStageModeManager::ExportStage() {
  const int plates = CreateBlock::clearPanelNum();
  const int ingredients = CreateBlock::clearBlockNum();
  const int seeds = CreateBlock::clearFlowerNum();
  const std::string text = StageText();
  using LT = LocalizationCustom::LocalizeType;
  if (restTouchValue <= 0) return ShowError(LocalizationCustom::Get("631", LT::Normal));
  if (plates + ingredients + seeds == 0)
    return ShowError(LocalizationCustom::Get("632", LT::Normal));
  if (blockManager && blockManager->CheckClearBlock())
    return ShowError(LocalizationCustom::Get("633", LT::Normal));
  Store(text);
  StageModeManager::TryFlag = true;
  if (tryMessageWindow) tryMessageWindow->Open();
}

void CreateStageModeManager::End() {
  // No checks here, so a half-made stage is kept and comes back the next time the editor starts.
  Store(StageText());
  SceneManager2::Load(kMapScene);
}

void CreateStageModeManager::StageBack() {
  // Cleared before the load, so the map scene finds it already false when it is built.
  StageSelectManager::ReadyWindowStartOpen() = false;
  SceneManager2::Load(kMapScene);
}

void CreateStageModeManager::SendAction(bool createStage) {
  // The list alternates names and values, so entries must be added in pairs.
  JsonManager::Create(URL::InsertUserAction_2(), {"device_id", Global::deviceId, "action_category",
                                                  createStage ? "1" : "2", "app_ver", "3"})
      ->Start();
}

// Keeps three copies in step: the one in memory, the try-play record for a trial game, and the
// preferences under the key that Start reads.
void CreateStageModeManager::Store(const std::string& text) {
  createStageData() = text;
  StageData::SetTryStageData(text);
  platform::PlayerPrefs::SetString(ReadCreateStageKey, text);
  platform::PlayerPrefs::Save();
}

void CreateStageModeManager::ShowError(const std::string& text) {
  if (errorLabel) errorLabel->set_text(text);
  if (errorWindow) errorWindow->Open();
}

// Each reference to a scene object needs a line here; one left out would keep a cloned screen tied
// to the original's object.
void CreateStageModeManager::OnCloned(const engine::CloneMap& map) {
  restTouchLabel = map.Map(restTouchLabel);
  inputRestTouchLabel = map.Map(inputRestTouchLabel);
  inputRestTouchWindow = map.Map(inputRestTouchWindow);
  clearPanelNum = map.Map(clearPanelNum);
  clearBlockNum = map.Map(clearBlockNum);
  clearFlowerNum = map.Map(clearFlowerNum);
  clearPanelNumLabel = map.Map(clearPanelNumLabel);
  clearBlockNumLabel = map.Map(clearBlockNumLabel);
  clearFlowerNumLabel = map.Map(clearFlowerNumLabel);
  blockManager = map.Map(blockManager);
  errorLabel = map.Map(errorLabel);
  errorWindow = map.Map(errorWindow);
  tryMessageWindow = map.Map(tryMessageWindow);
}

// Buttons and messages find these methods by their text, so a renamed method needs its string kept
// in line with whatever calls it.
const engine::MethodTable* CreateStageModeManager::GetMethods() const {
  using M = CreateStageModeManager;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ExportStage", &M::ExportStage), engine::Method("End", &M::End),
       engine::Method("StageBack", &M::StageBack),
       engine::Method("RestTouchWindowOpen", &M::RestTouchWindowOpen),
       engine::Method("RestTouchWindowClose", &M::RestTouchWindowClose),
       engine::Method("SendActionTestStage", &M::SendActionTestStage),
       engine::Method("RestTouchDecrement", &M::RestTouchDecrement),
       engine::Method("Stop", &M::Stop), engine::Method("CloseMenu", &M::CloseMenu)});
  return &table;
}
