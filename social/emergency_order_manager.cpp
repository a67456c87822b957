/*
 * Runs the urgent order of a visiting pet from candidate to payment. GetVisitor asks the server
 * for a candidate, UpdateOrder turns it into an order in the player record once its conditions
 * hold, and OpenEmergencyOrder shows that order. Check tests the stock and reports to the server,
 * whose success leads to FinishVisitor, which takes the foods, pays and asks for the next
 * candidate. The candidate lives in this component and the running order in SaveData, and both
 * requests share isConnect, so one runs at a time.
 */
#include "social/emergency_order_manager.h"

#include <cmath>

#include "engine/core/random.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_window.h"
#include "shop/sale_manager.h"
#include "social/friend_records.h"
#include "social/post_rows.h"
#include "social/social_links.h"
#include "social/visit_flags.h"

using post_rows::Close;
using post_rows::Open;
using post_rows::PetSprite;
using post_rows::SetText;
using post_rows::Show;

namespace {
using Category = ORMAccessMst::MstItemCategory;

// Returns the slot itself, so Start and OnDestroy assign through it and OpenCurrent finds the
// component without a pointer of its own.
engine::Ref<EmergencyOrderManager>& Live() {
  return ResetStatic<engine::Ref<EmergencyOrderManager>>();
}
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
// Writes the stored value alone; callers set IsCheck beside it, because Start restores the flag
// from this key and the two must agree.
void StoreCheck(int value) {
  platform::PlayerPrefs::SetInt(EmergencyOrderManager::VisitorCheckKey, value);
  platform::PlayerPrefs::Save();
}
// A slot is satisfied by no food, or by a known food in stock enough.
bool Satisfied(SaveData& owner, int id, int need) {
  return id == 0 || (owner.GetMstItem(id) && owner.GetItemCityNumFromItemId(id) >= need);
}
void ShowVisitor(int kind, const std::string& ownerName) {
  if (auto& show = social_links::Hooks().createVisitorCat) show(kind, ownerName);
}
}  // namespace

void EmergencyOrderManager::OpenCurrent() {
  if (EmergencyOrderManager* live = Live().get()) live->OpenEmergencyOrder();
}

int EmergencyOrderManager::NeedNum(int stock, float r) {
  // The rate runs from 0.15 to 0.25 of the stock. With 9 in stock and r = 0.5 it is 1.8, rounded
  // up to 2; a stock of 1 gives 1, so a positive stock never yields an empty request or more than
  // there is.
  const float rate = 0.15f + 0.1f * r;
  const float need = float(stock) * rate;
  return int(std::ceil(need));
}

int EmergencyOrderManager::CoinPerUnit(int mstItemId) {
  // Id 10 gives 1.67 and pays 2. Halves go to the even side: id 9 gives 1.5 and pays 2, id 15
  // gives 2.5 and also pays 2, and id 3 gives 0.5 and pays nothing.
  const float coins = float(mstItemId) * 0.16666667f;
  return int(std::nearbyint(coins));  // the default rounding: halves to even
}

// Computed anew from the record at each call, so the window and the payment agree, but it must be
// read before the order is reset. Two units of id 10 and three of id 15 make 2 x 2 + 2 x 3 = 10
// coins.
int EmergencyOrderManager::RewardCoin() {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  const SaveData::Data& d = owner->data;
  int coins = 0;
  for (auto [id, need] : {std::pair{d.emergencyOrderMstItemId1, d.emergencyOrderNeedNum1},
                          std::pair{d.emergencyOrderMstItemId2, d.emergencyOrderNeedNum2}})
    if (id != 0 && owner->GetMstItem(id)) coins += CoinPerUnit(id) * need;
  return coins;
}

void EmergencyOrderManager::Start() {
  Live() = this;
  IsCheck() = platform::PlayerPrefs::GetInt(VisitorCheckKey, 0) == 1;
  GetVisitor();
}

void EmergencyOrderManager::OnDestroy() {
  // Another component may have started since and taken the slot; its entry must stay.
  if (Live().get() == this) Live() = nullptr;
}

void EmergencyOrderManager::GetVisitor() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // A positive user id marks a running order, for instance one loaded from the record: its pet is
  // shown and no candidate is requested.
  if (owner->data.emergencyOrderUserId > 0) {
    ShowVisitor(owner->data.emergencyOrderAnimalId, owner->data.emergencyUserName.value_or(""));
    return;
  }
  if (isConnect) return;
  engine::Ref<EmergencyOrderManager> self(this);
  if (Global::deviceId.empty()) {
    // Without a device id the request cannot name the player, so this method is called again once
    // the id is there, if the component still exists.
    Global::WhenDeviceId("GetVisitor", [self] {
      if (EmergencyOrderManager* m = self.get()) m->GetVisitor();
    });
    return;
  }
  isConnect = true;
  JsonManager::Create(
      URL::GetVisitor(),
      [self](JsonOperation& op) {
        if (EmergencyOrderManager* m = self.get()) m->OnGetVisitor(op);
      },
      [self](JsonOperation&) {
        if (EmergencyOrderManager* m = self.get()) m->isConnect = false;
      },
      nullptr, {DeviceIdKey, Global::deviceId})
      ->Start();
}

