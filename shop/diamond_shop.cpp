// The diamond shop window: the packs load once from the purchase endpoint,
// are laid out two to a row, and a chosen pack is credited.

#include "shop/diamond_shop.h"

#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reply_date_time.h"
#include "net/url.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shop/coin_shop.h"
#include "state/save_data.h"

// Loads the diamond packs into a list shared by all shops, builds a tile for each and passes the
// chosen one on to be bought. Opening goes from `OpenOrConnect` through `ConnectSelect` to
// `ConnectSuccess`, which fills the list, calls `Create` and then opens the window; with a filled
// list the request is left out. A tap reaches the tile's `OpenConfirmationWindow`, which records
// the tile as the shop's current one before the shop acts on it. `connect` admits one load at a
// time, and `createComplete` keeps the tiles from being built twice.
std::string DiamondShop::PriceText(const DiamondInfo& info) {
  // Appended: a text put in front of a number warns in optimised builds.
  return Global::country == "JP" ? std::string("￥").append(std::to_string(info.valueJP))
                                 : std::string("＄").append(info.valueEN);
}

void LayoutTiles(
    engine::GameObject* base, const std::vector<DiamondShop::DiamondInfo>& packs,
    const std::string& prefix,
    const std::function<void(DiamondShopItem&, const DiamondShop::DiamondInfo&)>& fill) {
  if (!base) return;
  base->SetActive(true);
  const engine::Transform& t = base->transform();
  // Every tile is placed from the template's own position. For i = 3 that is column 1, row 1: 202
  // to the right and 205 down.
  const engine::Vector3 origin = t.localPosition();
  for (size_t i = 0; i < packs.size(); ++i) {
    engine::GameObject* tile = engine::Instantiate(base, t.parent());
    tile->transform().set_localScale(t.localScale());
    tile->transform().set_localEulerAngles(t.localEulerAngles());
    tile->transform().set_localPosition({origin.x + float(i % 2) * DiamondShop::DistanceX,
                                         origin.y - float(i / 2) * DiamondShop::DistanceY,
                                         origin.z});
    tile->set_name(prefix + std::to_string(i + 1));
    // A tap on the tile chooses its pack (a copy's own target, not the template's).
    tile->AddComponent<TouchMessage>()->sendObjects.emplace_back(tile, "OpenConfirmationWindow",
                                                                 "");
    // A template without a `DiamondShopItem` still yields tiles, but unfilled.
    if (DiamondShopItem* item = tile->GetComponent<DiamondShopItem>()) fill(*item, packs[i]);
  }
  base->SetActive(false);
}

void DiamondShop::OpenOrConnect() {
  // The list is shared, so it can be filled before this shop has any tiles; `Create` builds them
  // then and returns at once on later calls.
  if (!diamondInfoList().empty()) {
    Create();
    if (messageWindow) messageWindow->Open();
    return;
  }
  ConnectSelect(true, nullptr);
}

void DiamondShop::ConnectSelect(bool open, std::function<void()> action) {
  // A call during a running load is dropped whole: its action never runs, and its wish to open the
  // window is not remembered.
  if (connect) return;
  connectSuccessAction = std::move(action);
  openWindow = open;
  connect = true;
  // The reply may arrive after the shop is gone; the callbacks test this reference before touching
  // it.
  engine::Ref<DiamondShop> self(this);
  JsonManager::Create(
      URL::Purchase("GetMstProduct"),
      [self](JsonOperation& jo) {
        if (self) self->ConnectSuccess(jo);
      },
      [self](JsonOperation&) {
        // Only the gate is reopened, so the next call can try again; the success action does not
        // run.
        if (self) self->connect = false;
      },
      nullptr, {"deviceId", Global::deviceId, "categoryId", "1"})
      ->Start();
}

void DiamondShop::ConnectSuccess(JsonOperation& jo) {
  // Reset before the reply is parsed, so an unreadable one doesn't block later loads.
  connect = false;
  auto reply = jo.GetJson<MstProductJson>();
  // An unreadable reply keeps the previous list and neither opens the window nor runs the action.
  if (!reply) return;
  auto& list = diamondInfoList();
  list.clear();
  for (size_t i = 0; i < reply->mstProduct.size(); ++i) {
    const MstProductDto& r = reply->mstProduct[i];
    // With `kAppVersion` 45, a row needing 45 is kept and one needing 46 is left out.
    if (r.needVer > kAppVersion) continue;
    if (r.volume < 0 || r.priceJp < 0) {
      Debug::Log("skipped a diamond pack with a negative price or amount: " + r.productId);
      continue;
    }
    // The index is the row's place in the reply, so skipped rows leave gaps: if row 1 is refused,
    // the next pack has index 2 although its tile is named with 2 as the second tile.
    list.push_back(DiamondInfo{r.productId, r.priceJp, r.price, r.volume, r.descriptionJp,
                               r.description, r.spriteName, int(i), "BuySuccessDiamond",
                               r.deleteFlg == 2, std::nullopt, r.id});
    if (r.deleteFlg == 2) switches().SaleFlag = true;
  }
  if (SaveData* owner = SaveData::instance()) {
    if (auto now = ParseReplyDateTime(reply->nowTime)) owner->diamondServerNowTime = *now;
    owner->diamondMinusTime = 0;
  }
  Create();
  if (openWindow && messageWindow) messageWindow->Open();
  // The member is emptied before the call, so an action that starts a new load doesn't have its
  // own callback erased.
  if (auto action = std::move(connectSuccessAction)) {
    connectSuccessAction = nullptr;
    action();
  }
}

