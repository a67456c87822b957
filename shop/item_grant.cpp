// The two switches that turn (category, id, amount) into a change of the
// player's state: GetItem for rewards (it saves) and AddItem for purchases
// (the caller saves). Counted categories come from one table of cells; the
// owned rows, unlocks and packs are the branches beside it.

#include <optional>

#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shell/shell_links.h"
#include "shop/buy_diamond_button.h"
#include "shop/coin_shop.h"
#include "stages/world_manager.h"
#include "state/save_data.h"
#include "town/create_furniture.h"
#include "town/shop_window.h"

namespace {

using Cat = BuyDiamondWindow::Category;
using Data = SaveData::Data;
using CategoryType = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// A counted category: the field it adds to, and which switches handle it.
struct Cell {
  Cat category;
  int Data::*field;
  // With a flag off, that switch passes the table by and tries its own branches. Slow has none in
  // GetItem, so a reward of it adds nothing and answers 0.
  bool viaGetItem, viaAddItem;
};

// The table is tried before the branches in both switches, so a row with its flag set hides any
// branch for the same category. FindCell stops at the first match, which means a category needs
// exactly one row here.
constexpr Cell kCounted[] = {
    {Cat::Coin, &Data::coinNum, true, true},
    {Cat::ContinueTicket, &Data::continuePoint, true, true},
    {Cat::LifeUp, &Data::chancePoint, true, true},
    {Cat::Hammer, &Data::hammerPoint, true, true},
    {Cat::Rainbow, &Data::rainbowPoint, true, true},
    {Cat::LifeLimitPlus, &Data::addChance, true, true},  // and the lives themselves
    {Cat::Slow, &Data::slowPoint, false, true},
    {Cat::Bomb, &Data::bombPoint, true, true},
    {Cat::Cross, &Data::crossPoint, true, true},
    {Cat::CatCapacity, &Data::catCapacityCurrent, false, true},
    {Cat::BabyCatCapacity, &Data::babyCatCapacityCurrent, false, true},
    {Cat::Diamond, &Data::diamondPoint, true, true},
    {Cat::EventContinueTicket, &Data::eventContinueTicket, true, true},
    {Cat::MovePlus, &Data::movePlus, true, true},
    {Cat::Shuffle, &Data::shuffleNum, true, true},
    {Cat::CatCapacityMission, &Data::catCapacityMission, true, false},
    {Cat::WheelGameReStartOne, &Data::wheelGameReStartOne, true, true},
    {Cat::WheelGameSlow, &Data::wheelGameSlow, true, true},
    {Cat::DressCapacity, &Data::dressCapacity, true, true},
    {Cat::CollectionGachaTicket, &Data::collectionGachaTicket, true, true},
    {Cat::DressGachaTicket, &Data::dressGachaTicket, true, true},
    {Cat::Extension, &Data::extension, false, true},
    {Cat::CityAnimalCapacity, &Data::catCapacityBuy, false, true},
    {Cat::ColorHammer, &Data::colorhammerPoint, true, true},
};

const Cell* FindCell(Cat category) {
  for (const Cell& c : kCounted)
    if (c.category == category) return &c;
  return nullptr;
}

// Adds a counted amount; nothing for a negative one, which only a server row
// can send and which would take a balance below 0.
std::optional<int> AddCounted(Data& d, const Cell& cell, int amount) {
  // Zero passes and simply reads back the balance. The empty optional lets each switch put in its
  // own answer for a refusal: 0 from GetItem, -1 from Grant.
  if (amount < 0) {
    Debug::Log("refused a negative grant of category " + std::to_string(int(cell.category)));
    return std::nullopt;
  }
  d.*cell.field += amount;
  // CatCapacityMission answers 0 through the reward switch.
  if (cell.category == Cat::LifeLimitPlus) d.chancePoint += amount;
  // For LifeLimitPlus the answer is the limit field, not the lives. From addChance 1 and
  // chancePoint 4, an amount of 3 leaves 4 and 7 and returns 4.
  return cell.category == Cat::CatCapacityMission ? 0 : d.*cell.field;
}

// The range tests here and below compare enum values as ints, so they depend on the enum's order.
// A value inserted between Post and Swing becomes a pet gift with no edit here.
bool IsPetGift(Cat c) {
  return c == Cat::Cat || (int(c) >= int(Cat::Post) && int(c) <= int(Cat::Swing));
}
bool IsBuilding(Cat c) {
  return int(c) >= int(Cat::Kitchen) && int(c) <= int(Cat::Decoration);
}
bool IsCoinPack(Cat c) {
  return int(c) >= int(Cat::CoinPack1) && int(c) <= int(Cat::CoinPack6);
}

// The coin pack of a pack category, when the exchange's list holds it.
const DiamondShop::DiamondInfo* CoinPack(Cat c) {
  const auto& packs = CoinShop::coinInfoList();
  // A category below CoinPack1 gives a negative difference that wraps to a huge size_t, so the one
  // comparison below covers both ends. With three packs listed, CoinPack4 has index 3 and yields
  // null.
  const size_t i = size_t(int(c) - int(Cat::CoinPack1));
  return i < packs.size() ? &packs[i] : nullptr;
}

// Free play: lives lifted to 5 and the stage timer set, or the stroke timer.
void FreePlay(Data& d, Cat category, int seconds) {
  if (category == Cat::StageFree) {
    // Lives are lifted but never lowered: 4 becomes 5, while 7 stays 7.
    if (d.chancePoint <= 4) d.chancePoint = 5;
    // The timers are overwritten, not extended. Granting 60 with 3600 still running leaves 60.
    d.stageFreeTimer = float(seconds);
  } else {
    d.strokeFreeTimer = float(seconds);
  }
}

void ReloadScene() {
  SceneManager2::Load(engine::Scenes::GetActiveSceneName());
}

// Gives each of the first `stages` stages of a world at least `stars`.
void RaiseStars(SaveData& owner, std::vector<int>& list, int gameMode, int stars, int stages) {
  // A list shorter than the stage count grows as it goes. Since i rises by one, it equals the size
  // whenever it is past the end, so push_back lands exactly at index i and the read for StageSave
  // is in range. {2} with 3 stars over 2 stages becomes {3, 3}.
  for (int i = 0; i < stages; ++i) {
    if (size_t(i) < list.size()) {
      if (list[size_t(i)] < stars) list[size_t(i)] = stars;
    } else {
      list.push_back(stars);
    }
    // Stages are numbered from 1 here, and one that already had enough stars is passed on too,
    // with its own higher count.
    owner.StageSave(gameMode, i + 1, list[size_t(i)]);
  }
}

int IdentityOf(CategoryType type, int itemNo) {
  MainManager* manager = MainManager::instance();
  return manager ? manager->GetIdentityNo(type, itemNo) : 0;
}

}  // namespace

