// How an item is drawn and named: its picture by category, its display
// name, the count of a category, the status upload's key, and the building
// shop's tab markers.

#include "engine/render/sprite.h"
#include "framework/debug.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_button.h"
#include "shop/coin_shop.h"
#include "shop/shop_atlases.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

using Cat = BuyDiamondWindow::Category;

std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// Null both without a manager and while it holds no list. The pointer is borrowed from the
// manager, and the callers below then fall back to a fixed atlas name.
const CatAtlasList* Atlases() {
  MainManager* manager = MainManager::instance();
  return manager ? manager->catAtlasList.get() : nullptr;
}

// The fixed pictures, all from the normal atlas.
struct Picture {
  Cat category;
  const char* sprite;
};
// Consulted only after the categories with computed names have been ruled out. A category missing
// here gets an empty name, which also skips the atlas lookup.
constexpr Picture kPictures[] = {
    {Cat::Coin, "coin"},
    {Cat::ContinueTicket, "moves_up"},
    {Cat::LifeUp, "life"},
    {Cat::Hammer, "item_puzzle_1"},
    {Cat::Rainbow, "block_19_1"},
    {Cat::LifeLimitPlus, "add_life"},
    {Cat::Bomb, "block_1_2"},
    {Cat::Cross, "block_1_5"},
    {Cat::Diamond, "diamond"},
    {Cat::StageUnlock, "frame_6_1"},
    {Cat::DifficultStageUnlock, "frame_6_6"},
    {Cat::EventContinueTicket, "continue_event"},
    {Cat::Badge, "event_badge"},
    {Cat::MovePlus, "move_plus"},
    {Cat::Shuffle, "item_puzzle_2"},
    {Cat::CatCapacityMission, "pict_5"},
    {Cat::CollectionGachaTicket, "ticket_collection"},
    {Cat::DressGachaTicket, "ticket_dress"},
    {Cat::Recipe, "pict_3"},
    {Cat::ColorHammer, "item_puzzle_3"},
    {Cat::StageStar, "result_star_1"},
};

// The display-name keys of the counted categories.
struct NameKey {
  Cat category;
  const char* key;
};
// GetItemNameCity searches these first, so a key added here takes precedence over the name from a
// master row.
constexpr NameKey kNameKeys[] = {
    {Cat::Coin, "85"},         {Cat::ContinueTicket, "485"}, {Cat::LifeUp, "84"},
    {Cat::Hammer, "90"},       {Cat::Rainbow, "438"},        {Cat::Bomb, "440"},
    {Cat::Cross, "442"},       {Cat::Diamond, "49"},         {Cat::Shuffle, "517"},
    {Cat::ColorHammer, "840"}, {Cat::StageStar, "802"},
};

struct Tab {
  Cat category;
  const char* post;    // status upload key
  const char* sprite;  // tab picture
  const char* label;   // tab caption key
  int itemType;        // the catalogue row that prices the tab
};
// Categories that are not listed have no tab: their upload key, picture and caption come out
// empty. Decoration and Post share row 61 and therefore one price row.
constexpr Tab kTabs[] = {
    {Cat::Cat, "c", "s_bt_dog", "28", 47},
    {Cat::Kitchen, "h", "s_bt_bed", "65", 58},
    {Cat::Table, "t", "s_bt_pool", "66", 59},
    {Cat::Obstacle, "d", "s_bt_toy", "87", 60},
    {Cat::Decoration, "deco_state", "s_bt_decoration", "70", 61},
    {Cat::Post, "f", "s_bt_flooring", "68", 61},
    {Cat::Food, "fd", "s_bt_food", "64", 62},
    {Cat::Shop, "w", "s_bt_garden", "69", 63},
    {Cat::Order, "wd", "s_bt_fence", "67", 64},
    {Cat::Hurdle, "m", "s_bt_hurdle", "86", 67},
    {Cat::Wheel, "wh", "s_bt_wheel", "71", 66},
    {Cat::Slide, "s", "s_bt_attraction", "88", 69},
    {Cat::Swing, "sw", "s_bt_swing", "89", 70},
};

