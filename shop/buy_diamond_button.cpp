/*
 * Carries a purchase from the tap to the grant along two paths. With a window, OpenBuyWindow
 * copies the row and the button's flags into it and puts BuySccessItem first in its success list,
 * so the window charges and then calls back. Without one, the button charges through TryMinusPrice
 * and grants by itself. On both paths the price is taken before the purchase is logged, because
 * the logging methods work out the earlier balance by adding the price to the present one.
 */
#include "shop/buy_diamond_button.h"

#include "shell/heart.h"
#include "shell/main_manager.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "shop/shop_atlases.h"
#include "state/save_data.h"

namespace {

using Type = BuyDiamondButton::ItemType;
using Cur = BuyDiamondButton::CurrencyType;
using Cat = BuyDiamondWindow::Category;

// The balance a row is paid from.
int Balance(const SaveData::Data& d, Cur currency) {
  return currency == Cur::Coin ? d.coinNum : d.diamondPoint;
}

}  // namespace

// The atlas name decides first; the category counts just for rows whose name matches none of the
// three, so a Cat row with the name "Item" still draws from the item atlas.
std::string BuyDiamondButton::ItemAtlas(const Item& row) {
  if (row.itemAtlasName == "Shop") return shop_atlases::Shop();
  if (row.itemAtlasName == "Item") return shop_atlases::Item();
  if (row.itemAtlasName == "Animetion") return shop_atlases::Animetion();
  if (row.category == Cat::Cat) return CatAtlasList::Background();
  return "";
}

void BuyDiamondButton::Update() {
  // Read anew on each update, so a price changed in the catalogue shows without the button being
  // told.
  const Item& row = GetItem(itemType);
  if (priceLabel) priceLabel->set_text(std::to_string(row.itemPrice));
  if (currencySprite) currencySprite->set_spriteName(GetCurrencyTypeSpriteName(itemType));
}

void BuyDiamondButton::OnClick() {
  if (onClickFlag) OpenBuyWindow();
}

void BuyDiamondButton::OpenBuyWindow() {
  BuyDiamondWindow* window = buyDiamondWindow.get();
  if (!window) {
    // A button the scene gave no window buys at once when the balance covers it.
    if (!TryMinusPrice()) return;
    BuySccessItem();
    // A call may add entries; they run in this walk too.
    for (size_t i = 0; i < buySccessMethodList.size(); ++i) buySccessMethodList[i].Send();
    return;
  }
  const Item& row = GetItem(itemType);
  window->itemType = int(itemType);
  // The window is shared between buttons; without clearing, the callbacks of the button tapped
  // before would run on this purchase too.
  window->buySccessMethodList.clear();
  // The grant goes in ahead of the button's own callbacks, so these already see the granted item.
  // Entries without a target are left out.
  window->buySccessMethodList.emplace_back(gameObject(), "BuySccessItem", "");
  for (const CallMethod& m : buySccessMethodList)
    if (m.target) window->buySccessMethodList.push_back(m);
  if (window->itemSprite) {
    engine::ui::SpriteWidget& sprite = *window->itemSprite;
    sprite.atlas = ItemAtlas(row);
    sprite.set_spriteName(row.itemSpriteName);
  }
  window->titleText = LocalizationCustom::Get(row.title, LocalizationCustom::LocalizeType::Normal);
  window->textText = LocalizationCustom::Get(row.text, LocalizationCustom::LocalizeType::Normal);
  window->itemPrise = row.itemPrice;
  window->currency = int(row.currency);
  window->directFlag = directFlag;
  window->stageFreeFlag = stageFreeFlag;
  window->strokeFreeFlag = strokeFreeFlag;
  window->saleFlag = DiamondShop::CheckSale(int(itemType));
  // Both calls read the fields filled above, so they must come last. BuyStart checks the balance,
  // charges and runs the success list without waiting for a confirmation.
  if (immediateFlag)
    window->BuyStart();
  else
    window->Open();
}

void BuyDiamondButton::MinusPrice(ItemType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const Item& row = GetItem(type);
  if (row.currency == Cur::Coin) {
    owner->data.coinNum -= row.itemPrice;
    DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin,
                                            row.itemPrice);
  } else {
    owner->data.diamondPoint -= row.itemPrice;
  }
}

bool BuyDiamondButton::TryMinusPrice(ItemType type) {
  const Item& row = GetItem(type);
  // Checks silently: when the balance is short, or there is no player record, the caller just gets
  // false and no prompt appears.
  if (!BuyDiamondWindow::CheckCurrency(false, int(row.currency), row.itemPrice)) return false;
  MinusPrice(type);
  return true;
}

