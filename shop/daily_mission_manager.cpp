// The daily missions: progress, claims in the order they are made, the day's
// close with its log, and the draw of the next three.

#include "shop/daily_mission_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/reset_static.h"
#include "platform/prefs.h"
#include "shell/dialog_links.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {

using Type = DailyMissionManager::MissionType;

// The asked list records each AddMissionProgress call, including calls the tutorial gate or a
// finished slot then drops. isFlag is the in-memory copy of the saved marker.
struct Reports {
  std::vector<DailyMissionManager::Progress> asked;
  bool isFlag = false;
};
Reports& State() {
  return ResetStatic<Reports>();
}

// Gives a pointer into the save so that progress can be written in place. The slot is zero-based,
// 0 to 2, and is not checked here.
int* SlotCount(SaveData::Data& d, int slot) {
  int* counts[] = {&d.missionCount1, &d.missionCount2, &d.missionCount3};
  return counts[slot];
}

// The need of a type in the row of the day's level; -1 without one.
int NeedOf(int missionType) {
  // The row comes from the level stored at the draw, so levelling up during the day does not move
  // the goals. Types start at 1 and the needs array at 0: type 4 reads index 3.
  SaveData* owner = SaveData::instance();
  if (!owner || missionType < 1 || missionType > 15) return -1;
  const auto* row = DailyMissionManager::GetMissionData(owner->data.missionStartLevel);
  return row ? row->Needs()[size_t(missionType - 1)] : -1;
}

std::string Body(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

}  // namespace

const std::vector<DailyMissionManager::Progress>& DailyMissionManager::Asked() {
  return State().asked;
}

bool& DailyMissionManager::isFlag() {
  return State().isFlag;
}

// Without a saved value the default of 1 turns the marker on. This reads the stored flag; isFlag()
// is what Update looks at, so code that changes one sets the other too.
bool DailyMissionManager::MissionFlag() {
  return platform::PlayerPrefs::GetInt(MissionFlagString, 1) == 1;
}

void DailyMissionManager::set_MissionFlag(bool on) {
  platform::PlayerPrefs::SetInt(MissionFlagString, on ? 1 : 0);
  platform::PlayerPrefs::Save();
}

const DailyMissionManager::MissionData* DailyMissionManager::GetMissionData(int id) {
  for (const MissionData& row : MissionDataList())
    if (row.id == id) return &row;
  return nullptr;
}

const DailyMissionManager::MissionReward* DailyMissionManager::GetMissionReward(int id) {
  for (const MissionReward& row : MissionRewardList())
    if (row.id == id) return &row;
  return nullptr;
}

// An unknown type, a missing level row or a missing save gives a need of -1, which counts as
// unfinished whatever the count.
bool DailyMissionManager::CheckFinish(int missionType, int count) {
  const int need = NeedOf(missionType);
  return need >= 0 && count >= need;
}

// Slots are one-based here, and slot n is bit n-1: a mask of 5 means slots 1 and 3 are claimed.
// Without a save or with a slot out of range it answers true, which makes callers skip the slot.
bool DailyMissionManager::CheckReceive(int missionId) {
  SaveData* owner = SaveData::instance();
  if (!owner || missionId < 1 || missionId > MissionNum) return true;
  return (owner->data.missionAchieveReceive >> (missionId - 1)) & 1;
}

// The bit is added, not or-ed, so the slot must still be unclaimed: adding slot 1 twice would give
// 2, the bit of slot 2. Claim checks CheckReceive before it calls this.
void DailyMissionManager::AddReceive(int missionId) {
  if (SaveData* owner = SaveData::instance())
    owner->data.missionAchieveReceive += 1 << (missionId - 1);
}

// Credits the first slot that has this type, is unclaimed and is still short of its need, then
// stops. Progress counts once the tutorial value is above 20.
void DailyMissionManager::AddMissionProgress(MissionType missionType, int count) {
  State().asked.push_back({missionType, count});
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.tutorial <= 20) return;
  SaveData::Data& d = owner->data;
  const auto ids = d.missionIds();
  for (int slot = 0; slot < MissionNum; ++slot) {
    if (ids[size_t(slot)] != int(missionType) || CheckReceive(slot + 1)) continue;
    const int need = NeedOf(ids[size_t(slot)]);
    if (need < 0) continue;
    int& have = *SlotCount(d, slot);
    // A slot already at its need is left alone, so the marker is raised only by the call that
    // completes the mission, not by later ones.
    if (have >= need) continue;
    have += count;  // may pass the need
    if (CheckFinish(ids[size_t(slot)], have)) {
      set_MissionFlag(true);
      isFlag() = true;
    }
    return;
  }
}

