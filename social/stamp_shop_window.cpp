/*
 * Loads the stamp catalogue, lists its shop rows as cells and carries out purchases. Open uses the
 * shared cache or requests it first; CreateList then builds the cells, a cell click picks the row
 * to buy and opens the confirm window, and ClickBuyButton sends the request. Both replies replace
 * the whole cache, so the look-ups answer from the latest one. One flag, isConnect, covers loading
 * and buying, so each path that ends a request or gives up must clear it.
 */
#include "social/stamp_shop_window.h"

#include <algorithm>
#include <charconv>

#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/resources.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/daily_mission_manager.h"
#include "social/stamp_item.h"
#include "state/save_data.h"

namespace {
struct Cache {
  std::shared_ptr<StampShopWindow::StampShopJson> data;
};
}  // namespace

// Returns a reference, so assigning to it replaces the catalogue for every reader. It may hold
// null, which callers must test.
std::shared_ptr<StampShopWindow::StampShopJson>& StampShopWindow::StampShopData() {
  return ResetStatic<Cache>().data;
}

// The result is a copy and stays valid when a later reply replaces the cache.
std::optional<StampShopWindow::StampDto> StampShopWindow::GetStampDto(int id) {
  if (const auto& cache = StampShopData())
    for (const auto& s : cache->stampList)
      if (s && s->id == id) return *s;
  return std::nullopt;
}

// An unknown id adds nothing, and an id given twice has its stamps added twice.
std::vector<StampShopWindow::StampDto> StampShopWindow::GetStampDto(const std::vector<int>& ids) {
  std::vector<StampDto> out;
  if (const auto& cache = StampShopData())
    for (int id : ids)
      for (const auto& s : cache->stampList)
        if (s && s->id == id) out.push_back(*s);
  return out;
}

std::vector<StampShopWindow::StampDto> StampShopWindow::GetDefaultStampDto() {
  std::vector<StampDto> out;
  if (const auto& cache = StampShopData())
    for (const auto& s : cache->stampList)
      if (s && s->isDefault != 0) out.push_back(*s);
  return out;
}

std::optional<StampShopWindow::StampShopDto> StampShopWindow::GetStampShopDto(int id) {
  if (const auto& cache = StampShopData())
    for (const auto& row : cache->stampShopList)
      if (row && row->id == id) return *row;
  return std::nullopt;
}

// A part counts only if the whole of it is an int, so "12x", " 13" with its space, an empty part
// and an overflowing number are dropped without stopping the rest. In "12,x,13" the parts start at
// 0, 3 and 5, giving 12 and 13; start then becomes 8, past the size of 7, and the loop ends.
std::vector<int> StampShopWindow::ConvertToIntList(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && ptr == last && first != last) out.push_back(value);
    start = end + 1;
  }
  return out;
}

// ---- the shop window

engine::GameObject* StampShopWindow::LoadStampObject(int id) {
  return dynamic_cast<engine::GameObject*>(Resources::Load(StampPath(id), false));
}

int StampShopWindow::CurrentItemVersion() {
  return platform::PlayerPrefs::GetInt(CurrentItemVersionKey, 0);
}

// The marks show while the stored version is below newItemVersion. A player with nothing stored
// reads as 0 and so sees them.
void StampShopWindow::SetNoticeObject() {
  for (auto& mark : noticeObjects)
    if (mark) mark->SetActive(CurrentItemVersion() < newItemVersion);
}

