/*
 * Runs the stage select screen from choosing a world to leaving for the Stage scene. Start settles
 * the world, loads the matching map scene beside the screen and picks the stage; OpenReadyWindow
 * then fills the ready panel, UseItem ticks start boosters, and Play pays for them and starts the
 * animation that leads to PlayStage. Ticked kinds wait in BlockManager::startCreateBlocks, while
 * the diamonds promised for them are held in the header's diamondDummy and, per kind, in
 * reserved_. These three and the cells' ticks must change together. Any way out other than Play
 * gives the boosters back.
 */
#include "select/stage_select_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/ui/shown.h"
#include "framework/debug.h"
#include "play/count_text.h"
#include "play/stage_mode_manager.h"
#include "play/unlock_manager.h"
#include "select/no_life_window.h"
#include "select/ready_window.h"
#include "select/stage_icon.h"
#include "select/stage_map_manager.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using engine::ui::SetText;
using engine::ui::Show;
using engine::ui::Shown;

using Type = BlockManager::Type;
using ItemType = BuyDiamondButton::ItemType;

// The names of the board kinds 0 to 52, in kind order.
constexpr std::array<const char*, size_t(Type::Total)> kTypeNames = {
    "Normal",
    "Slow",
    "SameColorRelease",
    "AutoReleaseSameColorRelease",
    "Bomb",
    "AutoReleaseBomb",
    "LineXRelease",
    "LineYRelease",
    "AutoReleaseLineXRelease",
    "AutoReleaseLineYRelease",
    "CrossRelease",
    "AutoReleaseCrossRelease",
    "AddTime",
    "Clear",
    "Hinder",
    "Hinder2",
    "Empty",
    "Lock",
    "Hide",
    "Wall",
    "SameColorReleaseBox",
    "Enemy1",
    "RandomBox",
    "SpecialBlockToHinder",
    "AutoColorChangeBlock",
    "Enemy2",
    "Enemy1_Boss",
    "Enemy2_Boss",
    "ColorEnemy",
    "ColorEnemy2",
    "ColorEnemyBoss1",
    "ColorEnemyBoss2",
    "ColorEnemyBoss3",
    "ColorEnemyBoss4",
    "ColorEnemyBoss5",
    "EatBlock",
    "RandomRelease",
    "RestTouchTimeBomb3",
    "RestTouchTimeBomb5",
    "RestTouchTimeBomb7",
    "RestTouchEnemy",
    "EatCreateBlock",
    "Seed",
    "Sprout",
    "Flower",
    "Ribbon1",
    "Ribbon2",
    "LockDoor",
    "LockDoorKey",
    "Stone",
    "StoneBreak",
    "PlusRelease",
    "Clover",
};

bool IsWorld(WorldManager::Mode mode) {
  return WorldManager::worldMode == mode;
}

// Text that does not start with a number, or a number too large for int, leaves the result at 0;
// "12a" gives 12.
int ParseInt(const std::string& text) {
  int v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

}  // namespace

// One start booster of the panel: its cell, the kind it adds to the board's
// start list and the stage number that unlocks it in the Normal world.
struct StageSelectManager::Booster {
  // A pointer to member lets one static table serve every instance; CellOf applies it to the
  // instance at hand.
  engine::Ref<StageItem> StageSelectManager::*cell;
  Type kind;
  int unlockStage;
};

// Type::Total is a special argument that returns the first of all rows, to be indexed up to
// kBoosterCount. Another kind returns its own row, or null if it is not a start booster.
const StageSelectManager::Booster* StageSelectManager::BoosterOf(Type kind) {
  static const Booster table[] = {
      {&StageSelectManager::rainbowBlock, Type::SameColorRelease, UNLOCK_RAINBOW_BLOCK},
      {&StageSelectManager::bombBlock, Type::Bomb, UNLOCK_BOMB_BLOCK},
      {&StageSelectManager::crossBlock, Type::CrossRelease, UNLOCK_CROSS_BLOCK},
      {&StageSelectManager::slowBlock, Type::Slow, UNLOCK_SLOW_BLOCK},
      {&StageSelectManager::movePlus, Type::AddTime, UNLOCK_MOVE_PLUS},
  };
  if (kind == Type::Total) return table;  // the whole table, in Play's order
  for (const Booster& b : table)
    if (b.kind == kind) return &b;
  return nullptr;
}