// Grants every finished, unclaimed slot and returns the rewards in grant order. The reward depends
// on how many slots are claimed so far, not on which slot it is: if only slot 2 was claimed
// before, finishing slots 1 and 3 pays reward ids 2 and 3.
std::vector<DailyMissionManager::MissionReward> DailyMissionManager::Claim() {
  std::vector<MissionReward> granted;
  SaveData* owner = SaveData::instance();
  if (!owner) return granted;
  for (int slot = 0; slot < MissionNum; ++slot) {
    const auto ids = owner->data.missionIds();
    const auto counts = owner->data.missionCounts();
    if (!CheckFinish(ids[size_t(slot)], counts[size_t(slot)]) || CheckReceive(slot + 1)) continue;
    int claimed = 0;
    for (int s = 1; s <= MissionNum; ++s) claimed += CheckReceive(s) ? 1 : 0;
    const MissionReward* reward = GetMissionReward(claimed + 1);
    // With no reward for this step the slot stays unmarked, so a later call can still claim it.
    if (!reward) continue;
    // Marked first: the grant's save then writes the mark with the reward,
    // so a quit in between cannot grant it twice.
    AddReceive(slot + 1);
    BuyDiamondWindow::GetItem(reward->rewardCategory, reward->rewardId, reward->rewardVolume, 0,
                              false);
    granted.push_back(*reward);
  }
  return granted;
}

// True only when rows with a positive state05 are strictly fewer than rows with zero; negative
// values count for neither. Two against two is false, and so is an empty list.
bool DailyMissionManager::CheckBabyRoomInfo() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return false;
  int raised = 0, ordinary = 0;
  for (const Tbl_User_Item& row : owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Cat)) {
    if (row.state05 > 0)
      ++raised;
    else if (row.state05 == 0)
      ++ordinary;
  }
  return raised < ordinary;
}

// Redraws until the value is not excluded, so the exclusions must leave at least one value in the
// range or the loop never ends.
int DailyMissionManager::GetRandomValue(int min, int max, std::span<const int> exclusions) {
  for (;;) {
    const int v = engine::Random::Range(min, max);
    if (std::find(exclusions.begin(), exclusions.end(), v) == exclusions.end()) return v;
  }
}

void DailyMissionManager::CreateNewMission() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // Finished missions are paid before their ids, counts and claim bits are overwritten below;
  // otherwise an unopened reward would be lost.
  Claim();
  SaveData::Data& d = owner->data;
  int claimed = 0;
  for (int s = 1; s <= MissionNum; ++s) claimed += CheckReceive(s) ? 1 : 0;
  // The log carries the closing day's level, ids and mask, so it has to go out before the new draw
  // is stored. A day without claims sends none.
  if (claimed > 0)
    BuyDiamondWindow::SendUserItemsData(
        int(BuyDiamondWindow::Category::DailyMission), claimed, d.missionStartLevel, d.missionId1,
        d.missionId2, d.missionId3, d.missionAchieveReceive, d.coinNum, d.diamondPoint);
  const bool babyRoom = CheckBabyRoomInfo();
  const auto old = d.missionIds();
  std::array<int, 3> drawn{};
  // Each set avoids the previous three types and repeats within itself. A set is kept only if it
  // holds a food mission, and BabyRoomFood only if the cat check allowed it; otherwise all three
  // are drawn again.
  for (;;) {
    for (int slot = 0; slot < MissionNum; ++slot) {
      int v = 0;
      do v = GetRandomValue(1, 16, old);
      while (std::find(drawn.begin(), drawn.begin() + slot, v) != drawn.begin() + slot);
      drawn[size_t(slot)] = v;
    }
    const bool food = std::any_of(drawn.begin(), drawn.end(), ExistFoodMission);
    const bool baby = std::find(drawn.begin(), drawn.end(), int(Type::BabyRoomFood)) != drawn.end();
    if (food && (!baby || babyRoom)) break;
  }
  d.missionId1 = drawn[0];
  d.missionId2 = drawn[1];
  d.missionId3 = drawn[2];
  d.missionCount1 = d.missionCount2 = d.missionCount3 = 0;
  // Fixes the level whose needs row NeedOf uses until the next draw.
  d.missionStartLevel = owner->GetCurrentLevelNum();
  d.missionAchieveReceive = 0;
  set_MissionFlag(true);
  isFlag() = true;
}

