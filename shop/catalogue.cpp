// The catalogue rows, one per item type, and the reads of them.

#include <algorithm>

#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "shop/collection_roulette.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using Cur = BuyDiamondButton::CurrencyType;
using Cat = BuyDiamondWindow::Category;
using Item = BuyDiamondButton::Item;
using Type = BuyDiamondButton::ItemType;

constexpr Cur D = Cur::Diamond;
constexpr Cur C = Cur::Coin;

// Builds a row without unlock conditions: the two zeros are the user level and the training level.
// Rows that need either, such as the pets, fill Item directly.
Item Row(const char* title, const char* text, const char* sprite, const char* atlas, Cur cur,
         int price, int addNum, Cat category) {
  return Item{title, text, sprite, atlas, cur, price, addNum, 0, 0, category};
}

// Builds the rows in the order of ItemType, since GetItem uses the type's number as the index. A
// new row therefore has to go in at the same place as its enumerator, or every later type reads
// its neighbour's price. The order is 34 fixed rows (0 to 33), 11 cat capacity steps (34 to 44), 2
// more cat rows (45, 46), 11 pets (47 to 57) and 17 closing rows (58 to 74), 75 in all. The
// roulette price is read once here, as the rows are built.
std::vector<Item> BuildCatalogue() {
  std::vector<Item> rows = {
      Row("485", "486", "continue", "", D, 25, 1, Cat::ContinueTicket),
      Row("487", "488", "life", "", D, 25, 5, Cat::LifeUp),
      Row("489", "490", "sword", "", D, 21, 3, Cat::Hammer),
      Row("491", "492", "block_19_1", "", D, 18, 3, Cat::Rainbow),
      Row("493", "494", "add_life", "", D, 150, 3, Cat::LifeLimitPlus),
      Row("495", "496", "block_21_1", "", D, 15, 3, Cat::Slow),
      Row("497", "498", "block_16_1", "", D, 15, 3, Cat::Bomb),
      Row("499", "500", "block_14_1", "", D, 15, 3, Cat::Cross),
      Row("501", "502", "frame_6_lock", "", D, 10, 1, Cat::StageUnlock),
      Row("503", "504", "continue_event", "", D, 25, 1, Cat::EventContinueTicket),
      Row("505", "506", "sword", "", D, 20, 1, Cat::Hammer),
      Row("507", "508", "block_19_1", "", D, 13, 1, Cat::Rainbow),
      Row("509", "510", "block_21_1", "", D, 5, 1, Cat::Slow),
      Row("511", "512", "block_16_1", "", D, 10, 1, Cat::Bomb),
      Row("513", "514", "block_14_1", "", D, 10, 1, Cat::Cross),
      Row("515", "516", "", "", D, 6, 1, Cat::MovePlus),
      Row("517", "518", "shuffle", "", D, 13, 1, Cat::Shuffle),
      Row("519", "520", "cat_face", "", D, 10, 1, Cat::Skill),
      Row("521", "522", "ham_level_star", "", D, 8, 0, Cat::TrainingStamina),
      Row("523", "524", "c_roulette_icon", "Item", C, CollectionRoulette::RoulettePrice(), 0,
          Cat::CollectionGacha),
      Row("", "525", "c_roulette_icon", "Item", D, 8, 0, Cat::DressUpGacha),
      Row("", "526", "life", "", D, 30, 3600, Cat::StageFree),
      Row("", "527", "ham_level_star", "", D, 30, 120, Cat::StrokeFree),
      Row("", "", "", "", C, 100, 1, Cat::WheelGame),
      Row("", "", "", "", C, 300, 2, Cat::WheelGame),
      Row("", "", "", "", C, 500, 3, Cat::WheelGame),
      Row("", "528", "", "", C, 50, 1, Cat::WheelGameReStartOne),
      Row("", "529", "", "", C, 50, 1, Cat::WheelGameSlow),
      Row("530", "531", "ribbon", "Animetion", D, 10, 1, Cat::DressCapacity),
      Row("532", "533", "syringe", "Item", C, 3, 1, Cat::DiseaseMedicine),
      Row("", "", "", "", D, 10, 1, Cat::GuildCreate),
      Row("", "", "", "", C, 100, 1, Cat::Recipe),
      Row("", "", "", "", C, 50000, 1, Cat::Extension),
      Row("", "", "", "", D, 120, 1, Cat::CityAnimalCapacity),
  };
  // One row per capacity step, alike except for the price, so the order of the prices decides
  // which step costs what: 10 for the first, 240 for the eleventh.
  for (int price : {10, 15, 20, 25, 30, 40, 60, 90, 130, 180, 240})
    rows.push_back(Row("534", "535", "cat_face", "", D, price, 1, Cat::CatCapacity));
  rows.push_back(Row("536", "537", "cat_face", "", D, 10, 5, Cat::BabyCatCapacity));
  rows.push_back(Row("538", "539", "cat_face", "", D, 10, 0, Cat::CouplingShortening));
  // The pets: number, user level, training level.
  const struct {
    int no, level, training;
  } pets[] = {{16, 10, 0}, {33, 0, 10}, {17, 15, 0}, {34, 0, 20}, {18, 20, 0}, {35, 0, 30},
              {19, 25, 0}, {36, 0, 40}, {47, 35, 0}, {48, 50, 0}, {49, 0, 60}};
  // For pets addNum carries the pet's number, not a quantity. The ninth entry {47, 35, 0} becomes
  // a row titled "Hamster47" at 20 diamonds with addNum 47, unlocked at user level 35. Each pet
  // here has just one of its two levels set; 0 means that level asks for nothing.
  for (const auto& p : pets) {
    const std::string key = "Hamster" + std::to_string(p.no);
    rows.push_back(Item{key, key, "", "", D, 20, p.no, p.level, p.training, Cat::Cat});
  }
  const Item furniture[] = {
      Row("", "Bed1", "shop_icon_bed_1", "Shop", C, 100, 1, Cat::Kitchen),
      Row("", "Bowl1", "shop_icon_bowl_1", "Shop", C, 0, 1, Cat::Table),
      Row("", "Pool1", "shop_icon_pool_1", "Shop", C, 200, 1, Cat::Obstacle),
      Row("", "Ground1", "shop_icon_flooring_1", "Shop", C, 0, 1, Cat::Decoration),
      Row("", "Food1", "shop_icon_food_1", "Shop", C, 0, 1, Cat::Food),
      Row("", "BackGround1", "shop_icon_back_ground_1", "Shop", C, 0, 1, Cat::Shop),
      Row("", "Fence1", "shop_icon_fence_1", "Shop", C, 0, 1, Cat::Order),
      Row("", "Decoration1", "shop_icon_decoration_1", "Shop", C, 100, 1, Cat::Decoration),
      Row("", "Wheel1", "shop_icon_wheel_1", "Shop", C, 150, 1, Cat::Wheel),
      Row("", "Hurdle1", "shop_icon_hurdle_1", "Shop", C, 1200, 1, Cat::Hurdle),
      Row("", "Crop", "", "", C, 100, 1, Cat::Obstacle),
      Row("", "Slide1", "shop_icon_attraction_1", "Shop", C, 2400, 1, Cat::Slide),
      Row("", "Swing1", "shop_icon_swing_1", "Shop", C, 1500, 1, Cat::Swing),
      Row("", "", "", "", C, 100, 1, Cat::ExtensionFloor),
      Row("", "", "", "", C, 100, 1, Cat::Kitchen),
      Row("", "817", "", "", D, 50, 1, Cat::ColorHammer),
      Row("MAX", "ダミー", "diamond", "", D, 100, 1, Cat::None),
  };
  // These rows go in last because the final one, "MAX", has to end the list: GetItem falls back to
  // the last row for a type it cannot find.
  rows.insert(rows.end(), std::begin(furniture), std::end(furniture));
  return rows;
}