namespace {
// Must equal the number of rows in BoosterOf's table: Play and ReturnStartBoosters index the rows
// by it, so a new booster needs both changed.
constexpr int kBoosterCount = 5;
}  // namespace

// Null when the screen has no such cell, so callers test the result.
StageItem* StageSelectManager::CellOf(const Booster& b) const {
  return (this->*b.cell).get();
}

// A negative count becomes 0, so that Cleared() + 1, the next stage to play, is at least 1.
int StageSelectManager::Cleared() {
  return std::max(0, WorldManager::GetStageStarsCount());
}

StageSelectManager::Type StageSelectManager::KindOfName(const std::string& itemName) {
  // The position in kTypeNames is cast straight to the kind, so the names must stay in enum order.
  // "Bomb" is found at 4 and returned as Type(4); "Wall" is found too but has no booster row, so
  // it gives Type::Total like an unknown name.
  for (size_t i = 0; i < kTypeNames.size(); ++i)
    if (itemName == kTypeNames[i]) return BoosterOf(Type(i)) ? Type(i) : Type::Total;
  return Type::Total;
}

// ---- engine steps

void StageSelectManager::Awake() {
  // No window counts as open until Update works the flag out from readyWindowList.
  ReadyActive() = false;
}

void StageSelectManager::Start() {
  StageModeManager::CreateFlag = false;
  StageModeManager::TryFlag = false;

  // World set-up.
  if (IsWorld(WorldManager::Mode::Normal))
    StageHandOver::state().CurrentMode = StageMapManager::Mode::Normal;
  else if (IsWorld(WorldManager::Mode::Difficult))
    StageHandOver::state().CurrentMode = StageMapManager::Mode::Difficult;
  const StageMapManager::StageMap* map = StageMapManager::CurrentStageMap();
  // The fallback also keeps the divisions below from dividing by zero.
  const int stageMax = map && map->stageMax > 0 ? map->stageMax : 400;
  const int cleared = WorldManager::GetStageStarsCount();
  const int total = WorldManager::GetStageTotal();
  int world = WorldManager::GetWorldNumber();
  // A negative number means that no world has been chosen yet, so it is derived from progress.
  if (world < 0) {
    world = cleared / stageMax;
    // With 400 stages a world, 400 of 1200 cleared opens world 1. All 1200 cleared would give
    // world 3, which has no stages, so it steps back to 2.
    if (cleared >= total && cleared % stageMax == 0) --world;
    WorldManager::SetWorldNumber(world);
  }
  if (world <= 0) {
    world = 0;
    WorldManager::SetWorldNumber(0);
    Show(prevWorldButton, false);
  }
  // The next world needs every stage up to the end of this one cleared, and must exist. For 1200
  // stages the last world is 1199 / 400 = 2, so world 2 hides the button; dividing total itself
  // would count an empty world 3.
  if (cleared < stageMax * (world + 1) || (total - 1) / stageMax < world + 1)
    Show(nextWorldButton, false);
  std::string line = "stage total ";
  line.append(std::to_string(total)).append(", worlds ");
  line.append(std::to_string((total - 1) / stageMax + 1)).append(", world ");
  line.append(std::to_string(world)).append(", stars ");
  line.append(std::to_string(WorldManager::getStageStarsNum())).append(", cleared ");
  line.append(std::to_string(cleared));
  Debug::Log(line);

  // Set before the map scene is loaded, so the map's code finds this screen from the start.
  StageMapManager::stageSelectManager() = this;
  // With no MainManager the flag counts as true, which leaves the choice of map to OldMapFlag and
  // the mode.
  const bool catFlag = !MainManager::instance() || MainManager::instance()->catFlag();
  // The old map wins over the world mode. In the Normal world the maps repeat: with mapMax 3,
  // world 4 loads 4 % 3 + 1, "StageMap2". The max keeps the remainder from dividing by zero. Modes
  // without a branch leave the name empty.
  std::string mapScene;
  if (!catFlag || StageData::OldMapFlag)
    mapScene = "StageMapOld";
  else if (IsWorld(WorldManager::Mode::Normal))
    mapScene = std::string("StageMap")
                   .append(std::to_string(world % (map ? std::max(1, map->mapMax) : 1) + 1));
  else if (IsWorld(WorldManager::Mode::Difficult))
    mapScene = "StageMapDifficult1";
  // An empty or unregistered name loads nothing. The load is additive because the screen itself
  // has to stay.
  if (!mapScene.empty() && engine::Scenes::IsRegistered(mapScene))
    engine::Scenes::LoadScene(mapScene, engine::LoadSceneMode::Additive);

  // First visit of a world since start: the next stage to play.
  bool* first = IsWorld(WorldManager::Mode::Normal)      ? &firstFlag()
                : IsWorld(WorldManager::Mode::Event1)    ? &eventFirstFlag()
                : IsWorld(WorldManager::Mode::Difficult) ? &difficultFirstFlag()
                                                         : nullptr;
  // Modes without a flag keep their stage number. With 37 stages cleared the number becomes 38,
  // and lowering the flag keeps later visits from overwriting the player's choice until it is
  // raised again.
  if (first && *first) {
    WorldManager::SetStageNumber(Cleared() + 1);
    *first = false;
  }

  // The filter stays up until SetNextStageReadyWindow takes it off.
  if (StageMapManager::autoNextStageOpen()) Show(animeFilter, true);
  SetText(stageStarNum, std::to_string(WorldManager::getStageStarsNum()));
  if (!StageData::oldMapEventFlag) StageData::set_EndlessEventFlag(false);
  StageModeManager::BattleFlag = false;
  StageModeManager::GuildFlag = false;
  Show(tapJoyObject, header_links::TapJoyShow(header_links::TapjoyPlace::StageSelect));
  if (rankingStarSprite) {
    if (IsWorld(WorldManager::Mode::Event1))
      rankingStarSprite->color = {0, 1, 0, 1};
    else if (IsWorld(WorldManager::Mode::Difficult))
      rankingStarSprite->color = {1, 0, 1, 1};
  }
  if (IsWorld(WorldManager::Mode::Difficult) && DiamondShop::DifficultStageFree() && heart)
    heart->Free();
  InitPlayLock();
}