void DiamondShop::Create() {
  // A second run would lay another set of tiles over the first. Tiles already built therefore keep
  // their contents when the list is loaded again.
  if (createComplete) return;
  engine::Ref<DiamondShop> self(this);
  LayoutTiles(diamondShopItemBase.get(), diamondInfoList(), "DiamondShopItem_",
              [self](DiamondShopItem& item, const DiamondInfo& info) {
                // `OnCloned` doesn't set the shop, so each tile gets it here; a tap needs it to
                // find its way back.
                item.diamondShop = self;
                item.Fill(info, PriceText(info));
              });
  createComplete = true;
}

DiamondShop::DiamondInfo* DiamondShop::GetDiamondInfo(const std::string& productId) {
  // The result points into the shared list and is valid only until the next load clears it.
  for (DiamondInfo& info : diamondInfoList())
    if (info.productId == productId) return &info;
  return nullptr;
}

int DiamondShop::GetPriceNum(const std::string& productId) {
  const DiamondInfo* info = GetDiamondInfo(productId);
  // 0 also stands for an unknown product, not just for a price of 0.
  return info ? info->valueJP : 0;
}

void DiamondShop::OpenConfirmationWindow() {
  if (!currentDiamondShopItem) return;
  if (!purchaseWindow) {
    BuyDiamond();
    return;
  }
  Purchase(currentDiamondShopItem->diamondInfo.productId, nullptr);
}

void DiamondShop::BuyDiamond() {
  if (!currentDiamondShopItem) return;
  MainManager* manager = MainManager::instance();
  if (!manager) return;
  manager->SetBuySuccessAction(nullptr);
  manager->BuySuccessDiamond(currentDiamondShopItem->diamondInfo.productId);
}

const engine::MethodTable* DiamondShop::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Open", &DiamondShop::Open),
       engine::Method("OpenOrConnect", &DiamondShop::OpenOrConnect),
       engine::Method("Connect", &DiamondShop::Connect),
       engine::Method("OpenConfirmationWindow", &DiamondShop::OpenConfirmationWindow),
       engine::Method("BuyDiamond", &DiamondShop::BuyDiamond),
       engine::Method("PurchaseOk", &DiamondShop::PurchaseOk),
       engine::Method("PurchaseCancel", &DiamondShop::PurchaseCancel)});
  return &table;
}

// ---- DiamondShopItem

void DiamondShopItem::Fill(const DiamondShop::DiamondInfo& info, const std::string& priceText) {
  // The tile keeps its own copy, so it still knows its pack after the list is reloaded.
  diamondInfo = info;
  index = info.index;
  if (itemSprite) itemSprite->set_spriteName(info.itemSpriteName);
  if (saleSprite) saleSprite->SetActive(info.saleFlag);
  if (addNumLabel) addNumLabel->set_text(std::string("x").append(std::to_string(info.num)));
  if (velueLabel) velueLabel->set_text(priceText);
  if (descriptionLabel) {
    const std::string& text = Global::country == "JP" ? info.descriptionJP : info.descriptionEN;
    descriptionLabel->set_text(text);
    descriptionLabel->gameObject()->SetActive(!text.empty());
  }
}

void DiamondShopItem::OpenConfirmationWindow() {
  // The coin shop goes first when both are set; with neither, the tap does nothing.
  if (CoinShop* shop = coinShop.get()) {
    shop->currentDiamondShopItem = this;
    shop->OpenConfirmationWindow();
  } else if (DiamondShop* shop = diamondShop.get()) {
    shop->currentDiamondShopItem = this;
    shop->OpenConfirmationWindow();
  }
}

void DiamondShopItem::BuyCoin() {
  if (coinShop) coinShop->BuyCoin(diamondInfo);
}

void DiamondShopItem::DeleteItem() {
  // The tile is only covered and its collider switched off; the object itself stays in place.
  if (deleteFillter) deleteFillter->SetActive(true);
  if (collider) collider->set_enabled(false);
}

void DiamondShopItem::OnCloned(const engine::CloneMap& map) {
  // Without this mapping, filling a copy would write to the template's labels and sprites. The two
  // shop references are left out, as they lead outside the tile.
  itemSprite = map.Map(itemSprite);
  saleSprite = map.Map(saleSprite);
  velueLabel = map.Map(velueLabel);
  addNumLabel = map.Map(addNumLabel);
  descriptionLabel = map.Map(descriptionLabel);
  deleteFillter = map.Map(deleteFillter);
  collider = map.Map(collider);
}

const engine::MethodTable* DiamondShopItem::GetMethods() const {
  // `LayoutTiles` sends "OpenConfirmationWindow" by name, so the text here and there must change
  // together.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenConfirmationWindow", &DiamondShopItem::OpenConfirmationWindow),
       engine::Method("BuyCoin", &DiamondShopItem::BuyCoin),
       engine::Method("DeleteItem", &DiamondShopItem::DeleteItem)});
  return &table;
}
