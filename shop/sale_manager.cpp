// The timed sale: selection over the sale list, the rest time, the items and
// the product shown, the counters of the player's sale row, and the purchase.

#include "shop/sale_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "framework/global.h"
#include "framework/reply_date_time.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/shell_links.h"

namespace {

using Cat = BuyDiamondWindow::Category;
using CT = SaleManager::ConditionsType;

int64_t Ticks(const engine::DateTime& t) {
  return engine::Clock::TicksFromDate(t);
}

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Empty parts are kept, so "1,,2" gives three parts and an empty text gives one empty part;
// callers have to skip them. At the last part end is npos, and substr cuts the oversized length to
// what remains.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// Accepts a number only when it uses up the whole text: "12" passes, "12a" fails because just two
// characters were used. Text without a number or out of int range makes stoi throw, which also
// ends as false. On failure value stays 0, and ParseItems relies on that.
bool SaleManager::TryPerceInt(const std::string& text, int& value) {
  value = 0;
  if (text.empty()) return false;
  try {
    size_t used = 0;
    const int v = std::stoi(text, &used);
    if (used != text.size()) return false;
    value = v;
    return true;
  } catch (...) {
    return false;
  }
}

int SaleManager::GetSceneNo() {
  return engine::Scenes::GetActiveSceneName() == "Cage" ? 1 : 2;
}

// Percent off, rounded down: 300 to 200 gives 33.3 and shows 33. A price before the sale below 1
// gives 0 and avoids the division by zero.
int SaleManager::Discount(int before, int after) {
  if (before < 1) return 0;
  const float rate = (1.0f - float(after) / float(before)) * 100.0f;
  return int(std::floor(rate));
}

// From one day on only whole days are shown, so 200000 seconds give 2 and the day text. Below
// that, 3725.9 seconds give 01:02:05. Hours therefore stay under 24 and the text fits the buffer.
std::string SaleManager::TimeText(double seconds) {
  const int64_t whole = int64_t(seconds);
  if (whole >= 86400)
    return std::to_string(whole / 86400) +
           LocalizationCustom::Get("143", LocalizationCustom::LocalizeType::Normal);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(whole / 3600), int(whole / 60 % 60),
                int(whole % 60));
  return text;
}

// Reads entries of the form category_number_amount, separated by commas. "1_5_2,3__4" gives one
// item, category 1, number 5, amount 2; the second entry is dropped for its empty middle part.
// Parts beyond the third are ignored.
std::vector<SaleManager::ItemInfo> SaleManager::ParseItems(const std::string& itemInfo) {
  std::vector<ItemInfo> items;
  for (const std::string& entry : Split(itemInfo, ',')) {
    if (entry.empty()) continue;
    const auto parts = Split(entry, '_');
    if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) continue;
    int v[3];
    bool any = false;
    // The |= does not short-circuit, so all three values are set even after one has parsed. One
    // readable number is enough to keep the entry, with 0 for the others.
    for (int i = 0; i < 3; ++i) any |= TryPerceInt(parts[size_t(i)], v[i]);
    if (any) items.push_back({Cat(v[0]), v[1], v[2]});
  }
  return items;
}

void SaleManager::LoadUserSales() {
  SaveData* owner = SaveData::instance();
  userSaleList = owner && owner->oRMAccess
                     ? owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Sale)
                     : std::vector<Tbl_User_Item>{};
}

// state08 is the purchase count that SaveUserSale raises; a sale without a saved row counts as not
// bought.
bool SaleManager::GetUserSaleBuy(int id) const {
  for (const Tbl_User_Item& r : userSaleList)
    if (r.item_id == id) return r.state08 > 0;
  return false;
}
int SaleManager::GetUserSaleTime(int id) const {
  for (const Tbl_User_Item& r : userSaleList)
    if (r.item_id == id) return r.state01;
  return 0;
}
int SaleManager::GetUserSaleLoopNum(int id) const {
  for (const Tbl_User_Item& r : userSaleList)
    if (r.item_id == id) return std::max(r.state03, 0);
  return 0;
}
// The first showing is recognised by the missing row, so this has to be asked before SaveUserSale
// inserts one.
bool SaleManager::GetUserSaleFirst(int id) const {
  for (const Tbl_User_Item& r : userSaleList)
    if (r.item_id == id) return false;
  return true;
}

