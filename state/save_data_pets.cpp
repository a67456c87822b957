// The owner's per-pet timers: breeding, skill cool time, mood and stroke.
// Sweeps that may remove entries run from the last entry to the first.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/prefs.h"
#include "state/cage_cats.h"
#include "state/diamond_shop_prefs.h"
#include "state/save_data.h"

namespace {

using Cat = ORMAccess::CategoryType;
using Use = ORMAccess::UseFlagType;
using FeelingType = SaveData::FeelingType;

// These columns are used for writing, while the loads read state09 and state08 by name. Both sides
// must keep meaning the same column, or a saved timer would not come back.
constexpr int kSkillColumn = static_cast<int>(ORMAccess::StateType::SkillTime);
constexpr int kFeelingColumn = static_cast<int>(ORMAccess::StateType::FeelingTime);
constexpr int kNoStrokeTime = 999999;

// Returns a pointer into the list, or null if the pet has no entry. Adding or erasing entries can
// make the pointer invalid, so use it before the list changes.
template <class List>
auto* Find(List& list, int catNo, int identityNo) {
  for (auto& e : list)
    if (e.catNo == catNo && e.identityNo == identityNo) return &e;
  // Both returns must deduce the same type, const or not, which a bare nullptr would not do.
  // front() is not run inside decltype, so an empty list is fine.
  return static_cast<decltype(&list.front())>(nullptr);
}

template <class List>
auto* FindLast(List& list, int catNo, int identityNo) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->catNo == catNo && it->identityNo == identityNo) return &*it;
  return static_cast<decltype(&list.front())>(nullptr);
}

// Cuts toward zero: 12.9 gives 12 and 0.5 gives 0.
int Whole(float t) {
  return static_cast<int>(t);
}

}  // namespace

// ---- breeding

int SaveData::CouplingTime() {
  SaveData* owner = instance();
  // The stored value is in hours and the result in seconds: 2 gives 7200. Without an owner the
  // answer is 8 hours.
  return owner ? owner->data.couplingTime * 3600 : 28800;
}

void SaveData::InitCouplingCat(float minusTime, bool zeroFlag) {
  // Erasing moves the later entries down one place, and going backwards those have been handled
  // already. The test comes before the decrement, so the unsigned index also copes with an empty
  // list.
  for (size_t i = couplingCatList.size(); i-- > 0;) {
    CouplingCat& c = couplingCatList[i];
    c.restTime = zeroFlag ? 0.0f : c.restTime - minusTime;
    if (c.restTime > 0) continue;
    // The row is written before the erase because c refers into the vector and no longer names
    // this pet afterwards.
    if (oRMAccess) oRMAccess->UpdateRestTime(Cat::Cat, c.catNo, c.identityNo, 0, Use::CouplingEnd);
    couplingCatList.erase(couplingCatList.begin() + static_cast<std::ptrdiff_t>(i));
    // Raised only when the last entry is removed; a sweep over a list that is already empty leaves
    // the flag as it was.
    if (couplingCatList.empty()) couplingFinish = true;
  }
}

void SaveData::SaveCouplingCat() {
  if (!oRMAccess) return;
  for (const CouplingCat& c : couplingCatList) {
    // The flag follows the whole seconds: a rest of 0.5 is stored as 0 with CouplingEnd, although
    // the entry stays in the list until a sweep removes it.
    const int t = Whole(c.restTime);
    oRMAccess->UpdateRestTime(Cat::Cat, c.catNo, c.identityNo, std::max(0, t),
                              t > 0 ? Use::Coupling : Use::CouplingEnd);
  }
}

float SaveData::CalcCouplingRestTime() const {
  if (couplingCatList.empty()) return 0;
  if (couplingCatList.size() == 1) return couplingCatList[0].restTime;
  // Only the first two entries count: rests of 100, 300 and 500 give 300.
  return std::max(couplingCatList[0].restTime, couplingCatList[1].restTime);
}

// ---- skill cool time (the pet row's skill column)