// The catalogue as set up, with the prices the server stored pushed in.
struct Catalogue {
  std::vector<Item> rows = BuildCatalogue();
};

}  // namespace

// Hands out the shared list itself, not a copy. What UpdatePrice and UpdateAddNum write is what
// GetItem and the price texts read afterwards.
std::vector<Item>& BuyDiamondButton::itemList() {
  return ResetStatic<Catalogue>().rows;
}

// A type outside the list yields the closing "MAX" row, 100 diamonds with no category, so callers
// always get a row to read. A negative type turns into a huge index in the cast and ends there
// too. The fallback relies on the list not being empty.
const Item& BuyDiamondButton::GetItem(ItemType type) {
  const auto& rows = itemList();
  const size_t i = size_t(type);
  return i < rows.size() ? rows[i] : rows.back();
}

// Price and currency change together, because a price means nothing without its currency; the
// amount granted stays as it was. UpdatePrice(Type::LifeUp, 30, false) makes 25 diamonds for 5
// lives into 30 coins for 5 lives. A type outside the list is ignored here, not sent to the
// fallback row, which would otherwise be overwritten.
void BuyDiamondButton::UpdatePrice(ItemType type, int price, bool diamond) {
  auto& rows = itemList();
  const size_t i = size_t(type);
  if (i >= rows.size()) return;
  rows[i].itemPrice = price;
  rows[i].currency = diamond ? Cur::Diamond : Cur::Coin;
}

