/*
 * Fills a shop row from a building record or from the decoration seed, then carries its purchase
 * through to the save data. OpenConfirmationWindow makes the row the shop's current one, and
 * SetPriceAndBuy checks the money and either buys into the box or starts a placement. A placement
 * reports back through BuySuccess, where a placed copy is charged and granted, or through
 * BuyCancel. These later steps read the fields written by SetBuilding or InitSeed, above all
 * cityItemId and buildingCategory, so those must stay unchanged while the row's copy is being
 * placed.
 */
#include "town/shop_item.h"

#include "engine/core/messages.h"
#include "engine/core/random.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/furniture_manager.h"
#include "town/order_manager.h"
#include "town/shop_window.h"
#include "town/stationary_move.h"

namespace {

using BC = ORMAccessMst::BuildingCategory;
using Category = ORMAccess::CategoryType;
using Place = CityTutorial::Place;

// The starter missions a purchase counts, numbered as the missions number them.
constexpr auto kBuyRestaurant = CityMissionManager::MissionType(2);
constexpr auto kBuyDecoration = CityMissionManager::MissionType(3);

// Scene references may be unset, so a row without some of its marks still fills.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}

std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The owned rows of a building, counted to see whether a grant added one.
size_t OwnedRows(BC category, int buildingId) {
  SaveData* owner = SaveData::instance();
  // Without save data the count is 0 both before and after a purchase, which BuySuccess treats as
  // nothing granted.
  if (!owner || !owner->oRMAccess) return 0;
  // The owner's record categories sit one above the building categories, so building category 1 is
  // looked up as 2. SetPriceAndBuy applies the same shift.
  const auto rows = owner->oRMAccess->GetDataItemList(Category(int(category) + 1), buildingId);
  return rows ? rows->size() : 0;
}

// Only decorations and kitchens have a starter mission here; the other categories count nothing.
void CountPurchase(BC category) {
  if (category == BC::decoration) CityMissionManager::AddMissionProgress(kBuyDecoration, 1);
  if (category == BC::kitchen) CityMissionManager::AddMissionProgress(kBuyRestaurant, 1);
}

void CountOrder() {
  OrderManager::OrderAddProgress(OrderManager::OrderType::Funiture, 0, 1, false, -1, -1);
}

}  // namespace

// ---- filling the row

void ShopItem::Init(const Mst_Building& mstShopItem, bool newRelease) {
  // Without a buy button the row could not be bought, so it keeps its earlier contents.
  if (!buyDiamondButton) return;
  Show(newReleaseObject, newRelease);
  seedFlag = false;
  SetBuilding(mstShopItem);
}

void ShopItem::SetBuilding(const std::optional<Mst_Building>& mst) {
  SaveData* owner = SaveData::instance();
  // Recipe rows are not filled from buildings, so they leave here untouched.
  if (recipeFlag || !owner) return;
  building = mst;
  // An empty record hides the row. Filling it later does not show it again, so the caller has to
  // activate it, as OpenNewItemWindow does before Init.
  if (!mst) {
    gameObject()->SetActive(false);
    return;
  }
  const Mst_Building& b = *mst;
  // Rows not paid in coins are checked in diamonds, the currency they are
  // charged in.
  currencyType = b.money_type == 0 ? 1 : 0;
  cityItemId = b.id;
  price = b.money;
  type = b.category;
  coin = b.money_type == 0;
  itemName = b.name.value_or("");
  if (buttonCollider) buttonCollider->set_isEnabled(true);
  // The range check keeps the casts to real categories. Category 1 selects item type 58 and
  // category 4 selects 61; any other value leaves both fields as they were.
  if (b.category >= 1 && b.category <= 4) {
    buildingCategory = BC(b.category);
    if (buyDiamondButton) buyDiamondButton->itemType = BuyDiamondButton::ItemType(b.category + 57);
  }
  SetBuyButton();
  if (recipeItemSprite) {
    // The building's own loose picture, as the town draws it.
    recipeItemSprite->atlas.clear();
    recipeItemSprite->set_spriteName(FurnitureManager::GetBuildingSpriteName(&b, true));
  }
  if (payIcon) payIcon->set_spriteName(GetCreateItemSpriteName(coin));
  SetText(recipeMoneyLabel, std::to_string(price));
  SetItemName();
  if (createItemSprite) createItemSprite->set_spriteName("coin");
  SetText(createNumLabel, "+" + std::to_string(b.category));

  const Mst_User_Level* level = owner->GetLevel().currentLevel;
  // An owner without a current level row counts as level 1. A building released at level 5 is
  // locked at level 4 and open at level 5.
  const bool locked = (level ? level->id : 1) < b.release_lv;
  SetText(unlockLevelLabel, Text("298") + std::to_string(b.release_lv));
  Show(lockObject, locked);
  // The finger must not point at a row that cannot be bought, so a locked row hides it even during
  // the tutorial.
  Show(tutorialFinger, !locked && CityTutorial::Tutorial());
  if (buttonCollider) buttonCollider->set_isEnabled(!locked);
  Show(putOnFunction, b.bottom == 1);
  Show(soundFunction, b.sound_id > 0);
  continueFlag = false;
}

