// The post office's other side: other players' requests, answering one,
// and the thank-you letters with their rewards.

#include <algorithm>

#include "net/url.h"
#include "shell/localization_custom.h"
#include "social/post_office.h"
#include "social/post_rows.h"

using namespace post_rows;

namespace {
using Category = ORMAccessMst::MstItemCategory;

std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
// The slot count grows with the number of requests the player has answered: 100 gives 2 and 400
// gives 3. Without save data it is worked out for 0.
int SlotCount() {
  const SaveData* owner = SaveData::instance();
  return RequestItemRow::GetSlotCount(owner ? owner->data.supportNum : 0);
}
// The player's stock of that item.
int Stock(int mstId) {
  // Without save data the stock counts as 0, so checking a row leads to the no-stock window.
  SaveData* owner = SaveData::instance();
  return owner ? owner->GetItemCityNumFromItemId(mstId) : 0;
}
}  // namespace

// Only sends the request; the window opens in ApplyRequestList once the answer is in. A second
// call while receiveRequest is set sends nothing.
void PostManager::OpenReceiveRequestWindow() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const std::string stock = owner->GetItemCitywSortString(Category::food);
  // The same food stock goes out under all three keys, as pairs such as 4_5,2_3 for five of item 4
  // and three of item 2.
  PostCheck(URL::GetRequestList(), &PostManager::receiveRequest,
            [this](const std::optional<CheckList>& reply) { ApplyRequestList(reply); },
            {"fruit", stock, "vegetables", stock, "food", stock, "slotCount", SlotCount()});
}

// Rebuilds the rows from the reply. With no reply the window still opens, but empty and with the
// limit unchanged.
void PostManager::ApplyRequestList(const std::optional<CheckList>& reply) {
  // Cleared before anything else, because while it stays set the list cannot be requested again.
  receiveRequest = false;
  DestroyRows(receiveItemList);
  // It may point at one of the rows just destroyed.
  currentReceiveItem = nullptr;
  if (reply && receiveItemBase) {
    float k = 0;
    for (const auto& entry : reply->request) {
      // Empty entries are skipped without advancing k, so they leave no gap between the rows.
      if (!entry) continue;
      // Copied because the reply is const and FillCategory changes the entry.
      ReceiveData data = *entry;
      data.FillCategory();
      ReceiveItem* row = CloneRow(receiveItemBase.get(), {0, -ReceiveItemDistance * k, 0});
      row->Init(this, data);
      receiveItemList.emplace_back(row);
      ++k;
    }
  }
  if (receiveItemBase) receiveItemBase->gameObject()->SetActive(false);
  // Must come before UpdateLimitLabel, which leaves the text alone while this window is not open.
  Open(receiveRequestWindow);
  if (reply) {
    SetDailyLimit(*reply);
    UpdateLimitLabel();
  }
}

// The list holds one limit per slot count. With 3 slots {3, 3, 5, 10} gives 10, while {4, 4} is
// too short and the previous limit stays.
void PostManager::SetDailyLimit(const CheckList& reply) {
  const int slotCount = SlotCount();
  if (reply.dailyLimit && int(reply.dailyLimit->size()) > slotCount)
    dailyLimit = (*reply.dailyLimit)[size_t(slotCount)];
}

// The label is shown only while checkList holds a reply. The limit itself comes from elsewhere,
// through SetDailyLimit.
void PostManager::UpdateLimitLabel() {
  if (!limitLabel) return;
  limitLabel->gameObject()->SetActive(checkList.has_value());
  if (!checkList) return;
  if (receiveRequestWindow && !receiveRequestWindow->openFlag()) return;
  std::string text = dailyLimit <= 0 ? Body("803") : Body("800") + std::to_string(dailyLimit);
  // Japanese needs a further word after the number; the other languages end on it.
  if (dailyLimit > 0 && LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal))
    text += Body("772");
  limitLabel->set_text(text);
}