const Tab* FindTab(Cat c) {
  for (const Tab& t : kTabs)
    if (t.category == c) return &t;
  return nullptr;
}

// Food is left out on purpose of the range test, since it has its own picture branch with another
// atlas.
bool IsPetFurniture(Cat c) {
  return c == Cat::Post || (int(c) >= int(Cat::Shop) && int(c) <= int(Cat::Swing));
}

}  // namespace

std::string shop_atlases::Shop() {
  const CatAtlasList* a = Atlases();
  return a ? a->shopAtlas : "shop";
}
std::string shop_atlases::Item() {
  const CatAtlasList* a = Atlases();
  return a ? a->itemAtlas : "item";
}
std::string shop_atlases::Animetion() {
  const CatAtlasList* a = Atlases();
  return a ? a->animetionAtlas : "animetion";
}
std::string shop_atlases::Background() {
  return CatAtlasList::Background();
}
std::string shop_atlases::Collection() {
  const CatAtlasList* a = Atlases();
  return a ? a->collectionAtlas : "collection";
}

// The name is returned with or without a widget, so null serves to ask for the name alone. The
// hide flag blackens a cat and swaps a collectible for the roulette icon; the other categories
// ignore it.
std::string BuyDiamondWindow::SetSpriteName(engine::ui::SpriteWidget* sprite, Category category,
                                            int itemId, bool hide) {
  std::string name;
  std::string atlas = CatAtlasList::Normal();
  bool loose = false;
  const int c = int(category);
  if (category == Category::Cat) {
    atlas = shop_atlases::Background();
    // An id outside the range leaves the name empty and clears the local atlas, which keeps the
    // widget's atlas untouched while its sprite name is emptied.
    if (itemId >= 1 && itemId <= CatManager::CatMax()) {
      name = CatManager::GetImageNameNGUI(itemId);
      if (sprite) sprite->color = hide ? engine::Color::black() : engine::Color::white();
    } else {
      atlas.clear();  // kept as it was
    }
  } else if (c >= int(Category::Kitchen) && c <= int(Category::Decoration)) {
    atlas = shop_atlases::Shop();
    name = "building_" + std::to_string(itemId);
  } else if (IsPetFurniture(category)) {
    // Returns at once because that overload sets atlas, position, scale and name on the widget
    // itself.
    return GetItemSpriteName(sprite, itemId, category);
  } else if (category == Category::Food) {
    atlas = shop_atlases::Background();
    name = "type_food_" + std::to_string(itemId);
  } else if (category == Category::Collection) {
    atlas = shop_atlases::Collection();
    // Collectibles come in groups of four and both numbers start at 1: item 8 is c_2_4 and item 9
    // is c_3_1.
    name = hide ? "c_roulette_icon"
                : "c_" + std::to_string((itemId - 1) / 4 + 1) + "_" +
                      std::to_string((itemId - 1) % 4 + 1);
  } else if (c >= int(Category::CoinPack1) && c <= int(Category::CoinPack6)) {
    // The pack categories start at 10001, so subtracting 10000 gives the pack's number.
    name = "shop_icon_coin_" + std::to_string(c - 10000);
  } else {
    for (const Picture& p : kPictures)
      if (p.category == category) name = p.sprite;
  }
  // The pictures this build keeps outside their atlas (the general ones, the
  // collection's items) are drawn from their own files.
  if ((atlas == CatAtlasList::Normal() || atlas == shop_atlases::Collection()) && !name.empty()) {
    auto normal = engine::Sprites::LoadAtlas(atlas);
    // A missing atlas and a missing sprite are handled alike: the picture is taken to be a file of
    // its own.
    if (!normal || !normal->GetSprite(name)) {
      atlas.clear();
      loose = true;
    }
  }
  if (sprite) {
    // An empty atlas has two meanings here. With loose set it must be written, so that the widget
    // stops using its old atlas; without loose it stands for the cat out of range and must not be
    // written. The comparison avoids assigning a value already in place.
    if ((loose || !atlas.empty()) && sprite->atlas != atlas) sprite->atlas = atlas;
    sprite->set_spriteName(name);
  }
  return name;
}