void StageSelectManager::Update() {
  UpdatePlayLock();
  OpenQueuedReadyWindow();
  if (ReadyWindowStartOpen() && targetStageIcon) {
    // The request is used up even when the no-life window or an open window prevents the opening,
    // so it is dropped and not delayed. Without a target icon it stays pending.
    ReadyWindowStartOpen() = false;
    const bool noLife = noLifeWindow && noLifeWindow->Shown();
    if (!noLife && !ReadyActive()) OpenReadyWindow(targetStageIcon.get(), nullptr);
  }
  bool active = false;
  // Worked out last, so the test above sees the value from the previous frame. Empty entries are
  // skipped.
  for (const auto& go : readyWindowList) active = active || (go && go->activeSelf());
  ReadyActive() = active;
}

// After Play the start list has to outlive this screen, because the stage is still to use it;
// otherwise the ticks are undone here.
void StageSelectManager::OnDestroy() {
  if (!leftByPlay_) ReturnStartBoosters();
}

// ---- the ready panel

void StageSelectManager::ShowStars(int stars) {
  // The first `stars` widgets are drawn as won and slightly larger: 2 gives two at 110 and the
  // third at 100. An empty slot is skipped but keeps its place in the count.
  for (size_t i = 0; i < readyStars.size(); ++i) {
    engine::ui::SpriteWidget* star = readyStars[i].get();
    if (!star) continue;
    const bool won = int(i) < stars;
    star->set_spriteName(won ? "result_star_1" : "result_star_2");
    star->SetDimensions(won ? 110 : 100, won ? 110 : 100);
  }
}