void DailyMissionManager::Open() {
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.tutorial < 21) return;
  // Claiming comes before the rows are filled, so the list and the reward tiers already show what
  // this opening granted.
  const std::vector<MissionReward> granted = Claim();
  if (!granted.empty()) {
    auto rows =
        LayoutRows(collectionRewardItemBase.get(), collectionRewardItemList, granted.size());
    for (size_t i = 0; i < rows.size(); ++i)
      if (auto* icon = rows[i]->GetComponent<CollectionRewardItem>())
        icon->Initialize(granted[i].rewardCategory, granted[i].rewardId, granted[i].rewardVolume);
    if (rewardGrid) rewardGrid->Reposition();
    if (rewardWindow) rewardWindow->Open();
  }
  const auto ids = owner->data.missionIds();
  const auto counts = owner->data.missionCounts();
  auto rows = LayoutRows(dailyMissionItemBase.get(), dailyMissionItemList, MissionNum);
  for (size_t i = 0; i < rows.size(); ++i)
    if (auto* item = rows[i]->GetComponent<DailyMissionItem>())
      item->Initialize(ids[i], counts[i], NeedOf(ids[i]));
  if (listGrid) listGrid->Reposition();
  int claimed = 0;
  for (int s = 1; s <= MissionNum; ++s) claimed += CheckReceive(s) ? 1 : 0;
  const auto& tiers = MissionRewardList();
  auto tierRows =
      LayoutRows(dailyMissionRewardItemBase.get(), dailyMissionRewardItemList, tiers.size());
  // Tiers are ticked by position, so the reward list must run in id order from 1. With two claims,
  // indexes 0 and 1 show as cleared.
  for (size_t i = 0; i < tierRows.size(); ++i)
    if (auto* item = tierRows[i]->GetComponent<DailyMissionRewardItem>())
      item->Initialize(tiers[i], int(i) < claimed);
  if (iconGrid) iconGrid->Reposition();
  if (listWindow) listWindow->Open();
  set_MissionFlag(false);
  isFlag() = false;
}

void DailyMissionManager::Awake() {
  SaveData* owner = SaveData::instance();
  // A first id of 0 means no missions have been drawn yet. The draw sets the saved marker, which
  // the next line then loads.
  if (owner && owner->data.missionId1 == 0) CreateNewMission();
  isFlag() = MissionFlag();
}

void DailyMissionManager::Update() {
  // The tutorial hook may be unset, which counts as no tutorial running.
  const bool tutorial = dialog_links::Hooks().cityTutorial && dialog_links::Hooks().cityTutorial();
  if (flagObject) flagObject->SetActive(isFlag() && !tutorial);
}

const engine::MethodTable* DailyMissionManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Open", &DailyMissionManager::Open)});
  return &table;
}

void DailyMissionItem::Initialize(int missionType, int count, int need) {
  const std::string type = std::to_string(missionType);
  if (missionSprite) missionSprite->set_spriteName("icon_mission_" + type);
  // A level without a needs row shows "-" and is never done.
  const std::string needText = need < 0 ? "-" : std::to_string(need);
  if (missionLabel)
    missionLabel->set_text(Body("m_" + type + "_1") + needText + Body("m_" + type + "_2"));
  // The shown count is capped because progress may overshoot: 7 of 5 reads "5/5". Without a need
  // the raw count stays, as in "7/-".
  if (countLabel)
    countLabel->set_text(
        (need < 0 ? std::to_string(count) : std::to_string(std::min(count, need))) + "/" +
        needText);
  if (clearObject) clearObject->SetActive(need >= 0 && count >= need);
}

void DailyMissionRewardItem::Initialize(const DailyMissionManager::MissionReward& reward,
                                        bool clear) {
  CollectionRewardItem::Initialize(reward.rewardCategory, reward.rewardId, reward.rewardVolume);
  if (countLabel)
    countLabel->set_text(std::to_string(reward.id) +
                         LocalizationCustom::Get("960", LocalizationCustom::LocalizeType::Button));
  if (clearObject) clearObject->SetActive(clear);
}
