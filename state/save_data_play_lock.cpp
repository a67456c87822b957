// Stage progress on the record owner: the play-lock blocks and their
// opening, the continue bonus, stamina, stage coins, the star texts of the
// status upload and the level from stars; the pet-got log.
#include <cmath>
#include <string>

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "state/save_data.h"

namespace {

// Without an owner the stage falls back to playLockStageStart, so the block queries below answer
// for the first block.
int LivePlayLockStage() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->data.playLockStage : SaveData::playLockStageStart;
}

// The numbers are joined without a separator: {3, 0, 2} becomes "302". A character's position
// matches its stage only while the values are single digits.
std::string JoinStars(const std::vector<int>& stars) {
  std::string text;
  for (int star : stars) text += std::to_string(star);
  return text;
}

}  // namespace

int SaveData::GetCatCapacity() {
  SaveData* owner = instance();
  if (!owner) return 0;
  const Data& d = owner->data;
  return d.catCapacityCurrent + d.catCapacityBuy + d.catCapacityMission;
}

void SaveData::UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                                 ORMAccess::UseFlagType useFlagType) {
  UpdateItemUseFlag(catgoryType, catNo, identityNo, useFlagType, ORMAccess::State05Type::NotUse);
}

void SaveData::UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                                 ORMAccess::UseFlagType useFlagType,
                                 ORMAccess::State05Type state05) {
  SaveData* live = instance();
  if (!live || !live->oRMAccess) return;
  // A cat row is written without state05, and LoadUserCat runs after the write. Other categories
  // pass state05 on and reload nothing.
  if (catgoryType == ORMAccess::CategoryType::Cat) {
    live->oRMAccess->UpdateDataItem(catgoryType, catNo, identityNo, useFlagType);
    LoadUserCat();
  } else {
    live->oRMAccess->UpdateDataItem(catgoryType, catNo, identityNo, useFlagType, state05);
  }
}

// ---- pet-got log

void SaveData::SendGetCatData(int catNo, int identityNo, int scale,
                              ORMAccess::CategoryType category) {
  // Both callbacks reach the owner through this Ref and do nothing if it gives null when the reply
  // arrives.
  engine::Ref<SaveData> self = this;
  auto success = [self](JsonOperation& op) {
    if (SaveData* owner = self.get()) owner->SendGetCatDataSuccess(op);
  };
  auto failure = [self](JsonOperation& op) {
    if (SaveData* owner = self.get()) owner->SendGetCatDataFairule(op);
  };
  auto op = JsonManager::Create(
      URL::InsertUserAction2(), success, failure, nullptr,
      {"device_id", Global::deviceId, "action_state01", std::to_string(int(category)),
       "action_state02", std::to_string(catNo), "action_state03", std::to_string(identityNo),
       "user_state01", std::to_string(scale), "action_category", "6", "app_ver", "3"});
  op->Start();
}

bool SaveData::SendGetCatData(int catNo, int identityNo, int scale,
                              ORMAccess::CategoryType category, std::function<void(int)> action) {
  // One action is held at a time: while the slot is full, nothing is sent and the caller gets
  // false. A success reply leaves the slot full; a failure reply or FinallyCat empties it.
  if (successAction) return false;
  successAction = std::move(action);
  SendGetCatData(catNo, identityNo, scale, category);
  return true;
}

void SaveData::SendGetCatDataSuccess(JsonOperation& op) {
  // The reply is read and not used; the held action stays as it is.
  op.GetJson<CatGetData>();
}

void SaveData::SendGetCatDataFairule(JsonOperation&) {
  successAction = nullptr;
}

void SaveData::FinallyCat(int) {
  successAction = nullptr;
}

// ---- play lock

void SaveData::AddPlayLockStage(PlayUnlockType playUnlockType) {
  const int before = data.playLockStage;
  // The first opening jumps from playLockStageStart to playLockStageSecond; later ones add
  // playLockStageSpan. The old value stays in before, because the request below reports it.
  data.playLockStage =
      before == playLockStageStart ? playLockStageSecond : before + playLockStageSpan;
  if (SaveData* live = instance()) {
    live->playLockFlag = false;
    live->data.playLockTimer = InitLockTime;
    live->playUnlockFlag = true;
  }
  const bool stroke = playUnlockType == PlayUnlockType::Stroke;
  // Counted before the request is built, so action_state03 includes this opening; other unlock
  // types send 0.
  if (stroke) ++data.unlockStroke;
  JsonManager::Create(
      URL::InsertUserAction(), nullptr, nullptr, nullptr,
      {"device_id", Global::deviceId, "action_category", "9", "action_state01",
       std::to_string(before), "action_state02", std::to_string(int(playUnlockType)),
       "action_state03", stroke ? std::to_string(data.unlockStroke) : std::string("0"), "app_ver",
       "3"})
      ->Start();
  Save();
}

// The lock is the first stage still closed, so the current block ends at lock - 1. It begins at 1,
// then at playLockStageStart, and after that at lock - playLockStageSpan.
int SaveData::CheckPlayLockStageMinNum() {
  const int lock = LivePlayLockStage();
  if (lock <= playLockStageStart) return 1;
  if (lock <= playLockStageSecond) return playLockStageStart;
  return lock - playLockStageSpan;
}