// Fills the panel for an icon, for a user's stage, or for neither, as PlayEndlessEvent does. With
// both, the user's stage supplies the stars. The icon sets its data before the stage number is
// read, so the panel shows the number in force afterwards.
void StageSelectManager::OpenReadyWindow(StageIcon* icon, UserStage* userStage) {
  if (icon) icon->SetStageData();
  if (readyWindow) readyWindow->openFlag(true);
  // Lets Play work again for this opening.
  playedThisOpening_ = false;
  const int s = WorldManager::GetStageNumber();

  int stars = 0;
  if (userStage) {
    stars = OpenUserStage(*userStage);
  } else if (icon) {
    // Stage numbers start at 1 and the list at 0. A stage past the end of the list has no result
    // yet and keeps 0 stars: with {3, 2}, stage 2 shows 2 and stage 3 shows none.
    const std::vector<int>* list = WorldManager::GetStageStars();
    if (list && s >= 1 && size_t(s) <= list->size()) stars = (*list)[size_t(s - 1)];
    SetText(stageNumLabel,
            CountText(
                LocalizationCustom::Get("MapStageNumber", LocalizationCustom::LocalizeType::Normal),
                s));
  } else {
    SetText(stageNumLabel, "STAGE");
  }
  ShowStars(stars);

  // ItemType::Max stands for no booster touched yet and shows the general help; otherwise the text
  // of the last one touched returns.
  SetText(itemHelpLabel, currentItemType == ItemType::Max
                             ? ItemHelpLabel()
                             : BuyDiamondButton::GetDescriptionTextNonNewLine(currentItemType));

  // The stock is read before checkItemLock can make its own null test, so a missing cell has to be
  // handled here.
  auto stock = [](StageItem* cell) { return cell ? cell->Stock() : 0; };
  checkItemLock(rainbowBlock.get(), UNLOCK_RAINBOW_BLOCK, stock(rainbowBlock.get()),
                Type::SameColorRelease);
  checkItemLock(bombBlock.get(), UNLOCK_BOMB_BLOCK, stock(bombBlock.get()), Type::Bomb);
  checkItemLock(crossBlock.get(), UNLOCK_CROSS_BLOCK, stock(crossBlock.get()), Type::CrossRelease);
  checkItemLock(movePlus.get(), UNLOCK_MOVE_PLUS, stock(movePlus.get()), Type::AddTime);

  CheckPlayLock(s, userStage != nullptr);

  // Treasure.
  if (icon && icon->treasureFlag) {
    // A pet is not drawn in the treasure box, but it is still handed to the stage below.
    const bool pet = icon->treasureCategory == BuyDiamondWindow::Category::Cat;
    Show(treasureWindow, !pet);
    if (!pet) {
      if (treasureItem)
        BuyDiamondWindow::SetSpriteName(treasureItem.get(), icon->treasureCategory, 1, false);
      SetText(treasureNum, CountText("x", icon->treasureNum));
    }
    // Only a stage without stars hands its treasure on to play. A cleared one shows the check mark
    // and empties the hand-over, so a replay does not carry the treasure again.
    if (stars < 1) {
      Show(treasureCheck, false);
      StageModeManager::stageTreasureItem = StageModeManager::StageTreasureItem{
          int(icon->treasureCategory), icon->treasureId, icon->treasureNum};
    } else {
      Show(treasureCheck, true);
      StageModeManager::stageTreasureItem.reset();
    }
  } else {
    // Drops what an earlier opening of the panel may have left for another stage.
    StageModeManager::stageTreasureItem.reset();
    Show(treasureWindow, false);
  }

  // The special pet of the stage.
  const bool pet = icon && icon->catFlag;
  if (pet && catSprite) {
    BuyDiamondWindow::SetSpriteName(catSprite.get(), BuyDiamondWindow::Category::Cat, icon->catNo,
                                    false);
    if (icon->openFlag) {
      SetText(descriptionLabel,
              LocalizationCustom::Get("636", LocalizationCustom::LocalizeType::Normal));
      catSprite->color = engine::Color::white();
    } else {
      SetText(descriptionLabel, icon->GetDescriptionText());
      // A pet not yet opened is tinted black as a silhouette, except on stage 1, where it shows
      // its colours.
      catSprite->color = icon->stageIndex == 1 ? engine::Color::white() : engine::Color::black();
    }
  } else if (pet) {
    SetText(descriptionLabel, icon->openFlag ? LocalizationCustom::Get(
                                                   "636", LocalizationCustom::LocalizeType::Normal)
                                             : icon->GetDescriptionText());
  }
  Show(descriptionWindow, pet && s != 1);
}

