#include "select/stage_select_manager.h"

#include "select/stage_icon.h"

// The screen's steps come with the map screen's work; until then a panel
// opening only takes the stage.
void StageSelectManager::Awake() {
  ReadyActive() = false;
}
void StageSelectManager::Start() {}
void StageSelectManager::Update() {}

void StageSelectManager::OpenReadyWindow(StageIcon* icon, UserStage*) {
  if (icon) icon->SetStageData();
}
void StageSelectManager::UseItem(const std::string&) {}
void StageSelectManager::checkItemLock(StageItem*, int, int, Type) {}
bool StageSelectManager::MovePlusCheck(const StageItem*) const {
  return false;
}
std::string StageSelectManager::ItemHelpLabel() {
  return {};
}
void StageSelectManager::Play() {}
void StageSelectManager::PlayEndlessEvent() {}
void StageSelectManager::PlayStage() {}
void StageSelectManager::SetNextStageReadyWindow() {}
void StageSelectManager::SetScoreSuccess(bool) {}
void StageSelectManager::SetNextWorld() {}
void StageSelectManager::SetPrevWorld() {}
void StageSelectManager::SetDifficultWorld() {}
void StageSelectManager::SetSundayWorld() {}
void StageSelectManager::SetMondayWorld() {}
void StageSelectManager::SetTuesdayWorld() {}
void StageSelectManager::SetWednesdayWorld() {}
void StageSelectManager::SetThursdayWorld() {}
void StageSelectManager::SetFridayWorld() {}
void StageSelectManager::SetEvent1World() {}
void StageSelectManager::SetEventMap() {}
void StageSelectManager::SetNormalMap() {}
void StageSelectManager::SetCameraTargetIcon(const std::string&) {}
void StageSelectManager::OpenLifePointBuyWindow() {}
void StageSelectManager::ClosePlayerStage() {}

const engine::MethodTable* StageSelectManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("SetNextStageReadyWindow", &StageSelectManager::SetNextStageReadyWindow),
       engine::Method("PlayStage", &StageSelectManager::PlayStage)});
  return &table;
}
