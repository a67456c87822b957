// The special pets a stage can offer: a stage special cat, announced at the
// first move and won by clearing the stage, or a continue cat, announced
// with the continue offer.

#include <algorithm>

#include "engine/core/random.h"
#include "play/stage_mode_manager.h"
#include "shell/localization_custom.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/orm_access_mst.h"
#include "state/save_data.h"

namespace {

constexpr int kStageSpecialCat = -4, kContinueCat = -5;  // Mst_Cat.stage_no of the candidates

// Owned as an adult: a row of the kind whose growth (state04) is 0 or full.
bool OwnsAdult(const SaveData& owner, int kind) {
  return std::any_of(owner.tbl_user_catList.begin(), owner.tbl_user_catList.end(),
                     [kind](const Tbl_User_Item& r) {
                       return r.item_id == kind && (r.state04 == 0 || r.state04 >= 100);
                     });
}

}  // namespace

void StageModeManager::InitSpecialCat() {
  SaveData* owner = SaveData::instance();
  const RecordShell* main = owner ? owner->mainManager : nullptr;
  const bool world = WorldManager::worldMode == WorldManager::Mode::Normal ||
                     WorldManager::worldMode == WorldManager::Mode::Difficult ||
                     StageData::oldMapEventFlag;
  if (!main || !main->catFlag() || !world || CheckEvent() || !owner || !owner->oRMAccessMst ||
      mst_cat)
    return;
  std::vector<SpecialCat> candidates;
  const std::vector<Mst_Cat> all = owner->oRMAccessMst->GetMstCatAll();
  for (int stageNo : {kStageSpecialCat, kContinueCat})
    for (const Mst_Cat& row : all)
      if (row.stage_no == stageNo)
        candidates.push_back({row.id, stageNo == kContinueCat, row.condition_patterns1,
                              row.condition_patterns1_value});
  // One pass in random order: the first kind not owned as an adult.
  std::optional<SpecialCat> chosen;
  while (!candidates.empty()) {
    const size_t k = size_t(engine::Random::Range(0, int(candidates.size())));
    const SpecialCat c = candidates[k];
    candidates.erase(candidates.begin() + std::ptrdiff_t(k));
    if (!OwnsAdult(*owner, c.catNo)) {
      chosen = c;
      break;
    }
  }
  if (!chosen) return;
  const int r = engine::Random::Range(0, 100);
  if (stageNo < chosen->stageNo || r >= chosen->percentage || chosen->catNo <= 0 ||
      chosen->catNo > CatManager::CatMax())
    return;
  if (specialCatIcon) specialCatIcon->ChangeAtlas(chosen->catNo, 0);
  const Mst_Cat row = owner->oRMAccessMst->GetMstCat(chosen->catNo);
  if (chosen->continueCatFlag) {
    continueSpecialCatFlag = true;
    mst_catContinue = row;
  } else {
    specialCatFlag = true;
    mst_cat = row;
  }
  using L = LocalizationCustom;
  if (specialCatTitle) specialCatTitle->set_text(L::Get("409", L::LocalizeType::Normal));
  if (specialCatDes) specialCatDes->set_text(L::Get("410", L::LocalizeType::Normal));
}