// Besides drawing the lock, this takes back the tick of a cell that has become locked and carries
// out a pending default use. OpenReadyWindow calls it at each opening, because the move booster
// depends on the stage shown.
void StageSelectManager::checkItemLock(StageItem* stageItem, int unlockStageNum, int itemNum,
                                       Type itemNo) {
  if (stageItem) {
    // The next stage to play is compared with the unlock stage: for unlock stage 12, 10 cleared
    // gives 11 and stays locked, while 11 cleared opens it. Other worlds skip this test.
    const bool locked = (IsWorld(WorldManager::Mode::Normal) && Cleared() + 1 < unlockStageNum) ||
                        !MovePlusCheck(stageItem);
    if (locked) {
      SetText(stageItem->numLabel, " ");
      if (stageItem->itemSprite) stageItem->itemSprite->set_alpha(0.3f);
      Show(stageItem->lockSprite, true);
      // The kind may have been ticked for another stage before, so it must leave the start list
      // here.
      auto& list = BlockManager::startCreateBlocks;
      list.erase(std::remove(list.begin(), list.end(), itemNo), list.end());
      // A locked cell holds no reservation.
      if (stageItem->Selected() && header) header->diamondDummy -= reserved_[int(itemNo)];
      // The slot is emptied along with the tick; a leftover amount would be subtracted from
      // diamondDummy a second time by ReturnStartBoosters.
      reserved_[int(itemNo)] = 0;
      stageItem->SetSelected(false);
    } else {
      SetText(stageItem->numLabel, CountText("x", itemNum));
      if (stageItem->itemSprite) stageItem->itemSprite->set_alpha(1);
      Show(stageItem->lockSprite, false);
    }
  }
  // UseItem must run while the default is still set, since that keeps it from unticking a cell
  // already ticked. Only then is the default cleared, so it is applied once.
  if (itemNo == ItemDefaultUseNo()) {
    UseItem(kTypeNames[size_t(itemNo)]);
    ItemDefaultUseNo() = Type::Total;
  }
}

// Only the move booster is restricted: it is refused in events and on a stage whose TouchTotal is
// not above 0. Text that is no number parses as 0 and so refuses it too. A missing cell fails as
// well.
bool StageSelectManager::MovePlusCheck(const StageItem* stageItem) const {
  if (!stageItem) return false;
  if (stageItem->itemType != ItemType::MovePlus) return true;
  if (StageModeManager::CheckEvent()) return false;
  const int s = WorldManager::GetStageNumber();
  // Stage numbers start at 1, the records at 0.
  return ParseInt(WorldManager::GetStageData(s - 1, StageData::DataOffset::TouchTotal)) > 0;
}

std::string StageSelectManager::ItemHelpLabel() {
  return LocalizationCustom::Get("414", LocalizationCustom::LocalizeType::Normal);
}

// Toggles the booster named by the button. Ticking takes from stock if there is any and otherwise
// reserves diamonds; nothing is paid until Play.
void StageSelectManager::UseItem(const std::string& itemName) {
  const Type kind = KindOfName(itemName);
  const Booster* b = BoosterOf(kind);
  // The test for Total is needed beside the null test, because BoosterOf(Type::Total) returns the
  // table and not null.
  if (kind == Type::Total || !b) return;
  StageItem* cell = CellOf(*b);
  if (!cell) return;
  // The same rule as in checkItemLock, so a tap on a locked cell changes nothing.
  if (IsWorld(WorldManager::Mode::Normal) && Cleared() + 1 < b->unlockStage) return;
  if (kind == Type::AddTime && !MovePlusCheck(cell)) return;

  const ItemType buyType = cell->BuyType();
  const int price = BuyDiamondButton::GetPriceButton(buyType);
  // The help text follows the tap even if the booster turns out to be too dear.
  SetText(itemHelpLabel, BuyDiamondButton::GetDescriptionTextNonNewLine(buyType));
  currentItemType = buyType;

  SaveData* owner = SaveData::instance();
  const int diamonds = owner ? owner->data.diamondPoint : 0;
  const int dummy = header ? header->diamondDummy : 0;
  const int stock = cell->Stock();
  const bool selected = cell->Selected();
  // Diamonds reserved by other cells are not available: with 100 diamonds, 70 reserved and a price
  // of 50, 30 is too little and the buy window opens. A ticked cell passes whatever the balance,
  // so it can be unticked.
  if (stock > 0 || diamonds - dummy >= price || selected) {
    // Removed first in both cases, so a kind is in the start list at most once.
    auto& list = BlockManager::startCreateBlocks;
    list.erase(std::remove(list.begin(), list.end(), kind), list.end());
    int& reserved = reserved_[int(kind)];
    // A pending default use must leave the cell ticked, so only an ordinary tap unticks.
    if (selected && ItemDefaultUseNo() == Type::Total) {
      cell->SetSelected(false);
      if (header) header->diamondDummy -= reserved;  // exactly what this cell reserved
      reserved = 0;
    } else {
      cell->SetSelected(true);
      list.push_back(kind);
      // A cell already ticked keeps its one reservation.
      if (!selected && stock <= 0 && header) {
        // With 20 already reserved and a price of 50, the header goes to 70 and this kind's slot
        // to 50, the amount later given back.
        header->diamondDummy += price;
        reserved = price;
      }
    }
    return;
  }
  if (buyCheckWindow) {
    buyCheckWindow->SetCurrencyType(BuyDiamondButton::GetCurrencyType(buyType));
    buyCheckWindow->Open();
  }
}