void EmergencyOrderManager::OnGetVisitor(JsonOperation& op) {
  isConnect = false;
  std::shared_ptr<friend_records::FriendInfoJson> reply =
      op.GetJson<friend_records::FriendInfoJson>();
  // A reply without a friend leaves the candidate as it was; while its user id is 0, CreateOrder
  // makes no order.
  if (!reply || reply->friendInfo.empty() || !reply->friendInfo.front()) return;
  const friend_records::FriendInfoDto& first = *reply->friendInfo.front();
  emergencyUserId = first.friendId;
  emergencyAnimalId = first.iconId;
  emergencyUserName = first.GetFriendName();
}

bool EmergencyOrderManager::CreateOrder() {
  SaveData* owner = SaveData::instance();
  if (!owner || emergencyUserId == 0) return false;
  const std::vector<SaveData::ItemSort> foods = owner->GetItemCitySort(Category::food);
  if (foods.empty()) return false;
  // There are two slots, so this has to stay at 1 or 2: a third pass of the loop would write over
  // the second slot.
  const int wanted = engine::Random::Range(1, 3);
  SaveData::Data& d = owner->data;
  // An order for one food does not reach the second slot, which would otherwise keep the food of
  // an earlier order.
  d.emergencyOrderMstItemId2 = d.emergencyOrderNeedNum2 = 0;
  for (int i = 0; i < wanted && i < int(foods.size()); ++i) {
    const int need = NeedNum(foods[size_t(i)].num, engine::Random::value());
    (i == 0 ? d.emergencyOrderMstItemId1 : d.emergencyOrderMstItemId2) = foods[size_t(i)].index;
    (i == 0 ? d.emergencyOrderNeedNum1 : d.emergencyOrderNeedNum2) = need;
  }
  // UpdateOrder takes an animal id above 0 as the sign of an existing order. Stored as 0, the
  // order would be made anew on each frame.
  d.emergencyOrderAnimalId = emergencyAnimalId == 0 ? 1 : emergencyAnimalId;
  d.emergencyOrderOutTimer = OutTime;
  d.emergencyOrderUserId = emergencyUserId;
  d.emergencyUserName = emergencyUserName;
  // A new order counts as unseen until its window is opened, both in the stored key and in the
  // flag.
  StoreCheck(0);
  IsCheck() = false;
  ShowVisitor(d.emergencyOrderAnimalId, emergencyUserName);
  return true;
}

bool EmergencyOrderManager::UpdateOrder() {
  SaveData* owner = SaveData::instance();
  if (!owner || PostManager::VisitMode()) return false;
  // A reference and not a copy: CreateOrder, called in the condition below, fills this same
  // record, and the pet and name are read from it right after.
  const SaveData::Data& d = owner->data;
  const auto& hooks = social_links::Hooks();
  // CreateOrder changes the record, so it stands last: the level, the waiting time, the tables and
  // the tutorial are tested first, and an existing order skips it.
  const bool shown =
      owner->GetCurrentLevelNum() > 2 && d.emergencyOrderInTimer <= 0 &&
      social_links::CallOr(hooks.tableNum, 0) > 0 &&
      social_links::CallOr(hooks.paperFlag, false, social_links::PaperTutorialType::Friend) &&
      (d.emergencyOrderAnimalId > 0 || CreateOrder());
  if (shown) {
    const std::string pet = PetSprite(d.emergencyOrderAnimalId);
    if (petSprite) petSprite->set_spriteName(pet);
    if (buttonPetSprite) buttonPetSprite->set_spriteName(pet);
    SetText(userNameLabel, PostManager::ShownName(d.emergencyUserName.value_or("")));
  }
  // Runs before the button is switched, so it goes by the state the previous frame left; the time
  // is first written one frame after the button appears.
  UpdateTime();
  Show(button, shown);
  if (!shown) social_links::CallIf(hooks.deleteVisitorCat);
  return shown;
}

void EmergencyOrderManager::UpdateTime() {
  SaveData* owner = SaveData::instance();
  if (!owner || !button || !button->activeSelf()) return;
  // This class sets the timer in CreateOrder and reads it here, but does not count it down.
  const float rest = owner->data.emergencyOrderOutTimer;
  if (rest > 0) {
    const std::string time = SaleManager::TimeText(rest);
    SetText(timeLabel, Body("780") + time + Body("781"));
    SetText(buttonTimeLabel, time);
  } else if (autoClose) {
    CloseEmergencyOrder();
  }
}

