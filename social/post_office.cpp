/*
 * Runs the player's side of the post office: it asks the server what waits, hands out foods that
 * others sent, and lets the player ask for foods through four slots. Start and Click both go
 * through PostCheck, whose reply lands in checkList; UpdateFlag reads that list, and
 * ReceiveRequest empties its food part once the foods are granted. A request goes from
 * OpenRequestWindow to a slot's Select, then to a food box's Click, which stores the food, and
 * last to Request, which sends it. currentRequestItem ties these steps together, and the slot
 * records in SaveData outlive the rows that show them.
 */
#include "social/post_office.h"

#include <cstdio>

#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/localization_custom.h"
#include "shop/daily_mission_manager.h"
#include "shop/shop_hooks.h"
#include "social/post_rows.h"
#include "social/social_links.h"

using namespace post_rows;

namespace {
using Category = ORMAccessMst::MstItemCategory;

// Kept apart from the PostManager, so the reply callbacks in SetIconId can clear the flag without
// holding the manager.
struct Statics {
  bool setIconId = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}
bool TownTutorial(const SaveData& owner) {
  return owner.data.tutorial <= 20;
}
}  // namespace

// ---- records

void PostManager::ReceiveData::FillCategory() {
  // The number is only the first answer: a master record for mstId replaces it, and an id without
  // a record keeps it. Zero and negative numbers become None, which makes ReceiveRequest skip the
  // stock.
  category = categoryNumber > 0 ? Category(categoryNumber) : Category::None;
  const SaveData* owner = SaveData::instance();
  const Mst_Item* item = owner ? owner->GetMstItem(mstId) : nullptr;
  if (item) category = Category(item->category);
}

std::string PostManager::ReceiveData::GetUserName() const {
  return ShownName(userName);
}

// ---- the post office

bool& PostManager::setIconId() {
  return S().setIconId;
}

// The flag is passed as a member pointer, so checkPost and checkRequest each block a second call
// of their own kind while the two kinds may overlap. done runs only after a reply has come back
// and the manager still exists, which is why the callers' lambdas can capture a plain this.
void PostManager::PostCheck(const std::string& url, bool PostManager::*flag,
                            std::function<void(const std::optional<CheckList>&)> done,
                            Velkor::JsonManager::Pairs more) {
  if (this->*flag) return;
  this->*flag = true;
  engine::Ref<PostManager> self(this);
  Velkor::JsonManager::Pairs form{PostDeviceId, Global::deviceId};
  form.insert(form.end(), more.begin(), more.end());
  Velkor::JsonManager::Create(
      url,
      [self, flag, done](Velkor::JsonOperation& op) {
        if (!self) return;
        // Cleared before done runs, so done may start the same check again.
        self.get()->*flag = false;
        auto reply = op.GetJson<CheckList>();
        // A reply that does not parse still reaches done, as nullopt.
        done(reply ? std::optional<CheckList>(*reply) : std::nullopt);
      },
      [self, flag](Velkor::JsonOperation&) {
        // A failed call only frees the flag; done is not called, so checkList keeps its former
        // value.
        if (self) self.get()->*flag = false;
      },
      nullptr, form)
      ->Start();
}

void PostManager::Start() {
  setIconId() = false;
  SaveData* owner = SaveData::instance();
  if (VisitMode() || !owner || TownTutorial(*owner)) return;
  // AutoOpen is a one-time order: it is cleared before Click, or the next Start would open the
  // window again. CheckPost is skipped on this path.
  if (AutoOpen()) {
    AutoOpen() = false;
    Click();
    return;
  }
  PostCheck(URL::CheckPost(), &PostManager::checkPost,
            [this](const std::optional<CheckList>& reply) { checkList = reply; });
}

void PostManager::UpdateFlag() {
  SaveData* owner = SaveData::instance();
  const bool waiting = checkList && (!checkList->request.empty() || !checkList->letter.empty());
  // The false given to CallOr is the fallback answer, and a false answer lights the mark even when
  // nothing waits.
  const bool paper = social_links::CallOr(social_links::Hooks().paperFlag, false,
                                          social_links::PaperTutorialType::Post);
  Show(flagObject, owner && owner->GetCurrentLevelNum() > 2 && (waiting || !paper));
  // Unlike the mark, the letter button does not look at the level.
  Show(letterButton, checkList && !checkList->letter.empty());
}