void ShopItem::InitSeed() {
  building.reset();
  seedFlag = true;
  currencyType = 1;
  // The decoration is drawn when the row is filled, not when it is bought, so this id is the one
  // that gets placed, granted and counted. It is 0 when no decoration is left to draw.
  cityItemId = GetRandomDecorationSeedId();
  type = 0;
  coin = true;
  price = decoration_seed::kPrice;
  itemName = "bseed";
  if (buttonCollider) buttonCollider->set_isEnabled(true);
  if (buyDiamondButton) buyDiamondButton->itemType = BuyDiamondButton::ItemType::Decoration;
  buildingCategory = BC::decoration;
  SetBuyButton();
  if (recipeItemSprite) {
    recipeItemSprite->atlas.clear();
    recipeItemSprite->set_spriteName(std::string(FurnitureManager::BuildingSpritePath) +
                                     "building_seed");
  }
  if (payIcon) payIcon->set_spriteName("coin");
  SetText(recipeMoneyLabel, std::to_string(decoration_seed::kPrice));
  SetItemName();
  if (createItemSprite) createItemSprite->set_spriteName("coin");
  SetText(createNumLabel, "");
  Show(newReleaseObject, false);
  Show(lockObject, false);
  Show(tutorialFinger, false);
  Show(putOnFunction, false);
  Show(soundFunction, false);
  continueFlag = false;
}

void ShopItem::SetBuyButton() {
  if (buyDiamondButton) buyDiamondButton->gameObject()->SetActive(true);
  Show(soldOutObject, false);
}

void ShopItem::SetItemName() {
  if (recipeNameLabel && !itemName.empty()) recipeNameLabel->set_text(Text(itemName));
}

void ShopItem::SetMakerBuyButton() {
  if (!building || !buyDiamondButton) return;
  MainManager* m = MainManager::instance();
  // The row stays open while the owner's number for this table is 0, or when there is no main
  // manager to ask; otherwise the button is disabled and the sold-out mark shows.
  const bool open = !m || m->GetIdentityNo(Category::Table, cityItemId) == 0;
  if (auto* button = buyDiamondButton->GetComponent<engine::ui::Button>())
    button->set_isEnabled(open);
  Show(soldOutObject, !open);
}

// ---- buying

void ShopItem::OpenConfirmationWindow() {
  ShopWindow* shop = shopWindow.get();
  if (!shop) return;
  // Set before the window opens, so that the shop already knows which row is being confirmed.
  shop->currentShopItem = this;
  shop->OpenConfirmationWindow(
      recipeItemSprite.get(), recipeNameLabel ? recipeNameLabel->text() : Text(itemName),
      recipeFlag, CreateFurniture::CheckLimit(int(buildingCategory), type), seedFlag);
}

void ShopItem::SetPriceAndBuy(bool openCoinShop, bool buyContinue, engine::Vector3 prevPos,
                              bool /*limitWindowOpen*/, bool /*limitTrueShopWindowClose*/) {
  if (!buyDiamondButton) return;
  // The entry is taken by reference from a list shared by the buttons of this item type. It is
  // rewritten for each purchase, because another row may have left its own price and id there.
  BuyDiamondButton::Item& row = BuyDiamondButton::itemList()[size_t(buyDiamondButton->itemType)];
  row.currency =
      coin ? BuyDiamondButton::CurrencyType::Coin : BuyDiamondButton::CurrencyType::Diamond;
  row.itemPrice = price;
  row.addNum = cityItemId;
  ShopWindow* shop = shopWindow.get();
  // Returning here leaves the purchase unstarted: no copy has been created and the buy window has
  // not been opened.
  if (!BuyDiamondWindow::CheckCurrency(openCoinShop, currencyType, price,
                                       shop ? shop->buyCheckWindow.get() : nullptr))
    return;
  // Buys without a placement. The list is rebuilt after the purchase so that its rows reflect the
  // new holdings, and the confirmation closes last.
  auto intoTheList = [&] {
    buyDiamondButton->OpenBuyWindow();
    if (shop) {
      shop->CreateShopitemList();
      if (shop->confirmationWindow) shop->confirmationWindow->Close();
    }
  };
  if (recipeFlag) {
    intoTheList();
    return;
  }
  if (CreateFurniture::CheckLimit(int(buildingCategory), type)) {
    // At the limit the copy goes straight into the box; the shop stays.
    intoTheList();
    CountPurchase(buildingCategory);
    CountOrder();
    return;
  }
  if (!createFurniture) return;
  MainManager* m = MainManager::instance();
  const int identity = m ? m->GetIdentityNo(Category(int(buildingCategory) + 1), cityItemId) : 0;
  // The row passes itself along so that the placement can call BuySuccess or BuyCancel on it. The
  // money has only been checked so far; it is taken once the copy is put down.
  createFurniture->Create(buildingCategory, cityItemId, identity, this, nullptr, buyContinue,
                          nullptr, prevPos, seedFlag);
  SetShopWindow(false, false);
}