void BuyDiamondWindow::NotSupport(engine::ui::SpriteWidget* iconSprite,
                                  engine::ui::Label* itemNameLabel) {
  if (itemNameLabel) itemNameLabel->set_text(Text("364"));
  if (iconSprite) iconSprite->set_spriteName("block_24_1");
}

std::string BuyDiamondWindow::GetItemNameCity(Category category, int itemNo) {
  for (const NameKey& k : kNameKeys)
    if (k.category == category) return Text(k.key);
  SaveData* owner = SaveData::instance();
  const int c = int(category);
  if (category == Category::Cat) {
    // Three things can be missing, the save data, the row and the name in the row, and each gives
    // an empty text instead of a dereferenced null.
    const Mst_Cat* cat = owner ? owner->SearchCat(itemNo) : nullptr;
    return cat && cat->name ? Text(*cat->name) : "";
  }
  if (c >= int(Category::Kitchen) && c <= int(Category::Decoration)) {
    const Mst_Building* b = owner ? owner->GetMstBuilding(c, itemNo) : nullptr;
    return b && b->name ? Text(*b->name) : "";
  }
  if (category == Category::Food || category == Category::Recipe)
    return owner ? owner->GetMstItemName(ORMAccessMst::MstItemCategory::food, itemNo) : "";
  if (c >= int(Category::CoinPack1) && c <= int(Category::CoinPack6)) {
    // The name works without the pack list, which only adds the amount. Pack 3 with 22500 coins
    // reads as the text, then 3, then (x22500).
    std::string name = Text("779") + std::to_string(c - 10000);
    const auto& packs = CoinShop::coinInfoList();
    if (const size_t i = size_t(c - 10001); i < packs.size())
      name += " (x" + std::to_string(packs[i].num) + ")";
    return name;
  }
  return "";
}

// Builds the name without checking the id; the overload that takes a widget does the range check.
// Wheel and Swing pictures end in a further _1, so wheel 3 is wheel_3_1.
std::string BuyDiamondWindow::GetItemSpriteName(Category category, int itemId) {
  const std::string id = std::to_string(itemId);
  switch (category) {
    case Category::Kitchen:
      return "bed_" + id;
    case Category::Table:
      return "pool_" + id;
    case Category::Obstacle:
      return "toy_" + id;
    case Category::Decoration:
      return "decorate_" + id;
    case Category::Post:
      return "flooring_" + id;
    case Category::Food:
      return "food_" + id;
    case Category::Shop:
      return "back_ground_" + id;
    case Category::Order:
      return "fence_" + id;
    case Category::Hurdle:
      return "hurdle_" + id;
    case Category::Slide:
      return "attraction_" + id;
    case Category::Wheel:
      return "wheel_" + id + "_1";
    case Category::Swing:
      return "swing_" + id + "_1";
    default:
      return "";
  }
}

std::string BuyDiamondWindow::GetShopItemSpriteName(Category category, int itemId) {
  // A category without a picture name still gets the bare prefix, so the result is never empty.
  return "shop_icon_" + GetItemSpriteName(category, itemId);
}

