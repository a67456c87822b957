#include "select/stage_select_manager.h"

#include "select/stage_icon.h"

void StageSelectManager::OpenReadyWindow(StageIcon* icon) {
  readyWindowStageIcon = icon;
}