// Marks the order as seen and fills the window from the record. The texts are written once per
// opening; the remaining time alone is refreshed by UpdateTime.
void EmergencyOrderManager::OpenEmergencyOrder() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  StoreCheck(1);
  IsCheck() = true;
  Open(orderWindow);
  // FinishVisitor switches this off for the thank-you window, so each opening has to switch it on
  // again.
  autoClose = true;
  const SaveData::Data& d = owner->data;
  struct Slot {
    int id, need;
    engine::Ref<engine::ui::SpriteWidget> icon;
    engine::Ref<engine::ui::Label> needLabel, stockLabel;
  };
  for (const Slot& s : {Slot{d.emergencyOrderMstItemId1, d.emergencyOrderNeedNum1, foodIcon1,
                             needLabel1, stockLabel1},
                        Slot{d.emergencyOrderMstItemId2, d.emergencyOrderNeedNum2, foodIcon2,
                             needLabel2, stockLabel2}}) {
    // An empty second slot has no known food and its icon is hidden; the two labels hang below the
    // icon in the scene and vanish with it.
    const bool known = owner->GetMstItem(s.id) != nullptr;
    if (s.icon) {
      s.icon->gameObject()->SetActive(known);
      if (known) s.icon->set_spriteName(post_rows::ItemSprite(s.id));
    }
    SetText(s.needLabel, "x" + std::to_string(s.need));
    if (known) SetText(s.stockLabel, std::to_string(owner->GetItemCityNumFromItemId(s.id)));
  }
  if (foodGrid) foodGrid->Reposition();
  const std::string coins = "x" + std::to_string(RewardCoin());
  // The list also holds the label of the thank-you window. It gets its amount here, while the
  // order still exists, as FinishVisitor does not write it.
  for (const auto& label : coinLabelList) SetText(label, coins);
}

// The order is given whole or not at all: one slot short opens the failure window and nothing is
// sent. Foods and coins change in FinishVisitor, after the server has accepted, so a failed
// request costs the player nothing.
void EmergencyOrderManager::Check() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const SaveData::Data& d = owner->data;
  if (!Satisfied(*owner, d.emergencyOrderMstItemId1, d.emergencyOrderNeedNum1) ||
      !Satisfied(*owner, d.emergencyOrderMstItemId2, d.emergencyOrderNeedNum2)) {
    Open(failureWindow);
    return;
  }
  // A second tap while the request runs would otherwise deliver and pay the same order twice.
  if (isConnect) return;
  isConnect = true;
  engine::Ref<EmergencyOrderManager> self(this);
  JsonManager::Create(
      URL::FinishVisitor(),
      [self](JsonOperation&) {
        if (EmergencyOrderManager* m = self.get()) m->FinishVisitor();
      },
      [self](JsonOperation&) {
        if (EmergencyOrderManager* m = self.get()) m->isConnect = false;
      },
      nullptr,
      {DeviceIdKey, Global::deviceId, VisitorIdKey, std::to_string(d.emergencyOrderUserId)})
      ->Start();
}

void EmergencyOrderManager::FinishVisitor() {
  // Cleared first, because the GetVisitor call further down gives up while a request is marked as
  // running.
  isConnect = false;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  SaveData::Data& d = owner->data;
  Open(successWindow);
  // With the order over, the expired timer would make UpdateTime close the thank-you window.
  autoClose = false;
  social_links::CallIf(social_links::Hooks().deleteVisitorCat);
  // The foods, amounts and reward are copied before EmergencyOrderReset, since the report at the
  // end still needs them.
  const int id1 = d.emergencyOrderMstItemId1, id2 = d.emergencyOrderMstItemId2;
  const int need1 = d.emergencyOrderNeedNum1, need2 = d.emergencyOrderNeedNum2;
  const int coins = RewardCoin();
  if (id1 != 0) owner->AddItemCityFromItemId(id1, -need1, false);
  if (id2 != 0) owner->AddItemCityFromItemId(id2, -need2, false);
  d.coinNum += coins;
  owner->EmergencyOrderReset();
  d.chancePoint += 1;
  // The served visitor is dropped, so CreateOrder cannot build another order from it before a new
  // candidate arrives.
  emergencyUserId = emergencyAnimalId = 0;
  emergencyUserName.clear();
  GetVisitor();
  // Saved after the foods, coins, chance point and reset are all in place, so the record never
  // holds a payment beside an open order.
  owner->Save();
  BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::Visitor), 0, id1, id2, need1,
                                      need2, coins, 0, d.coinNum);
}

// Serves the close button and the expired timer alike, so it closes the result windows along with
// the order.
void EmergencyOrderManager::CloseEmergencyOrder() {
  Close(orderWindow);
  Close(successWindow);
  Close(failureWindow);
}

void EmergencyOrderManager::Visit() {
  SaveData* owner = SaveData::instance();
  if (owner) PostManager::VisitFromUserId(owner->data.emergencyOrderUserId);
}

const engine::MethodTable* EmergencyOrderManager::GetMethods() const {
  using E = EmergencyOrderManager;
  // Scene callbacks find methods by these strings; a renamed entry needs the same change where the
  // buttons are built.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OpenEmergencyOrder", &E::OpenEmergencyOrder),
                                   engine::Method("Check", &E::Check),
                                   engine::Method("CloseEmergencyOrder", &E::CloseEmergencyOrder),
                                   engine::Method("Visit", &E::Visit),
                               });
  return &table;
}