void SaleManager::SetSaleButton(bool show) {
  if (saleButton) saleButton->SetActive(show);
}

void SaleManager::Start() {
  // On a visit nothing is loaded, so no sale is chosen from here.
  if (shell_links::CallOr(shell_links::Hooks().visitMode, false)) return;
  LoadMstSaleList();
}

void SaleManager::LoadMstSaleList() {
  // The reply can arrive after this component is gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  engine::Ref<SaleManager> self(this);
  JsonManager::Create(URL::LoadMstSale(),
                      [self](JsonOperation& jo) {
                        if (!self) return;
                        auto reply = jo.GetJson<MstSaleList>();
                        if (reply) self->LoadMstSaleListSuccess(*reply);
                      },
                      nullptr, nullptr, {"device_id", Global::deviceId})
      ->Start();
}

// Takes over what the reply really holds: an empty list or an unreadable date keeps the value
// already stored. Check comes last because it reads the list and both times.
void SaleManager::LoadMstSaleListSuccess(const std::optional<MstSaleList>& reply) {
  SaveData* owner = SaveData::instance();
  if (!reply || !owner) return;
  if (!reply->mstSaleList.empty()) owner->mstSaleList = reply->mstSaleList;
  if (auto t = ParseReplyDateTime(reply->insertTime)) owner->userInsertTime = *t;
  if (auto t = ParseReplyDateTime(reply->nowTime)) owner->serverNowTime = *t;
  // The remaining time is counted as restTime less minusTime, so the count starts again from the
  // new server time.
  owner->minusTime = 0;
  Check();
}

// Tests one condition of a sale row against the player. It is not a pure test: a looping login
// condition also writes identityNo, the number of the current round, which later goes into the
// timer and the saved row.
bool SaleManager::CheckConditions(int type, int n, int loop, int cycle) {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  const SaveData::Data& d = owner->data;
  switch (CT(type)) {
    case CT::LoginNum1: {
      const int64_t days = (Ticks(owner->serverNowTime) - Ticks(owner->userInsertTime)) /
                           engine::Clock::kTicksPerDay;
      // Without a loop the sale runs only on day n itself. This return also keeps a loop of 0 away
      // from the remainder below.
      if (loop <= 0) return days == n;
      // With n = 3, loop = 7 and cycle = 1 the earliest day is 10, and after it each seventh day.
      // Day 10 gives (10 - 3) / 7 + 1 = 2 as the round.
      if (days < int64_t(n) + int64_t(loop) * cycle || (days - n) % loop != 0) return false;
      identityNo = int((days - n) / loop + 1);
      return true;
    }
    case CT::LoginNum2:
      return d.totalLoginDay >= n;
    case CT::LoginNum3:
      return d.continueLoginTotal >= n;
    case CT::UserLevel: {
      const auto& level = owner->GetLevel();
      // A player without a level record is treated as level 1.
      return level.currentLevel ? level.currentLevel->id >= n : n <= 1;
    }
    case CT::StageNo:
      // One entry fewer than n is enough: n = 5 passes with four entries in stageStars.
      return int(d.stageStars.size()) >= n - 1;
    case CT::NotPurchase:
      return d.isPurchase == 0;
    case CT::OnePurchase:
      return d.isPurchase == 1;
    case CT::MorePurchase:
      return d.isPurchase >= n;
    case CT::JPOnly:
      return Lower(Global::country) == "jp";
    case CT::NotJPOnly:
      return Lower(Global::country) != "jp";
    case CT::NotExtension:
      return d.extension == 0;
    case CT::Extension:
      return d.extension >= 1;
    case CT::AnimalCapacity:
      return owner->GetCatCapacity() >= n;
    case CT::PlayTime:
      return d.playTime >= double(n);
    default:
      // An unlisted type passes, so a row can leave some of its three conditions unused.
      return true;
  }
}