// Checks lives first, then the price of the boosters, and changes state only when both hold. An
// early return leaves playedThisOpening_ false, so the player can buy what is short and press
// again.
void StageSelectManager::Play() {
  if (playedThisOpening_) return;  // one Play per opening of the panel
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  bool free = IsWorld(WorldManager::Mode::Difficult) && DiamondShop::DifficultStageFree();
  // Kept apart from the Difficult world's free play, because only the timer sets StageFreePlay
  // below.
  const bool freeTimer = owner->data.stageFreeTimer > 0;
  free = free || freeTimer;

  if (owner->data.chancePoint <= 0 && !free) {
    if (lifePointBuyButton && lifePointBuyButton->gameObject()->activeInHierarchy())
      lifePointBuyButton->OpenBuyWindow();
    return;
  }

  // The unstocked ticked boosters are paid together; the reservation may
  // have been spent since they were ticked.
  std::vector<StageItem*> unpaid;
  // A ticked cell with stock is left out, as it needs no diamonds.
  for (int i = 0; i < kBoosterCount; ++i) {
    StageItem* cell = CellOf(BoosterOf(Type::Total)[i]);
    if (cell && cell->Selected() && cell->Stock() <= 0) unpaid.push_back(cell);
  }
  if (const auto currency = StageItem::ShortCurrency(unpaid)) {
    if (buyCheckWindow) {
      buyCheckWindow->SetCurrencyType(*currency);
      buyCheckWindow->Open();
    }
    return;
  }

  // From here a second press does nothing, and leftByPlay_ stops the close handlers and OnDestroy
  // from emptying the start list. freePlay_ keeps the result for PlayStage, which runs later.
  playedThisOpening_ = true;
  leftByPlay_ = true;
  freePlay_ = free;
  if (freeTimer) SaveData::StageFreePlay() = true;
  // PlayStage is passed by name, which has to match its entry in GetMethods.
  if (heart) heart->PlayAnimation(gameObject(), "PlayStage", playButton.get(), free);
  if (readyWindow) Show(readyWindow->endMyFillter, true);
  Show(animeFilter, true);
  StageItem::Pay(unpaid);
  // The boosters are now paid, so the reservations must go; left standing, they would hold back
  // the same diamonds again.
  std::fill(std::begin(reserved_), std::end(reserved_), 0);
  if (header) {
    header->diamondDummy = 0;
    header->diamondDummyNow = 0;
  }
  for (int i = 0; i < kBoosterCount; ++i)
    if (StageItem* cell = CellOf(BoosterOf(Type::Total)[i])) cell->update = false;
}

void StageSelectManager::PlayStage() {
  // These values are handed over through ReadyWindow because this screen's own members do not
  // reach the next scene.
  ReadyWindow::SameStage() = WorldManager::GetStageNumber();
  ReadyWindow::PlayOnFirstFrame() = true;
  ReadyWindow::PlayOnFirstFrameFree() = freePlay_;
  SceneManager2::Load("Stage");
}