void PostManager::Click() {
  SaveData* owner = SaveData::instance();
  if (VisitMode() || !owner || TownTutorial(*owner)) return;
  // Levels 1 and 2 get the notice and no server call.
  if (owner->GetCurrentLevelNum() <= 2) {
    Open(levelWindow);
    return;
  }
  // The post window opens without waiting for this reply; when foods arrive, ReceiveRequest opens
  // its own window later.
  PostCheck(URL::CheckRequest(), &PostManager::checkRequest,
            [this](const std::optional<CheckList>& reply) { ApplyCheckRequest(reply); });
  Open(postWindow);
  social_links::CallIf(social_links::Hooks().openPaperTutorial,
                       social_links::PaperTutorialType::Post);
  SetIconId();
}

void PostManager::ApplyCheckRequest(const std::optional<CheckList>& reply) {
  // Replaces the whole list, so a nullopt reply also drops letters known from an earlier check.
  checkList = reply;
  // ReceiveRequest reads checkList without testing it, so this test is its precondition.
  if (checkList && !checkList->request.empty()) ReceiveRequest();
}

void PostManager::ReceiveRequest() {
  SaveData* owner = SaveData::instance();
  if (!owner || !requestGetItemBase) return;
  DestroyRows(requestGetItemList);
  std::vector<PostManager::ReceiveData> entries;
  // Empty entries are dropped here, so the count, the layout and the grants below all work on real
  // ones.
  for (auto& entry : checkList->request)
    if (entry) entries.push_back(*entry);
  const size_t count = entries.size();
  if (getItemScroll) {
    getItemScroll->ResetPosition();
    getItemScroll->set_enabled(count > 2);
  }
  const engine::Vector3 origin = requestGetItemBase->transform().localPosition();
  // One or two rows are centred on 0: one stands at 0, two start at -80. From three on, the first
  // row takes the template's x and the scroll view is enabled.
  const float firstX = count <= 2 ? -80.0f * float(count - 1) : origin.x;
  for (size_t k = 0; k < count; ++k) {
    ReceiveData& entry = entries[k];
    entry.FillCategory();
    const float x = firstX + GetItemDistance * float(k);
    // CloneRow takes an offset from the template, not a position: with the template at -250, a row
    // meant for x = -80 gets 170.
    RequestGetItem* row = CloneRow(requestGetItemBase.get(), {x - origin.x, 0, 0});
    row->Init(entry);
    requestGetItemList.emplace_back(row);
  }
  // Each entry adds its own food, while clearing a slot twice changes nothing more. Two foods for
  // one slot therefore both count.
  for (const ReceiveData& entry : entries) {
    if (entry.category != Category::None) owner->AddItemCity(entry.category, entry.mstId, 1, false);
    // The literal's type picks the overload: the int 0 clears the food, the 0.0f below clears the
    // countdown. slotId counts from 1, so slotId 2 frees index 1.
    owner->SetRequestItemData(entry.slotId - 1, 0);
    owner->SetRequestItemData(entry.slotId - 1, 0.0f);
  }
  requestGetItemBase->gameObject()->SetActive(false);
  Open(getItemWindow);
  owner->Save();
  owner->SaveRequestItemDataTransaction();
  // Without this a second ReceiveRequest on the same list would grant the foods again, and
  // UpdateFlag would still count them as waiting.
  checkList->request.clear();
}

void PostManager::OpenRequestWindow() {
  // Each row learns whether the one before it was locked, so requestItemList must stand in slot
  // order. The first locked row shows its condition and later ones a plain lock.
  bool beforeLock = false;
  for (auto& row : requestItemList)
    if (row) beforeLock = row->Init(this, beforeLock);
  Open(requestWindow);
  currentRequestItem = nullptr;
  for (auto& row : requestItemList)
    if (row) row->SetSelect(false);
  Show(requestBox, false);
}