// The arguments change meaning with the category. Stage unlocks read itemId as the stars and
// itemNum as the number of stages, a collectible reads itemId as its place and ignores itemNum,
// and free play reads itemNum as seconds. Without a SaveData nothing changes and the answer is 0.
int BuyDiamondWindow::GetItem(Category category, int itemId, int itemNum, int scale,
                              bool reloadScene) {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  Data& d = owner->data;
  int result = 0;
  if (const Cell* cell = FindCell(category); cell && cell->viaGetItem) {
    result = AddCounted(d, *cell, itemNum).value_or(0);
  } else if (category == Category::StageUnlock || category == Category::DifficultStageUnlock) {
    const bool normal = category == Category::StageUnlock;
    // Set before the stars are raised and the scene is reloaded, so both run under the mode the
    // stages belong to. It stays switched after the return.
    WorldManager::worldMode = normal ? WorldManager::Mode::Normal : WorldManager::Mode::Difficult;
    RaiseStars(*owner, normal ? d.stageStars : owner->stageStarsData.difficult, normal ? 0 : 1,
               itemId, itemNum);
    if (normal) owner->SetLevelFromStar(true);
    if (reloadScene) ReloadScene();
  } else if (IsPetGift(category) || category == Category::Food) {
    if (MainManager* manager = MainManager::instance())
      manager->GetCatGift(CategoryType(int(category) - 40), itemId, scale);
    if (category == Category::Cat) owner->LoadUserCat();
    if (reloadScene) ReloadScene();
  } else if (IsBuilding(category)) {
    // The row type is the category's number less 40, so category 42 becomes type 2. Both enums
    // must keep that distance when either gets a new value.
    const CategoryType type = CategoryType(int(category) - 40);
    // A rewarded building is entered as Get with no look at the limit, a seed or the master row.
    // Those checks belong to the purchase path in Grant.
    if (owner->oRMAccess)
      owner->oRMAccess->InsertDataItem(type, itemId, 0, 0, IdentityOf(type, itemId), 0, 0, 0, 0, 0,
                                       0, 0, UseFlag::Get);
  } else if (category == Category::Collection) {
    // Collectibles count from 1, so item 7 raises index 6. In a list of 44, item 45 is logged and
    // skipped.
    const size_t i = size_t(itemId - 1);
    if (itemId >= 1 && i < owner->collectionNumList.size())
      ++owner->collectionNumList[i];
    else
      Debug::Log("no collectible " + std::to_string(itemId));
  } else if (category == Category::StageFree || category == Category::StrokeFree) {
    FreePlay(d, category, itemNum);
  } else if (IsCoinPack(category)) {
    // A listed pack returns its new balance before the Save below, as StageStar does. A pack the
    // list does not hold falls through to the Save and answers 0.
    if (const DiamondShop::DiamondInfo* pack = CoinPack(category)) {
      d.coinNum += pack->num;
      return d.coinNum;
    }
  } else if (category == Category::StageStar) {
    d.starNum += itemNum;
    return d.starNum;
  }
  // A refused amount and a category without a branch come here as well, with result still 0.
  owner->Save();
  return result;
}