// The skill column is state09 (StateType::SkillTime): state06 keeps the love points.
void SaveData::LoadSkillCoolTimeCat() {
  // Rebuilt from tbl_user_catList, so the pet rows must be loaded first. Pets whose column is 0
  // get no entry, which GetSkillCoolTime reports as 0.
  skillCoolTimeCatList.clear();
  for (const Tbl_User_Item& row : tbl_user_catList)
    if (row.state09 > 0)
      skillCoolTimeCatList.emplace_back(row.item_id, row.state03, static_cast<float>(row.state09));
}

// The order matters: the row is written, the rows are read again, and only then is the timer list
// rebuilt from them. Without the reload in between, the new cool time would not reach the list.
void SaveData::UseSkill(int catNo, int identityNo, int restTime) {
  if (oRMAccess) oRMAccess->UpdateDataState(Cat::Cat, catNo, identityNo, kSkillColumn, restTime);
  LoadUserCat();
  LoadSkillCoolTimeCat();
}

float SaveData::GetSkillCoolTime(int catNo, int identityNo) const {
  const SaveData* owner = instance();
  if (!owner) return 0;
  const auto* e = Find(owner->skillCoolTimeCatList, catNo, identityNo);
  return e ? e->restTime : 0;
}

namespace {
// The skill sweep over the entries that `which` picks: with `zeroFlag` the
// rest becomes 0, else pets in the current house lose `minusTime`; an entry
// at 0 or below ends and its row's skill column is cleared.
template <class Which>
void SweepSkill(SaveData& owner, float minusTime, bool zeroFlag, Which which) {
  auto& list = owner.skillCoolTimeCatList;
  for (size_t i = list.size(); i-- > 0;) {
    SaveData::SkillCoolTimeCat& c = list[i];
    // Entries that are not picked are passed over before the end check, so a call for one pet
    // cannot end another's timer.
    if (!which(c)) continue;
    // zeroFlag is tested first and so ends timers in every house, while minusTime is taken off
    // only for pets in the current one.
    if (zeroFlag)
      c.restTime = 0;
    else if (CatManager::CheckCageCat(owner.cageNo, c.catNo, c.identityNo))
      c.restTime -= minusTime;
    if (c.restTime > 0) continue;
    if (owner.oRMAccess) owner.oRMAccess->UpdateSkillRestTime(Cat::Cat, c.catNo, c.identityNo, 0);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
}  // namespace

void SaveData::MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int catNo, int identityNo) {
  SweepSkill(*this, minusTime, zeroFlag, [&](const SkillCoolTimeCat& c) {
    return c.catNo == catNo && c.identityNo == identityNo;
  });
}

void SaveData::InitSkillCoolTimeCat(float minusTime, bool zeroFlag) {
  SweepSkill(*this, minusTime, zeroFlag, [](const SkillCoolTimeCat&) { return true; });
}

void SaveData::UpdateSkillCoolTimeCat() {
  InitSkillCoolTimeCat(engine::Time::deltaTime, false);
}

void SaveData::SaveSkillCoolTimeCat() {
  if (!oRMAccess) return;
  // A rest under one second is stored as 0, and the next load then gives that pet no entry.
  for (const SkillCoolTimeCat& c : skillCoolTimeCatList)
    oRMAccess->UpdateSkillRestTime(Cat::Cat, c.catNo, c.identityNo, std::max(0, Whole(c.restTime)));
}

std::string SaveData::GetSkillDescription(int skillId) {
  // skillId is a position in skillList, counted from 0, not a row id.
  if (skillId < 0 || static_cast<size_t>(skillId) >= skillList.size()) return "";
  const Mst_Skill& skill = skillList[static_cast<size_t>(skillId)];
  RecordShell* shell = Shell("skill texts");
  // Without a shell the English text is used. A text that has no value comes out as an empty
  // string.
  const bool japanese = shell && shell->Japanese(RecordShell::TextSlot::Normal);
  return (japanese ? skill.description : skill.description_en).value_or("");
}

// ---- mood

FeelingType SaveData::CheckFeelingType(int feelingTime) const {
  // Sickness is tested first because its limit lies above the one for wishes. With limits of 3600
  // and 432000, 3599 gives None, 3600 a wish and 432000 Disease.
  if (feelingTime >= DiamondShopPrefs::DiseaseTime()) return FeelingType::Disease;
  if (feelingTime < DiamondShopPrefs::FeelingTime()) return FeelingType::None;
  // The upper bound is left out, so 2, 3 or 4 is drawn. Each call draws anew, and callers must
  // keep the result if a wish is to last.
  return static_cast<FeelingType>(engine::Random::Range(2, 5));  // Wheel, Food or Water
}

void SaveData::LoadFeelingTimeCat() {
  feelingTimeCatList.clear();
  for (const Tbl_User_Item& row : tbl_user_catList)
    if (CatManager::CheckCageCat(cageNo, row.item_id, row.state03))
      feelingTimeCatList.emplace_back(row.item_id, row.state03, static_cast<float>(row.state08),
                                      CheckFeelingType(row.state08));
}

void SaveData::CageInFeelingTimeCat(int catNo, int identityNo) {
  // A pet that is already counted keeps its entry, so moving it in twice neither doubles it nor
  // resets its count.
  if (FindLast(feelingTimeCatList, catNo, identityNo) || !oRMAccess) return;
  const auto row = oRMAccess->GetDataItemOne(Cat::Cat, catNo, identityNo);
  if (!row) return;
  feelingTimeCatList.emplace_back(catNo, identityNo, static_cast<float>(row->state08),
                                  CheckFeelingType(row->state08));
}

// Stores the count and drops the entry, so the mood stands still while the pet is away;
// CageInFeelingTimeCat picks it up from the row.
void SaveData::CageOutFeelingTimeCat(int catNo, int identityNo) {
  for (size_t i = feelingTimeCatList.size(); i-- > 0;) {
    const FeelingTimeCat& f = feelingTimeCatList[i];
    if (f.catNo != catNo || f.identityNo != identityNo) continue;
    if (oRMAccess)
      oRMAccess->UpdateDataState(Cat::Cat, catNo, identityNo, kFeelingColumn, Whole(f.feelingTime));
    feelingTimeCatList.erase(feelingTimeCatList.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void SaveData::ResetFeelingTime(int catNo, int identityNo) {
  // The count starts below zero and climbs to the wish limit, so a lower draw means a longer wait.
  // With a random time of 600 the draw lies in -601 to -2, which avoids 0, the value
  // InitFeelingTimeCat takes as unset.
  const int v = engine::Random::Range(-(DiamondShopPrefs::FeelingRandomTime() + 1), -1);
  if (oRMAccess) oRMAccess->UpdateDataState(Cat::Cat, catNo, identityNo, kFeelingColumn, v);
  // The live entry must change with the row, or the next save would write the old count back.
  for (FeelingTimeCat& f : feelingTimeCatList)
    if (f.catNo == catNo && f.identityNo == identityNo) {
      f.feelingTime = static_cast<float>(v);
      f.feelingType = FeelingType::None;
    }
}

void SaveData::UpdateFeelingTimeCat() {
  for (FeelingTimeCat& f : feelingTimeCatList) {
    if (!CatManager::CheckCageCat(cageNo, f.catNo, f.identityNo)) continue;
    f.feelingTime += engine::Time::deltaTime;
    const FeelingType t = CheckFeelingType(Whole(f.feelingTime));
    // A wish is taken only when none is showing, since CheckFeelingType draws a new one on every
    // call and the pet would otherwise change its mind each frame. Disease replaces anything.
    if (t == FeelingType::Disease || (t != FeelingType::None && f.feelingType == FeelingType::None))
      f.feelingType = t;
  }
}

void SaveData::InitFeelingTimeCat(float minusTime, bool zeroFlag) {
  // The stored key separates the first run from later ones. Later calls move the counts on; the
  // first ignores both arguments and only draws starting waits.
  if (platform::PlayerPrefs::GetInt(InitFeelingTimeCatKey, 0) != 0) {
    for (size_t i = feelingTimeCatList.size(); i-- > 0;) {
      FeelingTimeCat& f = feelingTimeCatList[i];
      if (zeroFlag)
        f.feelingTime = 0;
      else if (CatManager::CheckCageCat(cageNo, f.catNo, f.identityNo))
        f.feelingTime += minusTime;
    }
    return;
  }
  platform::PlayerPrefs::SetInt(InitFeelingTimeCatKey, 1);
  // The draw goes to the stored row and to a live entry, not to tbl_user_catList, which shows it
  // only after LoadUserCat.
  for (const Tbl_User_Item& row : tbl_user_catList)
    if (row.state08 == 0) ResetFeelingTime(row.item_id, row.state03);
}

void SaveData::SaveFeelingTimeCat() {
  if (!oRMAccess) return;
  // No lower limit here, unlike the skill save: a negative count is a valid wait.
  for (const FeelingTimeCat& f : feelingTimeCatList)
    oRMAccess->UpdateDataState(Cat::Cat, f.catNo, f.identityNo, kFeelingColumn,
                               Whole(f.feelingTime));
}

FeelingType SaveData::GetFeelingType(int catNo, int identityNo) const {
  const SaveData* owner = instance();
  if (!owner) return FeelingType::None;
  const auto* f = Find(owner->feelingTimeCatList, catNo, identityNo);
  return f ? f->feelingType : FeelingType::None;
}

bool SaveData::CheckExistFeelingType(FeelingType feelingType) const {
  return std::any_of(feelingTimeCatList.begin(), feelingTimeCatList.end(),
                     [&](const FeelingTimeCat& f) { return f.feelingType == feelingType; });
}

// ---- stroke

void SaveData::LoadStrokeCoolTimeCat() {
  // Stroke timers are not read from the row: each load puts every pet, in any house, back to index
  // 0 with the full first wait.
  strokeCoolTimeCatList.clear();
  for (const Tbl_User_Item& row : tbl_user_catList)
    strokeCoolTimeCatList.emplace_back(row.item_id, row.state03,
                                       static_cast<float>(GetStrokeCoolTime(0)), 0);
}

void SaveData::CheckAndAddStrokeCoolTimeCat(int catNo, int identityNo) {
  SaveData* owner = instance();
  if (!owner || Find(owner->strokeCoolTimeCatList, catNo, identityNo)) return;
  owner->strokeCoolTimeCatList.emplace_back(catNo, identityNo,
                                            static_cast<float>(GetStrokeCoolTime(0)), 0);
}

int SaveData::GetStrokeCoolTime(int index) const {
  // An index outside the table gives a very long wait, since 0 would read as ready in
  // GetStrokeCoolTimeEnd.
  if (index < 0 || static_cast<size_t>(index) >= StrokeCoolTimeList.size()) return kNoStrokeTime;
  return StrokeCoolTimeList[static_cast<size_t>(index)];
}

int SaveData::GetStrokeExp(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= StrokeExpList.size()) return 0;
  return StrokeExpList[static_cast<size_t>(index)];
}

int SaveData::GetStrokeExp(int catNo, int identityNo) const {
  const SaveData* owner = instance();
  if (!owner) return 0;
  const auto* s = Find(owner->strokeCoolTimeCatList, catNo, identityNo);
  // Pays for the current index, so read it before SetNextStrokeCoolTime moves the index on.
  return s ? GetStrokeExp(s->index) : 0;
}

bool SaveData::GetStrokeCoolTimeEnd(int catNo, int identityNo) const {
  const SaveData* owner = instance();
  if (!owner) return false;
  const auto* s = Find(owner->strokeCoolTimeCatList, catNo, identityNo);
  // A pet with no entry is not ready, whereas a missing skill entry counts as finished.
  return s && s->restTime <= 0;
}

void SaveData::SetNextStrokeCoolTime(int catNo, int identityNo) {
  SaveData* owner = instance();
  if (!owner) return;
  StrokeCoolTimeCat* s = Find(owner->strokeCoolTimeCatList, catNo, identityNo);
  if (!s) return;
  ++s->index;
  int extra = 0;
  // The last index is never kept: its wait is added to the first one and the cycle starts over.
  // With seven entries, going from 5 to 6 wraps, and waits of 1800 and 600 give 2400.
  if (s->index >= static_cast<int>(StrokeExpList.size()) - 1) {
    extra = GetStrokeCoolTime(s->index);
    s->index = 0;
  }
  s->restTime = static_cast<float>(extra + GetStrokeCoolTime(s->index));
}