// Changes only the amount, with the same bounds rule as UpdatePrice. Its unit depends on the row:
// a count for tickets, the pet's number for pets.
void BuyDiamondButton::UpdateAddNum(ItemType type, int addNum) {
  auto& rows = itemList();
  if (size_t(type) < rows.size()) rows[size_t(type)].addNum = addNum;
}

std::string BuyDiamondButton::GetCurrencyTypeSpriteName(ItemType type) {
  return GetItem(type).currency == Cur::Coin ? "coin" : "diamond";
}

std::string BuyDiamondButton::GetDescriptionText(ItemType type) {
  return LocalizationCustom::Get(GetItem(type).text, LocalizationCustom::LocalizeType::Normal);
}

std::string BuyDiamondButton::GetDescriptionTextNonNewLine(ItemType type) {
  std::string text = GetDescriptionText(type);
  // Line breaks are removed, not replaced by spaces, so "ab\ncd" becomes "abcd". Only the local
  // copy changes.
  std::erase(text, '\n');
  return text;
}

// Joins the price with three localized pieces, the middle one naming the currency. The number
// comes from the row but the currency word from the argument, so the caller must pass the row's
// own currency for the two to agree.
std::string BuyDiamondButton::GetPriceButtonText(ItemType type, CurrencyType currency) {
  auto button = [](const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
  };
  return std::to_string(GetPrice(type)) + button("363") +
         button(currency == Cur::Coin ? "85" : "49") + button("644");
}

// Swaps only the continue ticket, and only while one of the three event signs holds; all other
// types come back unchanged. Applying it twice is harmless, as the event ticket maps to itself.
BuyDiamondButton::ItemType BuyDiamondButton::GetItemType(ItemType type) {
  const bool event = StageData::endlessEventFlag || StageData::EventTicketFlag() ||
                     WorldManager::worldMode == WorldManager::Mode::Event1;
  return type == Type::ContinueTicket && event ? Type::EventContinueTicket : type;
}

// Returns the owned count for the types that show one, and -1 for the rest or without a live
// record. -1 is kept apart from 0, which means a counted item of which the player has none.
int BuyDiamondButton::GetItemPossession(ItemType type) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return -1;
  const SaveData::Data& d = owner->data;
  switch (type) {
    case Type::ContinueTicket:
      return d.continuePoint;
    case Type::LifeUp:
      return d.chancePoint;
    case Type::Hammer:
      return d.hammerPoint;
    case Type::Rainbow:
      return d.rainbowPoint;
    case Type::LifeLimitPlus:
      // The record stores only the extra lives above the base limit of five, so addChance 2 reads
      // as 7.
      return d.addChance + 5;
    case Type::Slow:
      return d.slowPoint;
    case Type::Bomb:
      return d.bombPoint;
    case Type::Cross:
      return d.crossPoint;
    case Type::EventContinueTicket:
      return d.eventContinueTicket;
    default:
      return -1;
  }
}