int BuyDiamondButton::BuySccessItem(ItemType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  // A copy, not a reference, so the log below uses the price and amount from before the grant even
  // if Grant alters the catalogue.
  const Item row = GetItem(type);
  const int result = Grant(type, row.category, row.addNum, false, false, 1);
  // These two leave before the common log, since Grant logs them itself; going on would log them
  // twice.
  if (type == Type::StagePlayUnlock || type == Type::CouplingShortening) return result;

  int stage = 0;
  if (type == Type::TrainingStamina || type == Type::DiseaseMedicine) {
    const auto heart = type == Type::TrainingStamina ? DiamondShop::HeartType::Stamina
                                                     : DiamondShop::HeartType::Disease;
    // The flag works once: it marks this purchase with stage 1 and is cleared, so the next one
    // logs 0 unless the flag is set again.
    if (DiamondShop::GetHeartTypeItemGetFlag(heart)) {
      DiamondShop::SetHeartTypeItemGetFlag(heart, false);
      stage = 1;
    }
  } else if (type == Type::CollectionGacha || type == Type::DressUpGacha) {
    stage = 1;
  }
  // Just the logged category comes from the mapped row; amount and price stay those of the row
  // bought.
  const Item& logRow = GetItem(GetItemType(type));
  const bool coin = row.currency == Cur::Coin;
  const int balance = Balance(owner->data, row.currency);
  // The earlier values are worked backwards. For a counted category, 5 added with a result of 12
  // logs 7 and 12; a price of 30 with 70 left logs 100 and 70.
  BuyDiamondWindow::SendUserItemsData(
      int(logRow.category),
      int(coin ? BuyDiamondWindow::ItemId::BuyCoin : BuyDiamondWindow::ItemId::Buy), stage,
      row.addNum, result - row.addNum, result, row.itemPrice, balance + row.itemPrice, balance);
  if (type == Type::LifeUp) Heart::BuyHeartAnimeFlag(true);
  return result;
}

void BuyDiamondButton::BuySccessItem() {
  BuySccessItem(itemType);
  if (SaveData* owner = SaveData::instance()) owner->Save();
}

void BuyDiamondButton::BuySuccessCoupling(ItemType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const Item& row = GetItem(type);
  const auto& pairs = owner->couplingCatList;
  // Both numbers are read before InitCouplingCat below finishes the pairings. With fewer than two
  // entries, -1 is logged for both.
  const int first = pairs.size() >= 2 ? pairs[0].catNo : -1;
  const int second = pairs.size() >= 2 ? pairs[1].catNo : -1;
  const int after = owner->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(int(row.category), 0, 0, row.addNum, first, second,
                                      row.itemPrice, after + row.itemPrice, after);
  owner->InitCouplingCat(float(SaveData::CouplingTime()), true);
}

void BuyDiamondButton::BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& cat, int stage,
                                       bool reset, BuyDiamondWindow::ItemId action) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // A cool-down that is used rather than bought costs nothing, so the balances before and after
  // are logged as equal.
  const int price = action == BuyDiamondWindow::ItemId::Buy ? GetPrice(Type::Skill) : 0;
  const int after = owner->data.diamondPoint;
  // Has to be read before the reset at the end, which takes off skill.time * 60: a time of 5
  // removes 300.
  const int coolBefore = int(owner->GetSkillCoolTime(cat.item_id, cat.state03));
  BuyDiamondWindow::SendUserItemsData(int(GetItem(Type::Skill).category), int(action), stage,
                                      skill.id, coolBefore, skill.time * 60, price, after + price,
                                      after);
  if (reset) owner->MinusSkillCoolTimeCat(float(skill.time * 60), true, cat.item_id, cat.state03);
}

const engine::MethodTable* BuyDiamondButton::GetMethods() const {
  // The names here are what a CallMethod looks up, so "BuySccessItem" must match the string
  // OpenBuyWindow puts into the window's list. The cast picks the overload without parameters,
  // which also saves the record.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("BuySccessItem", static_cast<void (BuyDiamondButton::*)()>(
                                              &BuyDiamondButton::BuySccessItem)),
          engine::Method("OpenBuyWindow", &BuyDiamondButton::OpenBuyWindow),
          engine::Method("OnClick", &BuyDiamondButton::OnClick),
      });
  return &table;
}