// Remembers the row that ReceiveOK and the later steps work on. With no stock the remembered row
// is left as it was and no confirmation opens.
void PostManager::CheckReceiveRequest(ReceiveItem* row, const std::string& name,
                                      const std::string& sprite, int itemNum) {
  if (itemNum <= 0) {
    Open(noStockWindow);
    return;
  }
  currentReceiveItem = row;
  if (confirmTitleLabel) confirmTitleLabel->set_text(Body("775") + name + Body("776"));
  if (confirmIcon) confirmIcon->set_spriteName(sprite);
  if (confirmNumLabel) confirmNumLabel->set_text(std::to_string(itemNum));
  Open(confirmWindow);
}

void PostManager::ReceiveOK() {
  if (!currentReceiveItem) return;
  PostCheck(URL::ExecuteRequest(), &PostManager::recieveOk,
            [this](const std::optional<CheckList>& reply) { ApplyExecuteRequest(reply); },
            {"requestId", currentReceiveItem->receiveData.requestId, "slotCount", SlotCount()});
}

// Result 1 means the food was given, 0 and 2 are refusals with their own texts, and other results
// open no window. The limit is refreshed for every result as long as there is a reply.
void PostManager::ApplyExecuteRequest(const std::optional<CheckList>& reply) {
  recieveOk = false;
  SaveData* owner = SaveData::instance();
  if (!reply || !owner) return;
  switch (reply->result) {
    case 0:
    case 2:
      if (errorLabel) errorLabel->set_text(Body(reply->result == 0 ? "793" : "801"));
      Open(noRequestWindow);
      break;
    case 1:
      // Raised before SetDailyLimit runs below, so the limit is looked up with the slot count that
      // includes this answer.
      ++owner->data.supportNum;
      ++owner->data.dailySupportNum;
      if (currentReceiveItem) {
        const ReceiveData& data = currentReceiveItem->receiveData;
        // Takes one of the food from the stock. The rows keep their old numbers until
        // CloseReceiveRequest refreshes them.
        owner->AddItemCity(data.category, data.mstId, -1, true);
      }
      // Saved after both counters and the stock have changed, so that they are stored together.
      owner->Save();
      Open(successWindow);
      break;
    default:
      break;
  }
  SetDailyLimit(*reply);
  UpdateLimitLabel();
}

// Ends an answer: closes its windows, removes the row it was about, whatever the result, and moves
// the others up.
void PostManager::CloseReceiveRequest() {
  Close(successWindow);
  Close(confirmWindow);
  Close(noRequestWindow);
  if (currentReceiveItem) {
    auto at = std::find(receiveItemList.begin(), receiveItemList.end(), currentReceiveItem);
    // Taken out of the list before the object is destroyed, so the loop below never meets it.
    if (at != receiveItemList.end()) receiveItemList.erase(at);
    engine::Destroy(currentReceiveItem->gameObject());
  }
  currentReceiveItem = nullptr;
  if (!receiveItemBase) return;
  // Positions are worked out afresh from the template, so repeated calls do not add up shifts.
  const engine::Vector3 origin = receiveItemBase->transform().localPosition();
  float k = 0;
  for (auto& row : receiveItemList) {
    if (!row) continue;
    row->transform().set_localPosition(origin - engine::Vector3{0, ReceiveItemDistance * k, 0});
    // Another row may ask for the same food, whose stock has just gone down.
    row->RefreshNum();
    ++k;
  }
}

void PostManager::OpenThankYouWindow() {
  PostCheck(URL::CheckLetter(), &PostManager::checkLetter,
            [this](const std::optional<CheckList>& reply) { ApplyLetters(reply); });
}