// For buildings, pets, food and recipes addNum is the item's id, and food takes its count from
// foodNum. An answer of -1 does not prove failure: a stage unlock and CouplingShortening return it
// after doing their work.
int BuyDiamondButton::Grant(ItemType rowType, BuyDiamondWindow::Category category, int addNum,
                            bool getOnly, bool reloadScene, int foodNum) {
  using C = BuyDiamondWindow::Category;
  SaveData* owner = SaveData::instance();
  if (!owner) return -1;
  Data& d = owner->data;
  if (const Cell* cell = FindCell(category); cell && cell->viaAddItem)
    return AddCounted(d, *cell, addNum).value_or(-1);

  if (category == C::StageUnlock) {
    const Item& row = GetItem(rowType);
    // Read before the unlock moves it, because the log needs both the old and the new stage.
    const int before = d.playLockStage;
    owner->AddPlayLockStage(SaveData::PlayUnlockType::Diamond);
    // The price is already paid, so the earlier balance is rebuilt by adding it back: 90 left and
    // a price of 10 log 100 and 90. The step is 25 from stage 35 and 15 from elsewhere, and has to
    // agree with what AddPlayLockStage adds.
    BuyDiamondWindow::SendUserItemsData(int(row.category), 0, 0, before == 35 ? 25 : 15, before,
                                        d.playLockStage, row.itemPrice,
                                        d.diamondPoint + row.itemPrice, d.diamondPoint);
    return -1;
  }
  if (category == C::Cat || IsBuilding(category) ||
      (int(category) >= int(C::Post) && int(category) <= int(C::Swing) && category != C::Food)) {
    const CategoryType type = CategoryType(int(category) - 40);
    const int identity = IdentityOf(type, addNum);
    // An obstacle leaves before the master row, limit and getOnly checks and is entered as Cage1.
    if (category == C::Obstacle) {
      return owner->oRMAccess ? owner->oRMAccess->InsertDataItem(type, addNum, 0, 0, identity, 0, 0,
                                                                 0, 0, 0, 0, 0, UseFlag::Cage1)
                              : -1;
    }
    UseFlag useFlag = UseFlag::Get;
    int growth = 0;
    if (category != C::Cat) {
      const Mst_Building* building = owner->GetMstBuilding(int(category), addNum);
      if (!building) return -1;
      useFlag = UseFlag::Cage1;
      std::optional<ShopItem::DecorationSeed> seed;
      // While the seed flag is set, a decoration without a seed record is refused, even if its
      // master row exists.
      if (category == C::Decoration && ShopWindow::seedFlag()) {
        seed = ShopItem::GetDecorationSeedFromBuildingId(addNum);
        if (!seed) return -1;
      }
      // The order decides the flag. A seed with time to grow wins over a reached limit, which wins
      // over the plain Cage1. A seed of 0 seconds is treated like any other building.
      if (seed && seed->timeSecond() > 0) {
        useFlag = UseFlag::Building;
        growth = seed->timeSecond();
      } else if (CreateFurniture::CheckLimit(
                     int(SaveData::ChangeCategoryToBuildingCategory(int(category))),
                     building->category)) {
        useFlag = UseFlag::Get;
      }
      // Comes last because it overrides the flag and growth chosen above, even those of a growing
      // seed.
      if (getOnly) {
        useFlag = UseFlag::Get;
        growth = owner->GetCreateTime(int(category), addNum);
      }
    }
    if (category == C::Cat && reloadScene) ReloadScene();
    if (!owner->oRMAccess) return -1;
    return owner->oRMAccess->InsertDataItem(type, addNum, 0, 0, identity, 0, 0, growth, growth, 0,
                                            0, 0, useFlag);
  }
  switch (category) {
    case C::Food:
      // The answer is the amount bought, whereas a recipe answers the count now held.
      owner->AddItemCity(ORMAccessMst::MstItemCategory::food, addNum, foodNum, true);
      return foodNum;
    case C::CouplingShortening:
      BuySuccessCoupling(rowType);
      d.couplingFree = 1;
      return -1;
    case C::StageFree:
    case C::StrokeFree:
      FreePlay(d, category, addNum);
      return addNum;
    case C::Recipe:
      owner->AddItemCityNew(ORMAccessMst::MstItemCategory::recipe, addNum);
      return owner->GetItemCityNum(ORMAccessMst::MstItemCategory::recipe, addNum);
    case C::ExtensionFloor:
      owner->AddExtensionFloor(addNum);
      return owner->GetExtensionFloorCount(
          shell_links::CallOr(shell_links::Hooks().visitMode, false));
    case C::StageStar:
      d.starNum += addNum;
      return d.starNum;
    default:
      break;
  }
  if (IsCoinPack(category)) {
    if (const DiamondShop::DiamondInfo* pack = CoinPack(category)) {
      d.coinNum += pack->num;
      return d.coinNum;
    }
  }
  return -1;
}