// Chooses the sale and fills the window once. selected_ is set only after the list and the
// tutorial test have passed, so a call that comes too early hides the button and leaves a later
// call free to choose.
void SaleManager::Check() {
  if (selected_) return;  // once per component
  SaveData* owner = SaveData::instance();
  if (!owner || owner->mstSaleList.empty() || owner->data.tutorial <= 20) {
    SetSaleButton(false);
    return;
  }
  selected_ = true;
  LoadUserSales();
  const std::string scene = engine::Scenes::GetActiveSceneName();
  sale.reset();
  // The first row to pass all its tests wins, so the order of the list is the priority.
  for (const Mst_Sale& row : owner->mstSaleList) {
    if (row.need_ver > DiamondShop::kAppVersion) continue;
    if (row.scene == 1 && scene != "Cage") continue;
    if (row.scene == 2 && scene != "Stage") continue;
    const int types[3] = {row.conditions_1, row.conditions_2, row.conditions_3};
    const int params[3] = {row.conditions_1_num, row.conditions_2_num, row.conditions_3_num};
    // The loop value is read only by the first login condition, so a looping row without a
    // condition of type 1 would have no rounds to follow.
    if (row.loop > 0 && types[0] != 1 && types[1] != 1 && types[2] != 1) continue;
    // A sale that does not loop is over once it is bought or its time is negative. Looping rows
    // skip this test and can come back in a later round.
    if (row.loop == 0) {
      const SaveData::SaleRestTime* timer = owner->GetSaleRestTime(row.id);
      if (GetUserSaleBuy(row.id) || (timer && timer->restTime < 0) || GetUserSaleTime(row.id) < 0)
        continue;
    }
    const int cycle = std::max(GetUserSaleLoopNum(row.id) - 1, 0);
    // Cleared for each row, so a rejected row cannot pass its round number on to the next.
    identityNo = 0;
    bool pass = true;
    for (int i = 0; i < 3 && pass; ++i)
      pass = CheckConditions(types[i], params[i], row.loop, cycle);
    if (pass) {
      sale = row;
      break;
    }
  }
  if (!sale) {
    SetSaleButton(false);
    return;
  }
  const SaveData::SaleRestTime* timer = owner->GetSaleRestTime(sale->id);
  if (sale->sale_time > 0) {
    // First means that no timer existed and one was added just now. The timer is then looked up
    // again, because the pointer from before the call may be null.
    first = !timer && owner->CheckAndAddSaleRestTime(sale->id, identityNo, float(sale->sale_time));
    timer = owner->GetSaleRestTime(sale->id);
  } else {
    first = GetUserSaleFirst(sale->id);
  }
  const int rest = timer ? int(timer->restTime) : sale->sale_time;
  restTime = rest;
  // With no time left on a timer or in the row, the end date decides: an end two hours after the
  // server time gives 7200 seconds. A missing or unreadable date gives 0, and UpdateRestTime then
  // closes the sale.
  if (rest <= 0) {
    const auto end = ParseReplyDateTime(sale->end_time.value_or(""));
    restTime = end ? double(Ticks(*end) - Ticks(owner->serverNowTime)) /
                         double(engine::Clock::kTicksPerSecond)
                   : 0;
  }
  if (beforeLabel) beforeLabel->set_text(std::to_string(sale->before));
  if (afterLabel) afterLabel->set_text(std::to_string(sale->after));
  money = sale->after;
  if (offLabel) offLabel->set_text(std::to_string(Discount(sale->before, sale->after)) + "%OFF");
  if (saleImage)
    saleImage->set_spriteName(
        sale->sales_img <= 1 ? std::string("bt_sale")
                             : std::string("bt_sale_").append(std::to_string(sale->sales_img)));
  if (dateLabel) dateLabel->gameObject()->SetActive(false);
  itemInfoList = ParseItems(sale->item_info.value_or(""));
  // The shortest of the three lists sets the limit, so one index is valid in all of them. Each
  // slot is hidden first, and UpdateSpriteAndLabel shows only those that have an item.
  const size_t slots = std::min({spriteList.size(), nameList.size(), numList.size()});
  for (size_t i = 0; i < slots; ++i) {
    if (spriteList[i]) spriteList[i]->gameObject()->SetActive(false);
    if (nameList[i]) nameList[i]->gameObject()->SetActive(false);
    if (numList[i]) numList[i]->gameObject()->SetActive(false);
  }
  UpdateSpriteAndLabel();
  // Shown before the two calls below, since either may hide it again: UpdateRestTime when no time
  // is left, SetProduct while the catalogue is fetched.
  SetSaleButton(true);
  UpdateRestTime();
  // Holds the timer's seconds and not the span to the end date; SaveUserSale passes it on when it
  // inserts a row.
  saleTimeTemp = rest;
  SetProduct(sale->product_id.value_or(""));
  // If SetProduct has hidden the button, the showing is not recorded yet; ConnectSuccess does it
  // once the product is known.
  if (saleButton && saleButton->activeSelf()) CheckDialog();
}