// Books the rewards of all letters but makes one row per sender. A missing reply also empties
// checkList, which hides the limit label at its next update.
void PostManager::ApplyLetters(const std::optional<CheckList>& reply) {
  checkLetter = false;
  checkList = reply;
  SaveData* owner = SaveData::instance();
  if (!checkList || checkList->letter.empty() || !owner) return;
  if (greetingLabel)
    greetingLabel->set_text(Body("767") + owner->data.userName.value_or("") + Body("768"));
  int letters = 0;
  for (const auto& entry : checkList->letter) letters += entry ? 1 : 0;
  if (letterScroll) {
    letterScroll->ResetPosition();
    // Scrolling is switched on from three letters upwards; empty entries are not counted.
    letterScroll->set_enabled(letters > 2);
  }
  DestroyRows(letterItemList);
  int coin = 0, diamond = 0;
  for (const auto& entry : checkList->letter) {
    if (!entry) continue;
    ReceiveData data = *entry;
    data.FillCategory();
    // Added before the sender check, so a sender's second letter still pays. Letters of 100, 50
    // and 100 coins from players 7, 9 and 7 make two rows and x250.
    coin += data.coin;
    diamond += data.diamond;
    bool known = false;
    for (const auto& row : letterItemList) known = known || row->receiveData.userId == data.userId;
    if (known || !letterItemBase) continue;
    // The offset counts the rows made so far, not the letters read, so skipped letters leave no
    // gap.
    LetterItem* row =
        CloneRow(letterItemBase.get(), {0, -LetterItemDistance * float(letterItemList.size()), 0});
    row->Init(data);
    letterItemList.emplace_back(row);
  }
  if (letterItemBase) letterItemBase->gameObject()->SetActive(false);
  if (coinTotalLabel) coinTotalLabel->set_text(std::string("x").append(std::to_string(coin)));
  Show(diamondObject, diamond > 0);
  if (diamond > 0) {
    if (diamondTotalLabel)
      diamondTotalLabel->set_text(std::string("x").append(std::to_string(diamond)));
    owner->data.diamondPoint += diamond;
  }
  // The window shows the coins as a reward and then forgets the letters.
  owner->data.coinNum += coin;
  Open(letterWindow);
  owner->Save();
  // Empties only the letters. checkList itself keeps its value, which the limit label depends on.
  checkList->letter.clear();
}

// ---- the rows

void ReceiveItem::Init(PostManager* manager, const PostManager::ReceiveData& data) {
  postManager = manager;
  receiveData = data;
  if (petIcon) {
    // An iconId of 0 or less means no pet: the icon is hidden and no sprite is looked up.
    petIcon->gameObject()->SetActive(data.iconId > 0);
    if (data.iconId > 0) petIcon->set_spriteName(PetSprite(data.iconId));
  }
  if (itemIcon) itemIcon->set_spriteName(ItemSprite(data.mstId));
  if (diamondIcon) diamondIcon->gameObject()->SetActive(data.diamond > 0);
  // With the diamond icon hidden the coin moves to x = 0, keeping its height and depth.
  if (coinIcon && data.diamond <= 0) {
    engine::Vector3 at = coinIcon->transform().localPosition();
    coinIcon->transform().set_localPosition({0, at.y, at.z});
  }
  if (nameLabel) nameLabel->set_text(data.GetUserName());
  RefreshNum();
}

// Keeps a copy of the stock that Check passes on, so it has to be called again whenever the stock
// changes.
void ReceiveItem::RefreshNum() {
  itemNum = Stock(receiveData.mstId);
}

// Passes the sprite the row is showing, or works it out from the item when the row has no icon.
void ReceiveItem::Check() {
  if (!postManager) return;
  postManager->CheckReceiveRequest(
      this, receiveData.GetUserName(),
      itemIcon ? itemIcon->spriteName() : ItemSprite(receiveData.mstId), itemNum);
}

void ReceiveItem::Visit() {
  // The qualifier is needed: inside the class the plain name means this method, which takes no
  // argument.
  post_rows::Visit(receiveData.userId);
}

// Lets the two methods be called by name. The table is built on the first call, on top of the base
// class's own, and shared by all rows.
const engine::MethodTable* ReceiveItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Check", &ReceiveItem::Check), engine::Method("Visit", &ReceiveItem::Visit)});
  return &table;
}

// Shows only who wrote: coins and diamonds appear in the window's totals, not in the row.
void LetterItem::Init(const PostManager::ReceiveData& data) {
  receiveData = data;
  if (petIcon) {
    petIcon->gameObject()->SetActive(data.iconId > 0);
    if (data.iconId > 0) petIcon->set_spriteName(PetSprite(data.iconId));
  }
  if (nameLabel) nameLabel->set_text(data.GetUserName());
}

void LetterItem::Visit() {
  post_rows::Visit(receiveData.userId);
}

const engine::MethodTable* LetterItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Visit", &LetterItem::Visit)});
  return &table;
}
