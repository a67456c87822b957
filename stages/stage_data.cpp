/*
 * Answers every question about a stage's settings from flat tables of texts, 17 to a stage. Get
 * chooses the source (user-made record, try-play record or normal table) and Field does the index
 * arithmetic and falls back to the default record. The setters keep the play flags in step with
 * the world mode, and the text parsers fill the single records. All state is static, is filled
 * once at program start and is put back by ResetState.
 */
#include "stages/stage_data.h"

#include "engine/core/engine.h"
#include "framework/debug.h"
#include "framework/text_split.h"
#include "stages/stage_data_extra.h"
#include "stages/tutorial_layouts.h"
#include "stages/world_manager.h"

namespace {
constexpr std::string_view kDefaultBoard =
    "ggggggggg000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "ggggggggg";
constexpr int kDefaultTime = 60;
}  // namespace

int StageData::stageNumber = -1;
int StageData::worldNumber = -1;
bool StageData::endlessEventFlag = false;
bool StageData::oldMapEventFlag = false;
bool StageData::NotUpdateFlag = false;
bool StageData::OldMapFlag = false;
std::vector<std::vector<std::string>> StageData::line;
StageData::Table StageData::endlessEventStageData;
StageData::Table StageData::CreateEventStageData;
StageData::Table StageData::TryStageData;
std::vector<StageData::TutorialStageData> StageData::tutorialStageData;
std::function<bool()> StageData::createFlag;
std::function<bool()> StageData::tryFlag;
std::function<void(int, int)> StageData::setEventStageSize;

namespace {
// Must stay below the definitions above: statics in one file are initialised in order, and this
// first ResetState writes to them.
[[maybe_unused]] const bool kInit =
    (StageData::ResetState(), engine::Engine::OnReset(&StageData::ResetState), true);
}  // namespace

void StageData::ResetState() {
  stageNumber = -1;
  worldNumber = -1;
  endlessEventFlag = false;
  oldMapEventFlag = false;
  NotUpdateFlag = false;
  OldMapFlag = false;
  line = {{"240,1,2,4"}, {"320,5,7,8"}};
  endlessEventStageData = DefaultRecord();
  CreateEventStageData = DefaultRecord();
  TryStageData = DefaultRecord();
  tutorialStageData = TutorialLayouts();
  // The stage controller's readers go with the screen that registered them.
  createFlag = nullptr;
  tryFlag = nullptr;
}

StageData::Table StageData::DefaultRecord() {
  // Built in order rather than patched in place: GCC 12 misreads the latter.
  Table record;
  record.reserve(kTotal);
  for (int k = 0; k < kTotal; ++k) {
    // Five colours, 60 seconds and the walled board; the moves stay \"0\", which makes the default
    // a timed stage.
    if (k == static_cast<int>(DataOffset::BlockColorTotal))
      record.emplace_back("5");
    else if (k == static_cast<int>(DataOffset::TimeTotal))
      record.push_back(std::to_string(kDefaultTime));
    else if (k == static_cast<int>(DataOffset::Blocks))
      record.emplace_back(kDefaultBoard);
    else
      record.emplace_back("0");
  }
  return record;
}

std::string StageData::Field(const Table& table, int stageIndex, DataOffset offset) {
  const int k = static_cast<int>(offset);
  // An offset outside the record, DataOffset::Total included, gives an empty text.
  if (k < 0 || k >= kTotal) return {};
  if (stageIndex < 0 || stageIndex >= StageCount(table)) return DefaultRecord()[k];
  // Stage index 1 with TimeTotal reads text 1 * 17 + 5 = 22.
  return table[static_cast<size_t>(stageIndex * kTotal + k)];
}

std::string StageData::Get(int stage, DataOffset offset) {
  // The user-made record wins when both flags are set. Either single record is read at index 0, so
  // the stage number is ignored.
  if (createFlag && createFlag()) return Field(CreateEventStageData, 0, offset);
  if (tryFlag && tryFlag()) return Field(TryStageData, 0, offset);
  return Field(data(), stage, offset);
}