void PostManager::Select(RequestItemRow* row) {
  SaveData* owner = SaveData::instance();
  // No change of slot while a request is running, because its success callback clears the choice.
  if (!row || row->lockFlag || request || !owner) return;
  currentRequestItem = row;
  for (auto& other : requestItemList)
    if (other) other->SetSelect(other.get() == row);
  Show(requestBox, true);
  DestroyRows(requestBoxItemList);
  if (!requestBoxItemBase) return;
  const std::vector<int>& recipes = owner->GetItemCityList(Category::recipe);
  int k = 0;
  // n is the number of a recipe and of the food that goes with it, counted within their
  // categories, not an item id. The list holds recipe n at n - 1.
  for (size_t n = 1; n <= recipes.size(); ++n) {
    if (recipes[n - 1] == 0) continue;
    const Mst_Item* food = owner->GetMstItem(Category::food, int(n));
    if (!food) continue;
    RequestBoxItem* box =
        CloneRow(requestBoxItemBase.get(),
                 {BoxDistance * float(k % BoxColumns), -BoxDistance * float(k / BoxColumns), 0});
    box->Init(this, *food);
    requestBoxItemList.emplace_back(box);
    ++k;
  }
  requestBoxItemBase->gameObject()->SetActive(false);
}

void PostManager::SelectFood(const Mst_Item& food) {
  SaveData* owner = SaveData::instance();
  if (!currentRequestItem || !owner) return;
  // food.id goes in through the int overload, so the slot's countdown is left alone. The row then
  // reads the record back and redraws; nothing is sent until Request.
  owner->SetRequestItemData(currentRequestItem->index, food.id);
  currentRequestItem->data = owner->GetRequestItemData(currentRequestItem->index);
  currentRequestItem->ShowItem();
}

void PostManager::Request() {
  SaveData* owner = SaveData::instance();
  if (request || !currentRequestItem || !owner) return;
  const RequestItem::Data slot = owner->GetRequestItemData(currentRequestItem->index);
  // ShowItem activates the icon only for an item with a master record, so a hidden icon means
  // there is no food that can be asked for.
  const bool icon = currentRequestItem->requestIcon &&
                    currentRequestItem->requestIcon->gameObject()->activeSelf();
  if (slot.mstId <= 0 || !icon) return;
  request = true;
  engine::Ref<PostManager> self(this);
  // Copied out because OpenRequestWindow can clear currentRequestItem while the call runs. The
  // server gets index + 1, the counterpart of the slotId - 1 in ReceiveRequest.
  const int index = slot.index;
  Velkor::JsonManager::Create(
      URL::InsertRequest(),
      [self, index](Velkor::JsonOperation&) {
        if (!self) return;
        self->request = false;
        // The countdown starts only on success. The save data is fetched afresh, since it may have
        // gone since the call began.
        if (SaveData* o = SaveData::instance()) o->SetRequestItemData(index, RequestTime);
        DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PostRequest, 1);
        shop_hooks::CallIf(shop_hooks::Hooks().cityMissionProgress,
                           shop_hooks::CityMissionType::RequestPost, 1);
        self->currentRequestItem = nullptr;
        for (auto& row : self->requestItemList)
          if (row) row->SetSelect(false);
        Show(self->requestBox, false);
      },
      [self](Velkor::JsonOperation&) {
        // The food and the chosen slot stay, so the player can send the same request again.
        if (self) self->request = false;
      },
      nullptr, {PostDeviceId, Global::deviceId, "mstId", slot.mstId, "slotId", index + 1})
      ->Start();
}

void PostManager::SetIconId() {
  SaveData* owner = SaveData::instance();
  // The flag covers only the running call: either outcome clears it, and the next Click sends the
  // icon again.
  if (setIconId() || !owner) return;
  setIconId() = true;
  Velkor::JsonManager::Create(
      URL::SetIconId(), [](Velkor::JsonOperation&) { setIconId() = false; },
      [](Velkor::JsonOperation&) { setIconId() = false; }, nullptr,
      {PostDeviceId, Global::deviceId, "iconId", owner->data.favoriteAnimalId})
      ->Start();
}

