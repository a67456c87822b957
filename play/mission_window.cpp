/*
 * Builds the goal summary from the board's and the stage's current goals, opens it unless the
 * stage is an endless event or the first play of a lesson, and closes it by a timer. Update
 * advances the timer in whole frames and QuietFrame in skipped ones, while FramesUntilDue
 * announces the close so that it happens in a whole frame.
 */
#include "play/mission_window.h"

#include <algorithm>
#include <numeric>

#include "engine/core/time.h"
#include "play/stage_mode_manager.h"
#include "play/time_gauge.h"
#include "shell/localization_custom.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

// A stage counts as played once the star list has as many entries as its number: stage 10 is a
// first play with 9 entries, not with 10. A missing record counts as no entries.
bool FirstPlayOfLesson(int stage) {
  auto in = [stage](const std::vector<int>& list) {
    return std::find(list.begin(), list.end(), stage) != list.end();
  };
  const SaveData::Data* record = BlockManager::PlayerData();
  const int normal = record ? int(record->stageStars.size()) : 0;
  SaveData* owner = SaveData::instance();
  const int difficult = owner ? int(owner->stageStarsData.difficult.size()) : 0;
  return (in(MissionWindow::TutorialStageList) && normal < stage) ||
         (in(MissionWindow::TutorialDifficultStageList) && difficult < stage);
}

}  // namespace

std::string MissionWindow::BuildText() const {
  const BlockManager* board = blockManager.get();
  const StageModeManager* stage = stageModeManager.get();
  std::string text;
  auto add = [&text](const char* key, const std::string& prefix = "") {
    if (!text.empty()) text += "\n";
    text += prefix + LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  };
  if (board) {
    if (board->plateTotal > 0) add("366");
    if (board->clearBlockExist > 0) add("367");
    if (board->enemyTotal > 0) add("368");
    if (board->flowerNeed > 0) add(stage && stage->ColorFlower ? "670" : "369");
    if (board->ribbonTotal > 0) add("370");
    if (board->loopPlateTotal > 0) add("371");
    if (board->cloverNeed > 0) add("667");
  }
  if (stage) {
    const auto& totals = stage->colorRestTotals;
    if (std::accumulate(totals.begin(), totals.end(), 0) > 0) add("372");
    if (stage->scoreStar1 > 0) add("373");
    if (stage->timeGauge && stage->timeGauge->maxTime > 0) add("374", "[FF0000]");
  }
  return text;
}

void MissionWindow::Open() {
  if (StageData::endlessEventFlag) return;
  if (FirstPlayOfLesson(WorldManager::GetStageNumber())) return;
  const std::string text = BuildText();
  // A stage without goals gives an empty text and opens no window.
  if (text.empty() || !window) return;
  window->text(text);
  window->Open();
}

void MissionWindow::Awake() {
  engine::due::Add(this, life());
}

int MissionWindow::FramesUntilDue() const {
  if (!isActiveAndEnabled() || !window || !window->IsOpen()) return kNever;
  const float step = engine::Time::deltaTime;
  // The time is already up, so the very next Update closes the window.
  if (timer >= closeTime) return 1;
  // With no time passing, the sum below would never reach closeTime.
  if (step <= 0) return kNever;
  // Adds up a copy step by step, as Update does, so both round alike and agree on the frame.
  float t = timer;
  return engine::FramesUntil(600, [&] { return (t += step) >= closeTime; });
}

// The timer runs from the start, open or not, so a later open keeps its time.
void MissionWindow::QuietFrame() {
  if (isActiveAndEnabled()) timer += engine::Time::deltaTime;
}

void MissionWindow::Update() {
  timer += engine::Time::deltaTime;
  if (window && window->IsOpen() && timer >= closeTime) window->Close();
}