const StageData::Table& StageData::data() {
  return StageDataExtra::stageData();
}

int StageData::stageTotal() {
  return StageCount(data());
}

void StageData::set_EndlessEventFlag(bool on) {
  endlessEventFlag = on;
  NotUpdateFlag = on;
  // In the Difficult world the flag stays true even when the event is switched off.
  if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
  if (on) WorldManager::SetStageNumber(1);
}

void StageData::set_OldMapEventFlag(bool on) {
  oldMapEventFlag = on;
  NotUpdateFlag = on;
  OldMapFlag = on;
  if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
}

void StageData::SetEventStageData(int eventBlockColorTotal, int eventStageTime,
                                  int eventStageHeight, int eventStageWidth) {
  Table& r = endlessEventStageData;
  // Rebuilds the record only when it is too short; otherwise the fields not written below keep
  // their earlier values.
  if (static_cast<int>(r.size()) < kTotal) r = DefaultRecord();
  r[static_cast<int>(DataOffset::BlockColorTotal)] = std::to_string(eventBlockColorTotal);
  r[static_cast<int>(DataOffset::TimeTotal)] = std::to_string(eventStageTime);
  // A height of 7 and a width of 8 give 56 zeros. The test for non-positive sizes comes first
  // because a negative product cast to size_t would ask for an enormous string.
  r[static_cast<int>(DataOffset::Blocks)] =
      eventStageHeight <= 0 || eventStageWidth <= 0
          ? std::string()
          : std::string(static_cast<size_t>(eventStageHeight * eventStageWidth), '0');
  if (setEventStageSize) setEventStageSize(eventStageHeight, eventStageWidth);
}

std::vector<std::string> StageData::ParseStageText(std::string_view str) {
  std::string s;
  s.reserve(str.size());
  for (size_t i = 0; i < str.size(); ++i) {
    // A plus sign right before a newline joins two quoted pieces, so \"ggg\"+ and \"000\" on the
    // next line become ggg000. Any other plus sign is kept as text.
    if (str[i] == '+' && i + 1 < str.size() && str[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (str[i] == '\n' || str[i] == '"') continue;
    s += str[i];
  }
  return SplitFields(s);
}

std::vector<std::string> StageData::SplitFields(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::string_view piece : SplitPieces(text, ",")) pieces.emplace_back(piece);
  return pieces;
}

StageData::Table StageData::RecordFromStageText(std::string_view str) {
  Table pieces = ParseStageText(str);
  // Longer texts are kept whole: a closing comma gives 18 pieces, and Field reads just the first
  // 17.
  if (static_cast<int>(pieces.size()) >= kTotal) return pieces;
  Debug::LogWarning("Stage text has " + std::to_string(pieces.size()) +
                    " fields; the default stage is used");
  return DefaultRecord();
}

void StageData::SetCreateStageData(std::string_view str) {
  CreateEventStageData = RecordFromStageText(str);
}

void StageData::SetTryStageData(std::string_view str) {
  TryStageData = RecordFromStageText(str);
}

int StageData::InitTutorialStageData(int stageNo) {
  // Tutorial layouts apply only in the Normal world and while NotUpdateFlag is off. The result is
  // a position in tutorialStageData, not a stage number.
  if (WorldManager::worldMode != WorldManager::Mode::Normal || NotUpdateFlag) return -1;
  for (size_t i = 0; i < tutorialStageData.size(); ++i) {
    if (tutorialStageData[i].stageNo == stageNo) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::vector<int>> StageData::GetTutorialStageData(int index) {
  // Nothing comes back both for a bad index and for a layout without a queue. Otherwise the caller
  // gets a copy and can change it freely.
  if (index < 0 || index >= static_cast<int>(tutorialStageData.size())) return std::nullopt;
  return tutorialStageData[static_cast<size_t>(index)].NextColor;
}
