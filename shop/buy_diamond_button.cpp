#include "shop/buy_diamond_button.h"

#include <algorithm>

#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/diamond_shop_review.h"
#include "state/save_data.h"

namespace {

using Type = BuyDiamondButton::ItemType;
using Cur = BuyDiamondButton::CurrencyType;
using Cat = BuyDiamondWindow::Category;

// The rows of the catalogue the stage uses.
const std::vector<BuyDiamondButton::Item>& Rows() {
  static const std::vector<BuyDiamondButton::Item> rows{
      {Type::ContinueTicket, "485", "486", "continue", "", Cur::Diamond, 25, 1, 0, 0,
       Cat::ContinueTicket},
      {Type::LifeUp, "487", "488", "life", "", Cur::Diamond, 25, 5, 0, 0, Cat::LifeUp},
      {Type::Hammer, "489", "490", "sword", "", Cur::Diamond, 21, 3, 0, 0, Cat::Hammer},
      {Type::Rainbow, "491", "492", "block_19_1", "", Cur::Diamond, 18, 3, 0, 0, Cat::Rainbow},
      {Type::Slow, "495", "496", "block_21_1", "", Cur::Diamond, 15, 3, 0, 0, Cat::Slow},
      {Type::Bomb, "497", "498", "block_16_1", "", Cur::Diamond, 15, 3, 0, 0, Cat::Bomb},
      {Type::Cross, "499", "500", "block_14_1", "", Cur::Diamond, 15, 3, 0, 0, Cat::Cross},
      {Type::EventContinueTicket, "503", "504", "continue_event", "", Cur::Diamond, 25, 1, 0, 0,
       Cat::EventContinueTicket},
      {Type::HammerOne, "505", "506", "sword", "", Cur::Diamond, 20, 1, 0, 0, Cat::Hammer},
      {Type::RainbowOne, "507", "508", "block_19_1", "", Cur::Diamond, 13, 1, 0, 0, Cat::Rainbow},
      {Type::SlowOne, "509", "510", "block_21_1", "", Cur::Diamond, 5, 1, 0, 0, Cat::Slow},
      {Type::BombOne, "511", "512", "block_16_1", "", Cur::Diamond, 10, 1, 0, 0, Cat::Bomb},
      {Type::CrossOne, "513", "514", "block_14_1", "", Cur::Diamond, 10, 1, 0, 0, Cat::Cross},
      {Type::MovePlus, "515", "516", "", "", Cur::Diamond, 6, 1, 0, 0, Cat::MovePlus},
      {Type::Shuffle, "517", "518", "shuffle", "", Cur::Diamond, 13, 1, 0, 0, Cat::Shuffle},
      {Type::Skill, "519", "520", "cat_face", "", Cur::Diamond, 10, 1, 0, 0, Cat::Skill},
      {Type::ExtensionFloor, "", "", "", "", Cur::Coin, 500, 0, 0, 0, Cat::ExtensionFloor},
      {Type::ColorHammerOne, "", "817", "", "", Cur::Diamond, 50, 1, 0, 0, Cat::ColorHammer},
      {Type::Max, "MAX", "ダミー", "diamond", "", Cur::Diamond, 100, 1, 0, 0, Cat::None},
  };
  return rows;
}

struct PriceState {
  struct Override {
    Type type;
    int price;
    bool diamond;
  };
  struct Amount {
    Type type;
    int addNum;
  };
  std::vector<Override> overrides;
  std::vector<Amount> amounts;
};
PriceState& Prices() {
  return ResetStatic<PriceState>();
}

}  // namespace

const std::vector<BuyDiamondButton::Item>& BuyDiamondButton::itemList() {
  return Rows();
}

BuyDiamondButton::Item BuyDiamondButton::GetItem(ItemType type) {
  const auto& rows = Rows();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Item& r) { return r.type == type; });
  Item row = it != rows.end() ? *it : rows.back();
  // Server settings feed these rows.
  switch (type) {
    case Type::ContinueTicket:
    case Type::EventContinueTicket:
      row.itemPrice = DiamondShop::ContinuePrice();
      row.currency = DiamondShop::ContinuePriceTypeDiamond() ? Cur::Diamond : Cur::Coin;
      break;
    case Type::HammerOne:
      row.itemPrice = DiamondShop::HammerPrice();
      row.currency = DiamondShop::HammerPriceTypeDiamond() ? Cur::Diamond : Cur::Coin;
      break;
    case Type::Shuffle:
      row.itemPrice = DiamondShop::ShufflePrice();
      row.currency = DiamondShop::ShufflePriceTypeDiamond() ? Cur::Diamond : Cur::Coin;
      break;
    default:
      break;
  }
  for (const auto& o : Prices().overrides) {
    if (o.type != type) continue;
    row.itemPrice = o.price;
    row.currency = o.diamond ? Cur::Diamond : Cur::Coin;
  }
  for (const auto& a : Prices().amounts)
    if (a.type == type) row.addNum = a.addNum;
  return row;
}