std::string BuyDiamondWindow::GetItemSpriteName(engine::ui::SpriteWidget* sprite, int itemId,
                                                Category category) {
  // Pet furniture is bounded by Infinite, so in effect only ids below 1 are turned away. Without a
  // SaveData the bound is -1 and every id is refused, leaving the widget as it was.
  if (itemId < 1 || itemId > GetItemNum(category)) return "";
  const std::string name = GetShopItemSpriteName(category, itemId);
  if (sprite) {
    sprite->atlas = shop_atlases::Shop();
    engine::Transform& t = sprite->gameObject()->transform();
    // The shift is relative to the present position, so a second call on the same widget moves it
    // by another 10.
    t.set_localPosition(t.localPosition() + engine::Vector3(0, 0, -10));
    engine::Vector3 scale = t.localScale();
    // Height is worked out from the width and not from the old height, so repeating it gives the
    // same result: a width of 100 always gives 76.1.
    scale.y = scale.x * 0.761f;
    t.set_localScale(scale);
    sprite->set_spriteName(name);
  }
  return name;
}

// Three kinds of answer share the int: Infinite where no count applies, -1 without a SaveData or
// with no recipes loaded, and 0 for a category that is not counted here. A building list that is
// empty also gives 0.
int BuyDiamondWindow::GetItemNum(Category category) {
  SaveData* owner = SaveData::instance();
  if (!owner) return -1;
  const int c = int(category);
  if (category == Category::Cat || (c >= int(Category::Post) && c <= int(Category::Swing)))
    return Infinite;
  if (c >= int(Category::Kitchen) && c <= int(Category::Decoration))
    return int(owner->GetBuildingList(c).size());
  if (category == Category::Recipe)
    return owner->mstRecipeList.empty() ? -1 : int(owner->mstRecipeList.size());
  return 0;
}

std::string BuyDiamondWindow::GetItemPost(Category category) {
  const Tab* tab = FindTab(category);
  return tab ? tab->post : "";
}

int BuyDiamondWindow::GetItemType(Category category) {
  if (const Tab* tab = FindTab(category)) return tab->itemType;
  // The 74 equals the catalogue's Max, meaning no row, and has to follow if row types are added.
  return category == Category::Recipe ? 31 : 74;
}

void BuyDiamondWindow::SetTabSprite(engine::ui::SpriteWidget* sprite, Category category) {
  if (!sprite) return;
  const Tab* tab = FindTab(category);
  // A category without a tab clears the name, so a reused widget does not keep its former picture.
  sprite->set_spriteName(tab ? tab->sprite : "");
}

std::string BuyDiamondWindow::GetItemName(Category category) {
  const Tab* tab = FindTab(category);
  return tab ? LocalizationCustom::Get(tab->label, LocalizationCustom::LocalizeType::Button) : "";
}

void BuyDiamondWindow::SetTabLabel(engine::ui::Label* label, Category category) {
  if (label) label->set_text(GetItemName(category));
}

int BuyDiamondWindow::GetTabNewValue(Category category) {
  const int c = int(category);
  // The range spans the shop's tab categories, with 46 a gap that belongs to none. The -1 for all
  // others is below the default of 0 that GetTabKeyValue reads.
  return c >= 41 && c <= 54 && c != 46 ? 0 : -1;
}

void BuyDiamondWindow::UpdateTabKeyValue(Category category) {
  // Stores the marker's current value as seen, under a key that includes the category's number.
  // Renumbering a category would detach it from what players have stored.
  platform::PlayerPrefs::SetInt("FurnitureShopTabKey" + std::to_string(int(category)),
                                GetTabNewValue(category));
}

int BuyDiamondWindow::GetTabKeyValue(Category category) {
  return platform::PlayerPrefs::GetInt("FurnitureShopTabKey" + std::to_string(int(category)), 0);
}

bool BuyDiamondWindow::GetTabIsNew(Category category) {
  // A tab is new while the stored value is below the current one. With 0 as both default and
  // current value no tab qualifies. If GetTabNewValue gave 1 for a tab, a stored 0 would mark it
  // new until UpdateTabKeyValue wrote the 1.
  return GetTabKeyValue(category) < GetTabNewValue(category);
}