// Shows the time left, restTime less the seconds in minusTime: 100 less 30 shows as 00:01:10. At 0
// or below the sale is closed instead and the labels keep their last text.
void SaleManager::UpdateRestTime() {
  SaveData* owner = SaveData::instance();
  if (!sale || !owner) return;
  const double left = restTime - owner->minusTime;
  if (left <= 0) {
    CloseSale();
    return;
  }
  const std::string text = TimeText(left);
  const auto body = [](const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  };
  if (restTimeLabel) restTimeLabel->set_text(body("780") + text + body("781"));
  if (restTimeButtonLabel) restTimeButtonLabel->set_text(text);
}

void SaleManager::UpdateSpriteAndLabel() {
  const size_t slots = std::min({spriteList.size(), nameList.size(), numList.size()});
  for (size_t i = 0; i < std::min(slots, itemInfoList.size()); ++i) {
    const ItemInfo& item = itemInfoList[i];
    if (!spriteList[i] || !nameList[i] || !numList[i]) continue;
    // An item without a name hides its picture, name and amount together.
    const std::string name = BuyDiamondWindow::GetItemNameCity(item.category, item.itemNo);
    spriteList[i]->gameObject()->SetActive(!name.empty());
    nameList[i]->gameObject()->SetActive(!name.empty());
    numList[i]->gameObject()->SetActive(!name.empty());
    BuyDiamondWindow::SetSpriteName(spriteList[i].get(), item.category, item.itemNo, false);
    nameList[i]->set_text(name);
    numList[i]->set_text(item.itemNum > 0 ? std::string("x").append(std::to_string(item.itemNum))
                                          : "");
    engine::Transform& s = spriteList[i]->transform();
    engine::Transform& n = nameList[i]->transform();
    // Two items put their names at equal distances above and below the middle; a single one moves
    // its picture to x = 0 and its name to y = 0. Three or more keep the positions of the scene.
    if (itemInfoList.size() == 2) {
      s.set_localPosition({s.localPosition().x, SpriteMinPosY, s.localPosition().z});
      n.set_localPosition(
          {n.localPosition().x, i == 0 ? NameTwoPosY : -NameTwoPosY, n.localPosition().z});
    } else if (itemInfoList.size() == 1) {
      s.set_localPosition({0, SpriteMinPosY, s.localPosition().z});
      n.set_localPosition({n.localPosition().x, 0, n.localPosition().z});
    }
  }
}

// Turns the sale into one paid through the shop when the row names a product. An empty id leaves
// it a sale for diamonds. The price label gets a general text first, which UpdateProduct replaces
// once the catalogue knows the product.
void SaleManager::SetProduct(const std::string& id) {
  if (diamondPrice)
    diamondPrice->set_text(
        LocalizationCustom::Get("745", LocalizationCustom::LocalizeType::Button));
  if (id.empty()) return;
  // Set before the catalogue is asked, because ConnectSuccess and UpdateProduct look the product
  // up by this id.
  productId = id;
  isPurchase = true;
  if (diamondShop && !DiamondShop::GetDiamondInfo(id)) {
    engine::Ref<SaleManager> self(this);
    diamondShop->ConnectSelect(false, [self] {
      if (self) self->ConnectSuccess();
    });
    SetSaleButton(false);
  }
  if (offLabel) offLabel->gameObject()->SetActive(false);
  if (priceObject) priceObject->SetActive(false);
  if (purchaseObject) purchaseObject->SetActive(true);
  if (timeObject) timeObject->transform().set_localPosition({0, -302, 0});
}

