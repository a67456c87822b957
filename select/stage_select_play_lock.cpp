#include "select/stage_select_manager.h"

// The play lock comes with the progression work; until then no gate closes.
const int* StageSelectManager::unlockstrokeNum() {
  static const int table[kUnlockStrokeCount] = {};
  return table;
}
void StageSelectManager::InitPlayLock() {}
void StageSelectManager::UpdatePlayLock() {}
void StageSelectManager::CheckPlayLock(int, bool) {}
void StageSelectManager::StageUnlockTimeButton() {}
void StageSelectManager::StageUnlockStarButton() {}
void StageSelectManager::StageUnlockStrokeButton() {}
void StageSelectManager::StageUnlockDiamondButton() {}