// Either switches to the event map or opens the ready panel with no icon, which shows "STAGE" and
// no stars. The label is chosen before the event is sent at the end; among several raised flags,
// battle goes before guild and guild before accumulation.
void StageSelectManager::PlayEndlessEvent() {
  if (StageEventFlag()) {
    if (playAnalyticsButton) playAnalyticsButton->label = "StageSelect_EventMap";
    SetEventMap();
  } else {
    if (playAnalyticsButton)
      playAnalyticsButton->label = StageModeManager::BattleFlag  ? "StageSelect_BattleEvent"
                                   : StageModeManager::GuildFlag ? "StageSelect_GuildEvent"
                                   : StageModeManager::AccumulationEventFlag
                                       ? "StageSelect_TimeAttackEvent2"
                                       : "StageSelect_TimeAttackEvent";
    // Raised before the panel opens, so that whatever is asked while it is filled already sees the
    // event.
    StageData::set_EndlessEventFlag(true);
    OpenReadyWindow(nullptr, nullptr);
  }
  if (playAnalyticsButton)
    AnalyticsManager::SendEvent(playAnalyticsButton->category, playAnalyticsButton->action,
                                playAnalyticsButton->label);
}

// Takes off the filter and lets an unlock notice go first. The panel opens at once if no notice is
// showing; otherwise Update tries again each frame.
void StageSelectManager::SetNextStageReadyWindow() {
  Show(animeFilter, false);
  if (unlockManager) unlockManager->CheckUnlockItem();
  readyAfterNotice_ = true;
  OpenQueuedReadyWindow();
}

void StageSelectManager::OpenQueuedReadyWindow() {
  if (!readyAfterNotice_ || (unlockManager && unlockManager->Showing())) return;
  // Lowered before the opening, so that one request opens the panel once.
  readyAfterNotice_ = false;
  OpenReadyWindow(stageIcon.get(), nullptr);
}

void StageSelectManager::SetScoreSuccess(bool result) {
  Debug::Log(std::string("score upload ") + (result ? "succeeded" : "failed"));
}

// Undoes all ticks: empties the start list, gives back the reservations and unticks the cells.
// Slots of 50 and 30 lower the header by 80. Since the slots are zeroed as they are summed, a
// second call, such as OnDestroy after CloseReadyWindow, gives back nothing more.
void StageSelectManager::ReturnStartBoosters() {
  BlockManager::startCreateBlocks.clear();
  int reserved = 0;
  for (int& r : reserved_) reserved += std::exchange(r, 0);
  if (header) {
    // Kept from going below 0, where it would make the player seem to have more diamonds to spend.
    header->diamondDummy = std::max(0, header->diamondDummy - reserved);
  }
  for (int i = 0; i < kBoosterCount; ++i)
    if (StageItem* cell = CellOf(BoosterOf(Type::Total)[i])) cell->SetSelected(false);
}

// After Play the boosters belong to the stage, so closing the panel must not return them.
void StageSelectManager::CloseReadyWindow() {
  if (!leftByPlay_) ReturnStartBoosters();
}

// ---- world and other buttons

namespace {
// Removes the colliders that receive the taps, so a second tap before the screen changes cannot
// step the world twice.
void BlockWorldButtons(StageSelectManager& s) {
  for (auto* button : {&s.nextWorldButton, &s.prevWorldButton})
    if (*button)
      for (auto* box : (*button)->GetComponents<engine::BoxCollider2D>()) engine::Destroy(box);
}
// Raises the Normal world's flag whatever the new mode is, so the next visit to the Normal world
// starts at its next stage to play.
void SwitchWorld(StageSelectManager& s, WorldManager::Mode mode) {
  Show(s.animeFilter, true);
  WorldManager::worldMode = mode;
  StageSelectManager::firstFlag() = true;
}
}  // namespace

// Only the number changes here, and Start reads it at the next set-up. The upper limit is not
// tested, as Start hides the button when there is no next world.
void StageSelectManager::SetNextWorld() {
  Show(animeFilter, true);
  BlockWorldButtons(*this);
  WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() + 1);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("BookFlip"));
}