void StampShopWindow::Open() {
  if (StampShopData()) {
    Open(nullptr);
    return;
  }
  if (isConnect) return;
  isConnect = true;
  // The reply can arrive after the window is gone, so the callbacks hold a Ref and test it before
  // use.
  engine::Ref<StampShopWindow> self(this);
  Velkor::JsonManager::Create(
      URL::GetStampShop(),
      [self](Velkor::JsonOperation& op) {
        if (self) self->ApplyLoad(op.GetJson<StampShopJson>());
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->isConnect = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

// The flag is cleared before the null test; an unreadable reply would otherwise block later
// attempts. In that case the cache stays empty, and the next Open asks again.
void StampShopWindow::ApplyLoad(const std::shared_ptr<StampShopJson>& reply) {
  isConnect = false;
  if (!reply) return;
  StampShopData() = std::make_shared<StampShopJson>(*reply);
  Open(nullptr);
}

void StampShopWindow::Open(std::function<void()> afterBuy) {
  buyResult = std::move(afterBuy);
  // Stored before SetNoticeObject, which reads it back; the other way round the marks would stay
  // on until the next refresh.
  platform::PlayerPrefs::SetInt(CurrentItemVersionKey, newItemVersion);
  SetNoticeObject();
  CreateList();
  if (listWindow) listWindow->Open();
}

void StampShopWindow::CreateList() {
  const auto cache = StampShopData();
  if (!cache) return;
  SaveData* owner = SaveData::instance();
  if (coinLabel) coinLabel->set_text(std::to_string(owner ? owner->data.coinNum : 0));
  if (diamondLabel) diamondLabel->set_text(std::to_string(owner ? owner->data.diamondPoint : 0));
  if (friendCoinLabel) friendCoinLabel->set_text(std::to_string(cache->friendCoin));
  if (!stampItemBase) return;
  stampItemBase->gameObject()->SetActive(true);
  auto& rows = cache->stampShopList;
  // Sorts the cached list itself: highest needVer first, then lowest id, with empty rows last. The
  // null test comes first because the comparison below dereferences both sides.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return bool(a) && !b;
    return a->needVer != b->needVer ? a->needVer > b->needVer : a->id < b->id;
  });
  size_t taken = 0;
  engine::Ref<StampShopWindow> self(this);
  for (const auto& row : rows) {
    if (taken == stampItemList.size()) {
      StampItem* cell =
          engine::Instantiate(stampItemBase.get(), stampItemBase->transform().parent());
      cell->clickAction = [self](int shopId) {
        if (self) self->ClickStampItem(shopId);
      };
      stampItemList.emplace_back(cell);
    }
    StampItem* cell = stampItemList[taken].get();
    // A refused row does not advance taken, so the same cell is offered to the next row and no gap
    // appears. If no later row takes it, the loop below hides it.
    if (!cell || !cell->InitializeShop(row)) continue;
    cell->gameObject()->SetActive(true);
    ++taken;
  }
  for (size_t i = taken; i < stampItemList.size(); ++i)
    if (stampItemList[i]) stampItemList[i]->gameObject()->SetActive(false);
  stampItemBase->gameObject()->SetActive(false);
  if (scrollGrid) scrollGrid->Reposition();
}

// Keeps a copy of the row, which the buy button and the purchase reply use later, even after the
// cache is replaced. A row may list several stamps, but only the first readable id is previewed.
void StampShopWindow::ClickStampItem(int shopId) {
  currentStampShop = GetStampShopDto(shopId);
  if (!currentStampShop) return;
  const std::vector<int> ids = ConvertToIntList(currentStampShop->stampId);
  if (ids.empty() || !PutStamp(stampParent.get(), ids.front())) return;
  if (moneyTypeSprite)
    moneyTypeSprite->set_spriteName(StampItem::MoneySprite(currentStampShop->moneyType));
  if (moneyLabel) moneyLabel->set_text(std::to_string(currentStampShop->money));
  const auto stamp = GetStampDto(ids.front());
  if (animationObject) animationObject->SetActive(stamp && stamp->animation != 0);
  if (confirmWindow) confirmWindow->Open();
}

void StampShopWindow::ClickBuyButton() {
  if (isConnect || !currentStampShop) return;
  isConnect = true;
  const int type = currentStampShop->moneyType;
  if (type == 0 || type == 1) {
    // The currency check's numbering: 0 diamonds, 1 coins.
    const int currency = type == 0 ? 1 : 0;
    // A failed check sends nothing, so the flag must be released here for the button to work
    // again. Friend coins (type 2) skip this check and go straight to the request.
    if (!BuyDiamondWindow::CheckCurrency(true, currency, currentStampShop->money,
                                         engine::FindObjectOfType<BuyCheckWindow>())) {
      isConnect = false;
      return;
    }
  }
  engine::Ref<StampShopWindow> self(this);
  Velkor::JsonManager::Create(
      URL::BuyStampShop(),
      [self](Velkor::JsonOperation& op) {
        if (self) self->ApplyBuy(op.GetJson<StampShopJson>());
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->isConnect = false;
      },
      nullptr, {PostDeviceId, Global::deviceId, PostMstShopId, currentStampShop->id})
      ->Start();
}

void StampShopWindow::ApplyBuy(const std::shared_ptr<StampShopJson>& reply) {
  isConnect = false;
  if (!reply) return;
  StampShopData() = std::make_shared<StampShopJson>(*reply);
  if (confirmWindow) confirmWindow->Close();
  // Result 2 is a refusal: the new cache is kept, but nothing is charged and buyResult is not
  // called.
  if (reply->resultId == 2) {
    if (buyFailureWindow) buyFailureWindow->Open();
    return;
  }
  SaveData* owner = SaveData::instance();
  if (owner && currentStampShop && currentStampShop->moneyType != 2) {
    using Cat = BuyDiamondWindow::Category;
    SaveData::Data& d = owner->data;
    const int money = currentStampShop->money;
    const bool diamonds = currentStampShop->moneyType == 1;
    // A reference into the save data, so the subtraction below changes the real balance. With 500
    // coins and a price of 100, before stays 500 and paying becomes 400; both are reported, along
    // with the untouched balance of the other currency.
    int& paying = diamonds ? d.diamondPoint : d.coinNum;
    const int before = paying;
    paying -= money;
    if (!diamonds)
      DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin, money);
    BuyDiamondWindow::SendUserItemsData(
        int(Cat::StampShop), currentStampShop->id, currentStampShop->moneyType, money,
        diamonds ? d.coinNum : d.diamondPoint, 0, money, before, paying);
    // Saved at once: the server has made the sale.
    owner->Save();
  }
  if (buyResult) buyResult();
  // Runs after the charge and the cache swap, so the labels and cells show the new balances and
  // rows.
  CreateList();
}

const engine::MethodTable* StampShopWindow::GetMethods() const {
  using W = StampShopWindow;
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("Open", static_cast<void (W::*)()>(&W::Open)),
                                   engine::Method("ClickBuyButton", &W::ClickBuyButton),
                               });
  return &table;
}
