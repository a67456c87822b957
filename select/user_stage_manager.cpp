/*
 * Fetches the posted stages and turns the reply into rows copied from a template. LoadUserStage
 * clears the old rows and starts a request whose handlers lead back to the success or failure
 * method. On success each entry's text is checked before a row is made, filled and initialised.
 */
#include "select/user_stage_manager.h"

#include "engine/core/game_object.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/url.h"
#include "stages/stage_text_check.h"

void UserStageManager::LoadUserStage() {
  for (const engine::Ref<UserStage>& row : stageList)
    if (row) engine::Destroy(row->gameObject());
  stageList.clear();
  // The reply may arrive after the manager is destroyed, so the handlers hold a Ref and test it
  // before the call.
  engine::Ref<UserStageManager> self = this;
  auto op = JsonManager::Create(
      URL::LosdPostingStageList(),
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataSuccess(op);
      },
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataFailure(op);
      },
      nullptr, {"device_id", Global::deviceId});
  op->Start();
}

void UserStageManager::LoadWebDataSuccess(JsonOperation& op) {
  std::shared_ptr<StageDataList> list = op.GetJson<StageDataList>();
  if (!list || !stageBase) return;
  engine::GameObject* base = stageBase->gameObject();
  base->SetActive(true);
  const engine::Vector3 at = base->transform().localPosition();
  // Counts rows made, not entries read, so a skipped stage leaves no gap.
  int made = 0;
  for (const StageData& entry : list->stageList) {
    // Outside text: a preview of a short board would read past its end.
    Outcome<CheckedStageText> checked = CheckStageText(entry.stage_data);
    if (!checked) {
      Debug::LogWarning("user stage " + std::to_string(entry.id) + " skipped: " + checked.error);
      continue;
    }
    UserStage* row = engine::Instantiate(stageBase.get(), base->transform().parent());
    row->transform().set_localScale(base->transform().localScale());
    // Rows 0 and 1 share a line at x and -x; row 2 starts the next line, one OffsetY lower.
    row->transform().set_localPosition(
        {made % 2 == 0 ? at.x : -at.x, at.y - OffsetY * float(made / 2), at.z});
    // The fields must be set before Init, which reads the text and the name.
    row->data = checked->text;
    row->userName = entry.user_name;
    row->id = entry.id;
    row->Init();
    stageList.emplace_back(row);
    ++made;
  }
  base->SetActive(false);
}

void UserStageManager::LoadWebDataFailure(JsonOperation&) {}