// Start hides this button in world 0. That keeps the number from reaching -1, which Start would
// take as no world chosen.
void StageSelectManager::SetPrevWorld() {
  Show(animeFilter, true);
  BlockWorldButtons(*this);
  WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() - 1);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("BookFlip"));
}

void StageSelectManager::SetDifficultWorld() {
  Show(animeFilter, true);
  BlockWorldButtons(*this);
  // Any mode other than Normal leads back to Normal.
  WorldManager::worldMode = IsWorld(WorldManager::Mode::Normal) ? WorldManager::Mode::Difficult
                                                                : WorldManager::Mode::Normal;
  firstFlag() = true;
}

void StageSelectManager::SetSundayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Saturday_Sunday);
}
void StageSelectManager::SetMondayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Monday);
}
void StageSelectManager::SetTuesdayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Tuesday);
}
void StageSelectManager::SetWednesdayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Wednesday);
}
void StageSelectManager::SetThursdayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Thursday);
}
void StageSelectManager::SetFridayWorld() {
  SwitchWorld(*this, WorldManager::Mode::Friday);
}
void StageSelectManager::SetEvent1World() {
  SwitchWorld(*this, WorldManager::Mode::Event1);
}

void StageSelectManager::SetEventMap() {
  WorldManager::SetWorld(WorldManager::Mode::Event1);
}

void StageSelectManager::SetNormalMap() {
  // This is WorldManager's function, not the method of the same name here, which steps the world
  // number.
  WorldManager::SetPrevWorld();
}

// The stage number arrives as text: "38" selects stage 38, and text without a leading number
// selects 0.
void StageSelectManager::SetCameraTargetIcon(const std::string& index) {
  WorldManager::SetStageNumber(ParseInt(index));
}

void StageSelectManager::OpenLifePointBuyWindow() {
  if (lifePointBuyButton) lifePointBuyButton->OpenBuyWindow();
}

// Also leaves the try and create modes, so that the next stage opened is not treated as one of
// them.
void StageSelectManager::ClosePlayerStage() {
  StageModeManager::TryFlag = false;
  StageModeManager::CreateFlag = false;
  if (!leftByPlay_) ReturnStartBoosters();
}

// Maps the names used in messages to methods, after those of Behaviour. A name is matched as text,
// so renaming an entry cuts off its callers without a compile error. The table is built once and
// shared by all instances.
const engine::MethodTable* StageSelectManager::GetMethods() const {
  using S = StageSelectManager;
  using engine::Method;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {Method("SetNextStageReadyWindow", &S::SetNextStageReadyWindow),
       Method("PlayStage", &S::PlayStage),
       Method("Play", &S::Play),
       Method("PlayEndlessEvent", &S::PlayEndlessEvent),
       Method("UseItem", &S::UseItem),
       Method("SetNextWorld", &S::SetNextWorld),
       Method("SetPrevWorld", &S::SetPrevWorld),
       Method("SetDifficultWorld", &S::SetDifficultWorld),
       Method("SetSundayWorld", &S::SetSundayWorld),
       Method("SetMondayWorld", &S::SetMondayWorld),
       Method("SetTuesdayWorld", &S::SetTuesdayWorld),
       Method("SetWednesdayWorld", &S::SetWednesdayWorld),
       Method("SetThursdayWorld", &S::SetThursdayWorld),
       Method("SetFridayWorld", &S::SetFridayWorld),
       Method("SetEvent1World", &S::SetEvent1World),
       Method("SetEventMap", &S::SetEventMap),
       Method("SetNormalMap", &S::SetNormalMap),
       Method("SetCameraTargetIcon", &S::SetCameraTargetIcon),
       Method("OpenLifePointBuyWindow", &S::OpenLifePointBuyWindow),
       Method("ClosePlayerStage", &S::ClosePlayerStage),
       Method("CloseReadyWindow", &S::CloseReadyWindow),
       Method("StageUnlockTimeButton", &S::StageUnlockTimeButton),
       Method("StageUnlockStarButton", &S::StageUnlockStarButton),
       Method("StageUnlockStrokeButton", &S::StageUnlockStrokeButton),
       Method("StageUnlockDiamondButton", &S::StageUnlockDiamondButton),
       Method("StageUnlockFacebookButton", &S::StageUnlockFacebookButton)});
  return &table;
}
