/*
 * Keeps the starter missions' progress and claims in the save record and drives their windows.
 * AddMissionProgress raises a count, Open fills the cards, OpenDetail puts the chosen mission in
 * currentCityMission, and GetReward claims the mission held there. A claim sets a received bit,
 * adds one to the all-clear's count and leaves the card's id in currentFinishId. RotateItem then
 * turns that card, which calls FinishRotate when done, and this leads to CheckAllClear.
 * CheckAllClear also fills currentCityMission, so the same GetReward pays the all-clear.
 */
#include "town/city_mission_manager.h"

#include <algorithm>
#include <string>

#include "engine/ui/shown.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"
#include "town/city_mission_item.h"

namespace {
using engine::ui::Show;
using Category = BuyDiamondWindow::Category;
constexpr auto kList = ORMAccessMst::MstItemCategory::cityMission;
// This entry is no progress count: it holds one received bit for each mission.
constexpr int kReceivedEntry = int(CityMissionManager::MissionType::Received);
constexpr int kAllId = int(CityMissionManager::MissionType::All);
constexpr int kMaxProgress = 9999;

// False without a record; the tutorial value must be above 20, so 20 itself is not enough.
bool Finished() {
  const SaveData* owner = SaveData::instance();
  return owner && owner->data.tutorial > 20;
}

// Stored progress can pass the need, so it is cut for display: 8 of 6 reads "6/6".
std::string Count(const CityMissionManager::CityMission& m) {
  const int progress = CityMissionManager::GetProgress(m.id);
  return std::to_string(std::min(m.needCount, progress)) + "/" + std::to_string(m.needCount);
}
}  // namespace

// Built once and never changed, so the pointers GetCityMission returns stay valid. Mission 10
// needs 9, one for each card.
const std::vector<CityMissionManager::CityMission>& CityMissionManager::CityMissionList() {
  // id, need, reward category, item, amount
  static const std::vector<CityMission> list = {
      {1, 6, int(Category::Coin), 10, 500},  {2, 1, int(Category::Hammer), 3, 1},
      {3, 1, int(Category::Coin), 10, 1000}, {4, 7, int(Category::Cross), 5, 1},
      {5, 2, int(Category::Rainbow), 6, 1},  {6, 3, int(Category::Bomb), 4, 1},
      {7, 3, int(Category::LifeUp), 2, 1},   {8, 1, int(Category::LifeUp), 2, 1},
      {9, 1, int(Category::Diamond), 7, 5},  {10, 9, int(Category::CatCapacityMission), 9, 1},
  };
  return list;
}

const CityMissionManager::CityMission* CityMissionManager::GetCityMission(int id) {
  for (const CityMission& m : CityMissionList())
    if (m.id == id) return &m;
  return nullptr;
}

int CityMissionManager::GetProgress(int id) {
  SaveData* owner = SaveData::instance();
  return owner ? owner->GetItemCityNum(kList, id) : 0;
}

bool CityMissionManager::CheckReceive(MissionType missionType) {
  // Returning early keeps None from shifting by -1. The answer true also makes AddMissionProgress
  // ignore both values.
  if (missionType == MissionType::None || missionType == MissionType::Received) return true;
  // Mission n uses bit n - 1: with missions 1 and 3 claimed the entry is 1 + 4 = 5.
  const int bits = GetProgress(kReceivedEntry);
  return ((bits >> (int(missionType) - 1)) & 1) != 0;
}

void CityMissionManager::AddMissionProgress(MissionType missionType, int count) {
  SaveData* owner = SaveData::instance();
  if (!owner || !Finished() || !owner->data.isStartMission || CheckReceive(missionType)) return;
  const CityMission* m = GetCityMission(int(missionType));
  if (!m) return;
  const int p = GetProgress(m->id);
  // A full count is not raised further, but the step that fills it may overshoot: 5 of 6 plus 3 is
  // stored as 8.
  if (p >= m->needCount) return;
  owner->SetItemCity(kList, m->id, std::clamp(p + count, 0, kMaxProgress), true);
  // The cards are not refilled here, so the badge is set directly.
  if (p + count >= m->needCount) UINotice::SetNotice(UINoticeType::Mission, 1);
}