const engine::MethodTable* PostManager::GetMethods() const {
  using P = PostManager;
  // Buttons reach these methods by name, so a string here must match the one given to the button
  // in the scene.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Click", &P::Click),
          engine::Method("OpenRequestWindow", &P::OpenRequestWindow),
          engine::Method("Request", &P::Request),
          engine::Method("OpenReceiveRequestWindow", &P::OpenReceiveRequestWindow),
          engine::Method("ReceiveOK", &P::ReceiveOK),
          engine::Method("CloseReceiveRequest", &P::CloseReceiveRequest),
          engine::Method("OpenThankYouWindow", &P::OpenThankYouWindow),
      });
  return &table;
}

// ---- the slot rows

int RequestItemRow::GetSlotCount(int supportNum) {
  // Going down from the top finds the highest open slot first, which relies on LockNumList never
  // falling. A count of 399 fails 400, passes 100 and gives 2.
  for (int i = 3; i >= 0; --i)
    if (supportNum >= LockNumList[size_t(i)]) return i;
  return 0;
}

bool RequestItemRow::Init(PostManager* manager, bool beforeLock) {
  postManager = manager;
  SaveData* owner = SaveData::instance();
  const int supportNum = owner ? owner->data.supportNum : 0;
  // index is used unchecked, so it must be 0 to 3 before Init.
  const int need = LockNumList[size_t(index)];
  lockFlag = supportNum < need;
  Show(lockObject, lockFlag && beforeLock);
  Show(conditionObject, lockFlag && !beforeLock);
  if (conditionLabel)
    conditionLabel->set_text(
        std::to_string(need - supportNum) +
        LocalizationCustom::Get("772", LocalizationCustom::LocalizeType::Normal));
  data = owner ? owner->GetRequestItemData(index) : RequestItem::Data(0, index, 0);
  ShowItem();
  return lockFlag;
}

void RequestItemRow::SetSelect(bool on) {
  selectFlag = on;
  Show(selectObject, on);
}

void RequestItemRow::ShowItem() {
  SaveData* owner = SaveData::instance();
  item = owner ? owner->GetMstItem(data.mstId) : nullptr;
  if (!requestIcon) return;
  requestIcon->gameObject()->SetActive(item != nullptr);
  if (item) requestIcon->set_spriteName(ItemSprite(data.mstId));
}

void RequestItemRow::Select() {
  if (lockFlag || !postManager) return;
  postManager->Select(this);
}

void RequestItemRow::Update() {
  // Read every frame, so a countdown started or cleared elsewhere shows without a call to the row.
  // The icon is left to Init and SelectFood.
  if (SaveData* owner = SaveData::instance()) data = owner->GetRequestItemData(index);
  const bool running = data.time > 0 && !lockFlag;
  if (running && timeLabel) {
    // The fraction is cut off: 21599.5 seconds show as 05:59:59.
    const int s = int(data.time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    timeLabel->set_text(text);
  }
  Show(runningObject, running);
  // A slot that is counting down takes no taps.
  if (boxCollider) boxCollider->set_enabled(!running);
}

const engine::MethodTable* RequestItemRow::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Select", &RequestItemRow::Select)});
  return &table;
}

// ---- the choice and receipt rows

void RequestBoxItem::Init(PostManager* manager, const Mst_Item& food) {
  postManager = manager;
  // A copy, so a later Click does not depend on the master list staying as it was.
  mstItem = food;
  SaveData* owner = SaveData::instance();
  if (nameLabel && owner) nameLabel->set_text(owner->GetMstItemName(food.id));
  if (numLabel && owner)
    numLabel->set_text(std::to_string(owner->GetItemCityNum(Category::food, food.id)));
  if (icon) icon->set_spriteName(ItemSprite(food.id));
}

void RequestBoxItem::Click() {
  if (postManager) postManager->SelectFood(mstItem);
}

const engine::MethodTable* RequestBoxItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &RequestBoxItem::Click)});
  return &table;
}

void RequestGetItem::Init(const PostManager::ReceiveData& data) {
  receiveData = data;
  if (icon) icon->set_spriteName(ItemSprite(data.mstId));
  if (nameLabel) nameLabel->set_text(data.GetUserName());
}

void RequestGetItem::Visit() {
  // Qualified because the member Visit hides the function of the same name.
  post_rows::Visit(receiveData.userId);
}

const engine::MethodTable* RequestGetItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Visit", &RequestGetItem::Visit)});
  return &table;
}