void ShopItem::BuySuccess() {
  SetShopWindow(true, false);
  ShopWindow* shop = shopWindow.get();
  SaveData* owner = SaveData::instance();
  // The row count and both balances must be read before OpenBuyWindow, since they are the only way
  // to tell afterwards whether the purchase went through. With 2 rows before, 3 after means
  // granted and 2 means failed.
  const size_t before = OwnedRows(buildingCategory, cityItemId);
  const int coins = owner ? owner->data.coinNum : 0,
            diamonds = owner ? owner->data.diamondPoint : 0;
  if (buyDiamondButton) buyDiamondButton->OpenBuyWindow();
  if (OwnedRows(buildingCategory, cityItemId) <= before) {
    // Nothing was granted: whatever was taken goes back and the copy goes.
    if (owner && (owner->data.coinNum != coins || owner->data.diamondPoint != diamonds)) {
      owner->data.coinNum = coins;
      owner->data.diamondPoint = diamonds;
      owner->Save();
    }
    UndoPlacement();
    return;
  }
  // From here the purchase is known to have succeeded, so the bookkeeping below cannot count a
  // failed one.
  FurnitureManager* placed = createFurniture ? createFurniture->currentFurniture.get() : nullptr;
  if (placed) placed->SetUseItem(true);
  // With continueFlag set another copy follows, so the shop's windows are left as they are.
  // Otherwise they close, with the tweens switched off so that no closing animation plays.
  if (!continueFlag && shop) {
    if (shop->confirmationWindow) {
      shop->confirmationWindow->closeTweenType = MessageWindow::TweenType::None;
      shop->confirmationWindow->Close();
    }
    if (shop->messageWindow) shop->messageWindow->Close();
    if (shop->newItemWindow) {
      shop->newItemWindow->openTweenType = MessageWindow::TweenType::None;
      shop->newItemWindow->closeTweenType = MessageWindow::TweenType::None;
    }
    shop->CloseNewItemWindow();
  }
  CountPurchase(buildingCategory);
  // The id is the decoration drawn in InitSeed, so the count goes to the seed that was actually
  // granted.
  if (seedFlag) AddDecorationSeedCount(cityItemId);
  CreateFurniture::AddFurnitureNum(int(buildingCategory), 1, placed);
  CountOrder();
  CityTutorial::SetData(Place::ToPuzzle, false);
}

void ShopItem::UndoPlacement() {
  // Cleared first, so that a failed purchase does not lead on to the next copy.
  continueFlag = false;
  FurnitureManager* placed = createFurniture ? createFurniture->currentFurniture.get() : nullptr;
  // The current copy may be missing or belong to another row. CancelWork is used only when the
  // move names this row; otherwise BuyCancel is called directly, so the shop comes back either
  // way.
  StationaryMove* move = placed ? placed->stationaryMove.get() : nullptr;
  if (move && move->shopItem.get() == this)
    move->CancelWork();  // runs BuyCancel
  else
    BuyCancel();
}

void ShopItem::BuyCancel() {
  ShopWindow* shop = shopWindow.get();
  if (shop && shop->confirmationWindow) {
    shop->confirmationWindow->closeTweenType = MessageWindow::TweenType::None;
    shop->confirmationWindow->Close();
  }
  SetShopWindow(true, false);
  // Rebuilt after the shop is back in place, so the rows match the holdings after the cancel.
  if (shop) shop->CreateShopitemList();
}