void CityMissionManager::Start() {
  SetNotice();
}

void CityMissionManager::SetNotice() {
  const SaveData* owner = SaveData::instance();
  Show(headerNotice, owner && !owner->data.isStartMission);
}

void CityMissionManager::Open() {
  SaveData* owner = SaveData::instance();
  if (!owner || !Finished()) return;
  // Must come before SetNotice, which hides the header notice by this flag. It also lets
  // AddMissionProgress start counting.
  owner->data.isStartMission = true;
  SetNotice();
  Initialze(true);
  // Offers an all-clear that was earned earlier but not claimed.
  CheckAllClear();
  if (listWindow) listWindow->Open();
}

// Clones cards only while the list is short, so the first call builds them and later calls just
// refill them. Card k always shows mission k. With resize false, the cards keep their current x
// scale.
void CityMissionManager::Initialze(bool resize) {
  bool anyNotice = false;
  for (int k = 1; k <= kCardCount; ++k) {
    if (int(cityMissionItemList.size()) < k) {
      if (!cityMissionItemBase) break;
      CityMissionItem* card =
          engine::Instantiate(cityMissionItemBase.get(), cityMissionItemBase->transform().parent());
      card->cityMissionManager = this;
      cityMissionItemList.emplace_back(card);
    }
    CityMissionItem* card = cityMissionItemList[size_t(k - 1)].get();
    if (!card) continue;
    card->gameObject()->SetActive(true);
    // `|=` runs Initialize on each card; a short-circuit `||` would stop filling cards after the
    // first notice.
    anyNotice |= card->Initialize(GetCityMission(k), CheckReceive(MissionType(k)),
                                  k == currentFinishId, resize);
  }
  for (size_t i = kCardCount; i < cityMissionItemList.size(); ++i)
    if (cityMissionItemList[i]) cityMissionItemList[i]->gameObject()->SetActive(false);
  if (cityMissionItemBase) cityMissionItemBase->gameObject()->SetActive(false);
  if (listGrid) listGrid->Reposition();
  const CityMission* all = GetCityMission(kAllId);
  const bool badge = anyNotice || (all && GetProgress(kAllId) >= all->needCount);
  UINotice::SetNotice(UINoticeType::Mission, badge);
  Show(headerButton, !CheckReceive(MissionType::All));
}

void CityMissionManager::OpenDetail(const CityMission* cityMission) {
  if (!cityMission || CheckReceive(MissionType(cityMission->id))) return;
  // A copy, so the choice does not depend on the caller's pointer after this call.
  currentCityMission = *cityMission;
  const std::string id = std::to_string(cityMission->id);
  const std::string textKey = "ch" + id;  // "ch1" .. "ch10"
  if (missionLabel)
    missionLabel->set_text(
        LocalizationCustom::Get(textKey, LocalizationCustom::LocalizeType::Normal));
  if (missionSprite) missionSprite->set_spriteName("icon_challenge_" + id);
  if (countLabel) countLabel->set_text(Count(*cityMission));
  SetRewardInfo();
  // The button works only once the need is met; until then it has the other sprite and no active
  // collider.
  const bool ready = GetProgress(cityMission->id) >= cityMission->needCount;
  if (buttonSprite) buttonSprite->set_spriteName(ready ? "bt_1" : "bt_4");
  if (buttonCollider) buttonCollider->set_enabled(ready);
  if (detailWindow) detailWindow->Open();
}

void CityMissionManager::SetRewardInfo() {
  if (!currentCityMission) return;
  const CityMission& m = *currentCityMission;
  for (const auto& sprite : rewardSprites)
    if (sprite)
      BuyDiamondWindow::SetSpriteName(sprite.get(), Category(m.rewardCategory), m.rewardItem,
                                      false);
  for (const auto& label : rewardLabels)
    if (label) label->set_text("x" + std::to_string(m.rewardVolume));
}