// Gives the number of stages in the block, not its last stage number. The three cases must match
// those of CheckPlayLockStageMinNum, since CalcPlayLockStageStarNum combines the two.
int SaveData::CheckPlayLockStageMaxNum() {
  const int lock = LivePlayLockStage();
  if (lock <= playLockStageStart) return playLockStageStart - 1;
  if (lock <= playLockStageSecond) return playLockStageSecond - playLockStageStart;
  return playLockStageSpan;
}

int SaveData::CalcPlayLockStageStarNum() const {
  const int first = CheckPlayLockStageMinNum();
  const int count = CheckPlayLockStageMaxNum();
  int stars = 0;
  // Stage numbers start at 1 and list indexes at 0: a first of 21 with a count of 10 reads indexes
  // 20 to 29. Stages beyond the list add no stars.
  for (int i = first - 1; i <= first + count - 2; ++i)
    if (i >= 0 && i < int(data.stageStars.size())) stars += data.stageStars[size_t(i)];
  return stars;
}

int SaveData::CalcNeedPlayLockStageStarNum() {
  // In single precision, as the stage screens show it: 34 stages need 81.
  const float need = static_cast<float>(CheckPlayLockStageMaxNum()) * playLockStageUnlockStar;
  return static_cast<int>(need);
}

// ---- continues and stamina

int SaveData::GetPlusContinue(bool oldStage) const {
  return oldStage ? data.plusContinueOldStage : data.plusContinue;
}

void SaveData::SetPlusContinue(bool oldStage, int num) {
  int& counter = oldStage ? data.plusContinueOldStage : data.plusContinue;
  // A negative num is stored as 0, and one above PlusContinueMax as that limit.
  counter = std::clamp(num, 0, PlusContinueMax);
}

int SaveData::StaminaTime() {
  SaveData* owner = instance();
  return owner ? owner->data.staminaTime : DefaultStaminaTime;
}

int SaveData::TrainingStamina() const {
  const int per = StaminaTime();
  if (per == 0) return 0;
  // A timer of 650 with 300 per point gives 2.17, cut to 2. An infinite or NaN result gives 0,
  // since casting it to int is undefined.
  const float stamina = data.trainingStaminaTimer / static_cast<float>(per);
  if (!std::isfinite(stamina)) return 0;
  return static_cast<int>(stamina);
}

// ---- stage coins

std::optional<Mst_Stage_Coin> SaveData::GetStageCoin(int stageNo) const {
  if (stageCoinList.empty()) return std::nullopt;
  // Row 0 belongs to stage 1. A number outside the list, 0 and negatives included, takes the last
  // row.
  if (stageNo >= 1 && stageNo <= int(stageCoinList.size()))
    return stageCoinList[size_t(stageNo - 1)];
  return stageCoinList.back();
}

int SaveData::GetStageCoinNum(const std::optional<Mst_Stage_Coin>& stageCoin, int starTotal) {
  if (!stageCoin) return 0;
  switch (starTotal) {
    case 1:
      return stageCoin->star1;
    case 2:
      return stageCoin->star2;
    case 3:
      return stageCoin->star3;
    default:
      return 0;
  }
}

// ---- star texts and level

std::string SaveData::JoinNormalStageStars() const {
  return JoinStars(data.stageStars);
}

std::string SaveData::JoinEventStageStars() const {
  return JoinStars(stageStarsData.eventStage1);
}

std::string SaveData::JoinDifficultStageStars() const {
  return JoinStars(stageStarsData.difficult);
}

int SaveData::StageStarsNumAll() {
  SaveData* owner = instance();
  if (!owner) return 0;
  int total = 0;
  for (int star : owner->data.stageStars) total += star;
  return total;
}

void SaveData::SetLevelFromStar(bool save) {
  const int total = StageStarsNumAll();
  int newLevel = 1;
  if (ORMAccessMst* mst = Mst("level from stars")) {
    for (const Mst_Level& row : mst->GetMstLevelAll()) {
      // Relies on rows sorted by rising star, as it stops at the first one out of reach. With
      // needs of 0, 10 and 25 and a total of 12, the second row's id becomes the level.
      if (row.star > total) break;
      newLevel = row.id;
    }
  }
  if (SaveData* live = instance()) live->data.level = newLevel;
  // Must follow the write above, because LoadLevel looks its rows up by the stored level.
  LoadLevel();
  if (save) Save();
}

void SaveData::LoadLevel() {
  SaveData* live = instance();
  ORMAccessMst* mst = Mst("level rows");
  if (!live || !mst) return;
  currentLevel = mst->GetMstLevel(live->data.level);
  nextLevel = mst->GetMstLevel(live->data.level + 1);
  // Taken before nextLevel is replaced. At the top level there is no next row, so nextLevel
  // repeats currentLevel and levelMax marks the case.
  levelMax = !nextLevel;
  if (levelMax) nextLevel = currentLevel;
}