void BuyDiamondButton::UpdatePrice(ItemType type, int price, bool diamond) {
  Prices().overrides.push_back({type, price, diamond});
}

void BuyDiamondButton::UpdateAddNum(ItemType type, int addNum) {
  Prices().amounts.push_back({type, addNum});
}

std::string BuyDiamondButton::GetCurrencyTypeSpriteName(ItemType type) {
  return GetItem(type).currency == Cur::Coin ? "coin" : "diamond";
}

std::string BuyDiamondButton::GetDescriptionText(ItemType type) {
  return LocalizationCustom::Get(GetItem(type).text, LocalizationCustom::LocalizeType::Normal);
}

std::string BuyDiamondButton::GetDescriptionTextNonNewLine(ItemType type) {
  std::string text = GetDescriptionText(type);
  std::erase(text, '\n');
  return text;
}

BuyDiamondButton::ItemType BuyDiamondButton::GetItemType(ItemType type) {
  if (type == Type::ContinueTicket &&
      (StageData::endlessEventFlag || WorldManager::worldMode == WorldManager::Mode::Event1)) {
    return Type::EventContinueTicket;
  }
  return type;
}

void BuyDiamondButton::MinusPrice(ItemType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const Item row = GetItem(type);
  if (row.currency == Cur::Coin) {
    owner->data.coinNum -= row.itemPrice;
  } else {
    owner->data.diamondPoint -= row.itemPrice;
  }
}

bool BuyDiamondButton::TryMinusPrice(ItemType type) {
  const Item row = GetItem(type);
  if (!BuyDiamondWindow::CheckCurrency(false, int(row.currency), row.itemPrice)) return false;
  MinusPrice(type);
  return true;
}

int BuyDiamondButton::BuySccessItem(ItemType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  const Item row = GetItem(type);
  int result = 0;
  if (row.category == Cat::ExtensionFloor) {
    owner->AddExtensionFloor(row.addNum);
    result = owner->GetExtensionFloorCount(false);
  } else {
    result = BuyDiamondWindow::GetItem(row.category, 0, row.addNum, false);
  }
  const Item logRow = GetItem(GetItemType(type));
  const bool coin = row.currency == Cur::Coin;
  const int balance = coin ? owner->data.coinNum : owner->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(
      int(logRow.category),
      int(coin ? BuyDiamondWindow::ItemId::BuyCoin : BuyDiamondWindow::ItemId::Buy), 0, row.addNum,
      result - row.addNum, result, row.itemPrice, balance + row.itemPrice, balance);
  return result;
}

void BuyDiamondButton::BuySccessItem() {
  BuySccessItem(itemType);
  if (SaveData* owner = SaveData::instance()) owner->Save();
}

void BuyDiamondButton::OpenBuyWindow() {
  if (!TryMinusPrice()) return;
  BuySccessItem();
  // A call may add entries; they run in this walk too.
  for (size_t i = 0; i < buySccessMethodList.size(); ++i) buySccessMethodList[i].Send();
}

const engine::MethodTable* BuyDiamondButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("BuySccessItem", static_cast<void (BuyDiamondButton::*)()>(
                                              &BuyDiamondButton::BuySccessItem)),
          engine::Method("OpenBuyWindow", &BuyDiamondButton::OpenBuyWindow),
      });
  return &table;
}

void BuyDiamondButton::BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& cat, int stage,
                                       bool /*reset*/, bool free) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int price = free ? 0 : GetPrice(ItemType::Skill);
  const int after = owner->data.diamondPoint;
  const int coolBefore = int(owner->GetSkillCoolTime(cat.item_id, cat.state03));
  BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::Skill), free ? 1 : 0, stage,
                                      skill.id, coolBefore, skill.time * 60, price, after + price,
                                      after);
}