void CityMissionManager::GetReward() {
  SaveData* owner = SaveData::instance();
  if (!owner || !currentCityMission) return;
  const CityMission m = *currentCityMission;
  // Stops a second claim and shows that the bit is still clear, so adding its value below sets
  // just that bit: with 1 and 3 claimed, claiming 2 makes 5 + 2 = 7.
  if (CheckReceive(MissionType(m.id))) return;
  int received = 0;
  // Counted before the new bit is written, hence the + 1 in the log call: the first claim is sent
  // as 1.
  for (int id = 1; id <= kAllId; ++id) received += CheckReceive(MissionType(id)) ? 1 : 0;
  // The bit is saved before the grant: a quit between never grants twice.
  owner->SetItemCity(kList, kReceivedEntry, GetProgress(kReceivedEntry) + (1 << (m.id - 1)), true);
  BuyDiamondWindow::GetItem(Category(m.rewardCategory), m.rewardItem, m.rewardVolume, 0, false);
  // Sent after the grant, with the coin and diamond totals as they stand then.
  BuyDiamondWindow::SendUserItemsData(int(Category::CityChallenge), m.id, received + 1,
                                      owner->GetCurrentLevelNum(), 0, 0, 0, owner->data.coinNum,
                                      owner->data.diamondPoint);
  // Does nothing when the all-clear itself is being claimed, as its bit is already set by now.
  AddMissionProgress(MissionType::All, 1);
  if (buttonSprite) buttonSprite->set_spriteName("bt_3");
  if (buttonCollider) buttonCollider->set_enabled(false);
  // The all-clear has no card to turn, so it leaves currentFinishId alone.
  if (m.id >= 1 && m.id <= kCardCount) currentFinishId = m.id;
  // The all-clear is claimed without going through OpenDetail, so the reward icons and amounts are
  // filled in here.
  if (CheckReceive(MissionType::All)) {
    if (allClearWindow) allClearWindow->Close();
    if (listWindow) listWindow->Close();
    SetRewardInfo();
  }
  // currentFinishId is still set, so the claimed card keeps its front until RotateItem turns it.
  Initialze(false);
  if (detailWindow) detailWindow->Close();
  if (rewardWindow) rewardWindow->Open();
}

void CityMissionManager::RotateItem() {
  if (currentFinishId > 0) {
    for (const auto& card : cityMissionItemList)
      if (card && card->id() == currentFinishId) {
        card->StartRotate();
        // Shown only when a card really turns, because it is that card's FinishRotate call that
        // hides it again.
        Show(rotateFilter, true);
        break;
      }
  }
  // Cleared so that a second call does not turn the same card again.
  currentFinishId = 0;
}

void CityMissionManager::FinishRotate() {
  Show(rotateFilter, false);
  CheckAllClear();
}

void CityMissionManager::CheckAllClear() {
  const CityMission* all = GetCityMission(kAllId);
  // The count rises by one per claimed card, so nothing happens before the ninth claim.
  if (!all || GetProgress(kAllId) < all->needCount) return;
  const bool received = CheckReceive(MissionType::All);
  if (allClearButtonSprite) allClearButtonSprite->set_spriteName(received ? "bt_3" : "bt_1");
  if (allClearButtonCollider) allClearButtonCollider->set_enabled(!received);
  // Set before the window opens, so that GetReward finds the all-clear and not the last card's
  // mission.
  currentCityMission = *all;
  if (allClearRewardSprite)
    BuyDiamondWindow::SetSpriteName(allClearRewardSprite.get(), Category(all->rewardCategory),
                                    all->rewardItem, false);
  if (allClearRewardLabel) allClearRewardLabel->set_text("x" + std::to_string(all->rewardVolume));
  if (allClearWindow) allClearWindow->Open();
}

// Lists the methods that can be looked up by name; OpenDetail is not among them, as the cards call
// it directly.
const engine::MethodTable* CityMissionManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("Open", &CityMissionManager::Open),
                                engine::Method("GetReward", &CityMissionManager::GetReward),
                                engine::Method("RotateItem", &CityMissionManager::RotateItem),
                                engine::Method("FinishRotate", &CityMissionManager::FinishRotate)});
  return &table;
}