void ShopItem::SetShopWindow(bool acrive, bool interior) {
  ShopWindow* shop = shopWindow.get();
  if (!shop) return;
  // The shop is moved 2000 units to the left instead of being deactivated, so its objects stay
  // active during a placement.
  shop->transform().set_localPosition(acrive ? engine::Vector3{0, 0, 0}
                                             : engine::Vector3{-2000, 0, 0});
  for (MessageWindow* w :
       {shop->messageWindow.get(), shop->confirmationWindow.get(), shop->newItemWindow.get()})
    if (w) w->set_enabled(acrive);
  // The filler comes back with the shop but is hidden only for `interior`. A hide with both flags
  // false, as SetPriceAndBuy asks for, leaves it as it was.
  if (MessageWindow* w = shop->messageWindow.get(); w && w->fillter) {
    if (acrive)
      w->fillter->SetActive(true);
    else if (interior)
      w->fillter->SetActive(false);
  }
}

// ---- the seed

int ShopItem::GetRandomDecorationSeedId() {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  const std::vector<int>& bought =
      owner->GetItemCityList(ORMAccessMst::MstItemCategory::decorationSeed);
  std::array<int, decoration_seed::kList.size()> remaining{};
  int sum = 0;
  for (size_t k = 0; k < remaining.size(); ++k) {
    // A saved list shorter than the seed list counts the absent entries as not bought yet.
    const int have = k < bought.size() ? bought[k] : 0;
    // Clamped at 0 so that a count above its limit cannot reduce the total of the others.
    remaining[k] = std::max(0, decoration_seed::kList[k].count - have);
    sum += remaining[k];
  }
  if (sum <= 0) return 0;
  // The draw walks through the remaining copies. With 2, 0 and 3 left the sum is 5: a draw of 1
  // picks the first decoration, while 2 drops to 0, passes the empty second and picks the third.
  int r = engine::Random::Range(0, sum);
  for (size_t k = 0; k < remaining.size(); ++k) {
    if (r < remaining[k]) return decoration_seed::kList[k].buildingId;
    r -= remaining[k];
  }
  return 0;
}

void ShopItem::AddDecorationSeedCount(int itemId) {
  SaveData* owner = SaveData::instance();
  const std::optional<DecorationSeed> seed = decoration_seed::FromBuildingId(itemId);
  if (!owner || !seed) return;
  using MC = ORMAccessMst::MstItemCategory;
  const int n = owner->GetItemCityNum(MC::decorationSeed, seed->id) + 1;
  owner->SetItemCity(MC::decorationSeed, seed->id, n, true);
  BuyDiamondWindow::SendUserItemsData(102, itemId, n, 0, 0, 0, 0, owner->data.coinNum,
                                      owner->data.diamondPoint);
  // The cycle can only be complete once this decoration has reached its own count, so the full
  // check is skipped before that.
  if (n < seed->count) return;
  std::vector<int>& counts = owner->GetItemCityList(MC::decorationSeed);
  // The loop below indexes the seed list by the same position, and a list of another length cannot
  // show that every seed is used up.
  if (counts.size() != decoration_seed::kList.size()) return;
  for (size_t k = 0; k < counts.size(); ++k)
    if (counts[k] < decoration_seed::kList[k].count) return;
  // The list is held by reference, so zeroing it changes the owner's own counts; the save after it
  // stores the new cycle.
  for (int& c : counts) c = 0;
  owner->SaveItemCityList(MC::decorationSeed);
}

// Points the copy at its own widgets instead of those of the row it was cloned from. shopWindow
// and createFurniture lie outside this remapping; OpenNewItemWindow sets shopWindow on its copies
// itself.
void ShopItem::OnCloned(const engine::CloneMap& map) {
  buyDiamondButton = map.Map(buyDiamondButton);
  recipeItemSprite = map.Map(recipeItemSprite);
  payIcon = map.Map(payIcon);
  createItemSprite = map.Map(createItemSprite);
  recipeNameLabel = map.Map(recipeNameLabel);
  recipeMoneyLabel = map.Map(recipeMoneyLabel);
  createNumLabel = map.Map(createNumLabel);
  unlockLevelLabel = map.Map(unlockLevelLabel);
  lockObject = map.Map(lockObject);
  newReleaseObject = map.Map(newReleaseObject);
  soldOutObject = map.Map(soldOutObject);
  tutorialFinger = map.Map(tutorialFinger);
  putOnFunction = map.Map(putOnFunction);
  soundFunction = map.Map(soundFunction);
  buttonCollider = map.Map(buttonCollider);
}

const engine::MethodTable* ShopItem::GetMethods() const {
  // Callbacks find these methods by their text name, so a renamed method needs its string and the
  // callers' strings changed together.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenConfirmationWindow", &ShopItem::OpenConfirmationWindow),
       engine::Method("BuySuccess", &ShopItem::BuySuccess),
       engine::Method("BuyCancel", &ShopItem::BuyCancel)});
  return &table;
}
