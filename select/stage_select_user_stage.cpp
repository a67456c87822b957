#include "play/stage_mode_manager.h"
#include "select/stage_select_manager.h"
#include "select/user_stage.h"
#include "stages/stage_data.h"
#include "state/save_data.h"

// A user-made stage on the panel: its owner's name, its best stars from the
// local results and its stage text as the record to play.
int StageSelectManager::OpenUserStage(const UserStage& userStage) {
  StageModeManager::CreateFlag = true;
  StageModeManager::ProducerName = userStage.userName;
  StageModeManager::Psid = std::to_string(userStage.id);
  int stars = 0;
  if (SaveData* owner = SaveData::instance(); owner && owner->oRMAccess)
    if (auto row = owner->oRMAccess->LoadStageCreate(userStage.id)) stars = row->Stage_Data;
  StageData::SetCreateStageData(userStage.data);
  if (stageNumLabel) stageNumLabel->set_text(std::string("CREATE:").append(userStage.userName));
  return stars;
}