void SaleManager::ConnectSuccess() {
  // A product the catalogue cannot provide keeps the button hidden.
  if (!DiamondShop::GetDiamondInfo(productId)) return;
  CheckDialog();
  SetSaleButton(true);
}

void SaleManager::UpdateProduct() {
  const DiamondShop::DiamondInfo* info =
      isPurchase ? DiamondShop::GetDiamondInfo(productId) : nullptr;
  if (!info) return;
  const bool jp = Global::country == "JP";
  if (diamondSprite) diamondSprite->set_spriteName(info->itemSpriteName);
  if (description) description->set_text(jp ? info->descriptionJP : info->descriptionEN);
  if (diamondNum) diamondNum->set_text(std::string("x").append(std::to_string(info->num)));
  if (diamondPrice) diamondPrice->set_text(DiamondShop::PriceText(*info));
}

void SaleManager::CheckDialog() {
  if (!sale) return;
  // Counts one showing. The window opens by itself only for a forcing sale on its first showing;
  // otherwise it waits for OpenSale.
  SaveUserSale(sale->id, 0, 1, 0, saleTimeTemp);
  if (sale->forcing == 1 && first) OpenSale();
}

void SaleManager::OpenSale() {
  if (!sale) return;
  if (messageWindow) messageWindow->Open();
  // The window may open many times, but only the first opening is counted for this component.
  if (!opened_) {
    opened_ = true;
    SaveUserSale(sale->id, 0, 0, 1, saleTimeTemp);
  }
}

// Updates the player's row for the sale or inserts it when there is none. bought works as a flag,
// while shown and opened are added to their counters; rest is used only for a new row. The list is
// reloaded first, so the counters build on the stored values.
void SaleManager::SaveUserSale(int saleId, int bought, int shown, int opened, int rest) {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  LoadUserSales();
  for (Tbl_User_Item& row : userSaleList) {
    if (row.item_id != saleId) continue;
    row.state06 = money;
    row.state07 = GetSceneNo();
    // A count of 0 or less becomes 1 on the first purchase, and later ones add to it.
    if (bought) row.state08 = row.state08 <= 0 ? 1 : row.state08 + 1;
    row.state09 += shown;
    row.state10 += opened;
    owner->oRMAccess->UpdateDataItemOrder(&row);
    return;
  }
  owner->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Sale, saleId, rest, rest, identityNo, 0,
                                   0, money, GetSceneNo(), bought, shown, opened,
                                   ORMAccess::UseFlagType::Get);
  // Without this reload GetUserSaleFirst and GetUserSaleBuy would still miss the new row.
  LoadUserSales();
}

void SaleManager::Buy() {
  if (!sale) return;
  if (!isPurchase) {
    BuyDiamond();
    return;
  }
  // The product is bought as a chosen pack is, through the purchase sheet
  // at its price; the items follow only its success.
  const auto credit = [](engine::Ref<SaleManager> self) {
    if (!self || !DiamondShop::GetDiamondInfo(self->productId)) return false;
    if (DiamondShop* shop = self->diamondShop.get()) {
      shop->Purchase(self->productId, [self] {
        if (self) self->BuyDiamond();
      });
      return true;
    }
    if (MainManager* m = MainManager::instance()) m->BuySuccessDiamond(self->productId);
    self->BuyDiamond();
    return true;
  };
  engine::Ref<SaleManager> self(this);
  // With the product known, or no shop to ask, the purchase goes ahead now. Otherwise the button
  // is hidden and the catalogue fetched first, and credit looks the product up again when the
  // reply comes.
  if (DiamondShop::GetDiamondInfo(productId) || !diamondShop) {
    credit(self);
    return;
  }
  SetSaleButton(false);
  // Both captures are copies, since the callback may run after Buy has returned.
  diamondShop->ConnectSelect(false, [self, credit] { credit(self); });
}

// Hands out the items and records the purchase. A diamond sale is charged here, and a failed
// currency check returns before anything is taken or given. A product sale reaches this point from
// the shop's purchase callback and skips the charge.
void SaleManager::BuyDiamond() {
  SaveData* owner = SaveData::instance();
  if (!owner || !sale) return;
  if (!isPurchase) {
    BuyCheckWindow* prompt = buyDiamondWindow ? buyDiamondWindow->checkWindow.get() : nullptr;
    if (!BuyDiamondWindow::CheckCurrency(true, 0, money, prompt)) return;
    owner->data.diamondPoint -= money;
  }
  // Created once and kept, because AddItem, which hands out the items, belongs to the button
  // class.
  if (!buyDiamondButtonDummy)
    buyDiamondButtonDummy = gameObject()->AddComponent<BuyDiamondButton>();
  int categories[3] = {0, 0, 0};
  for (size_t i = 0; i < itemInfoList.size(); ++i) {
    const ItemInfo& item = itemInfoList[i];
    // The report below has room for three categories; items after the third are still handed out.
    if (i < 3) categories[i] = int(item.category);
    // Food passes its item number and a count of at least 1. Other categories pass the amount in
    // place of the item number, or the number when the amount is 0: number 5 with amount 3 passes
    // 3, with amount 0 it passes 5.
    if (item.category == Cat::Food)
      buyDiamondButtonDummy->AddItem(item.category, item.itemNo, true, true,
                                     std::max(item.itemNum, 1));
    else
      buyDiamondButtonDummy->AddItem(item.category, item.itemNum > 0 ? item.itemNum : item.itemNo,
                                     true, true, 0);
  }
  if (MessageWindow* thanks = successWindow.get()) {
    thanks->text(PaidText());
    thanks->Open();
  }
  // Raises state08, which makes Check pass over a sale that does not loop from now on.
  SaveUserSale(sale->id, 1, 0, 0, saleTimeTemp);
  BuyDiamondWindow::SendUserItemsData(int(Cat::Sale), int(BuyDiamondWindow::ItemId::Buy), sale->id,
                                      categories[0], categories[1], categories[2], money,
                                      owner->data.diamondPoint + money, owner->data.diamondPoint);
  if (owner->GetSaleRestTime(sale->id)) owner->RemoveSaleRestTime(sale->id, true);
  // Saved at once, so the price and the items stand with the sale row.
  owner->Save();
}

std::string SaleManager::PaidText() const {
  using Slot = LocalizationCustom::LocalizeType;
  const DiamondShop::DiamondInfo* pack =
      isPurchase ? DiamondShop::GetDiamondInfo(productId) : nullptr;
  return LocalizationCustom::Format(pack ? "SalePaidPrice" : "SalePaidDiamonds", Slot::Normal,
                                    {pack ? DiamondShop::PriceText(*pack) : std::to_string(money)});
}

// Leaves sale itself set; the hidden button is what stops Update.
void SaleManager::CloseSale() {
  if (messageWindow) messageWindow->Close();
  if (successWindow) successWindow->Close();
  SetSaleButton(false);
}

void SaleManager::Update() {
  // The visible button stands for a running sale, so hiding it also halts the countdown, the
  // labels and the price.
  if (!sale || !saleButton || !saleButton->activeSelf()) return;
  UpdateRestTime();
  if (!sale) return;
  UpdateSpriteAndLabel();
  const bool jp = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  std::string title = jp ? sale->title_jp.value_or("") : sale->title_en.value_or("");
  if (title.empty())
    title = LocalizationCustom::Get("744", LocalizationCustom::LocalizeType::Normal);
  for (auto& label : titleLabels)
    if (label) label->set_text(title);
  UpdateProduct();
}

const engine::MethodTable* SaleManager::GetMethods() const {
  // Only the methods named here can be called by name; the table is built on the first call and
  // then shared by all instances.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenSale", &SaleManager::OpenSale), engine::Method("Buy", &SaleManager::Buy),
       engine::Method("CloseSale", &SaleManager::CloseSale)});
  return &table;
}
