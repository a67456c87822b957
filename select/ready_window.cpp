/*
 * Chooses which stage to offer, fills the window's panels, keeps the ticked boosters and starts
 * the stage. Awake takes the static hand-over values and runs StartUp, which settles stageNo
 * before the panels are built because they compare themselves with it. A swap writes its choice to
 * SameStage and runs StartUp again, so both paths share one route. oldReady and challengeReady are
 * true while their panel shows its own stage, and one turning false marks that stage as swapped
 * in. Ticks live in three places that must agree: the cells, BlockManager::startCreateBlocks and
 * the header's diamondDummy reservation.
 */
#include "select/ready_window.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/shown.h"
#include "framework/reset_static.h"
#include "framework/resources_bytes_loader.h"
#include "platform/prefs.h"
#include "play/count_text.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "play/stage_unlock_item.h"
#include "select/no_life_window.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shell/scene_manager2.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/daily_mission_manager.h"
#include "stages/world_manager.h"
#include "state/save_data.h"
#include "town/city_header.h"
#include "town/city_tutorial.h"

namespace {

using engine::ui::SetText;
using engine::ui::Show;

// Values that outlive a single window. They sit behind ResetStatic so that the engine reset
// restores these initial values.
struct ReadyState {
  int moveOldStage = 0;
  BlockManager::Type itemDefaultUseNo = BlockManager::Type::Total;
  bool playOnFirstFrame = false;
  bool playOnFirstFrameFree = false;
};

ReadyState& State() {
  return ResetStatic<ReadyState>();
}

using Slot = LocalizationCustom::LocalizeType;

// The three booster cells: the name a button passes, the cell, the board
// kind it adds to the start list and the stock it draws on.
struct Booster {
  const char* name;
  // Pointers to members, so the one constant table serves whichever window and save record are at
  // hand. The cell a pointer leads to may still be null.
  engine::Ref<StageItem> ReadyWindow::*cell;
  BlockManager::Type kind;
  int SaveData::Data::*stock;
};
constexpr std::array<Booster, 3> kBoosters{{
    {"SameColorRelease", &ReadyWindow::rainbowBlock, BlockManager::Type::SameColorRelease,
     &SaveData::Data::rainbowPoint},
    {"Bomb", &ReadyWindow::bombBlock, BlockManager::Type::Bomb, &SaveData::Data::bombPoint},
    {"CrossRelease", &ReadyWindow::crossBlock, BlockManager::Type::CrossRelease,
     &SaveData::Data::crossPoint},
}};

// Null when there is no save instance, so callers check the result before reading it.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}

// Stages count from 1 and the list from 0. Stage 5 reads index 4, and with only four entries it
// yields 0 stars instead of reading past the end.
int StarsOf(const std::vector<int>* stars, int stage) {
  if (!stars || stage < 1 || stage > int(stars->size())) return 0;
  return (*stars)[size_t(stage - 1)];
}

// The Normal world's list, which the old-stage and challenge panels read.
const std::vector<int>* NormalStars() {
  const SaveData::Data* d = Record();
  return d ? &d->stageStars : nullptr;
}

int NormalStarsOf(int stage) {
  return StarsOf(NormalStars(), stage);
}

// The list holds one entry per cleared stage, so its length is also the number of the highest
// cleared stage.
int ClearedCount() {
  const std::vector<int>* stars = NormalStars();
  return stars ? int(stars->size()) : 0;
}

// The lowest cleared stage with 2 stars or fewer; 0 when there is none.
int LowestOldStage() {
  const int n = ClearedCount();
  for (int s = 1; s <= n; ++s)
    if (NormalStarsOf(s) <= 2) return s;
  return 0;
}

// Lights the sprites from the left: 2 stars on three sprites give lit, lit, unlit. Missing sprites
// are skipped but still count as a position.
void SetStars(const ReadyWindow::Sprites& sprites, int stars) {
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]) sprites[i]->set_spriteName(int(i) < stars ? "result_star_1" : "result_star_2");
}

// Seconds as two-digit hours, minutes and seconds: "00:30:00".
std::string ClockText(float seconds) {
  // Fractions are cut off and negative times show as zero, so 3725.9 becomes "01:02:05". Hours do
  // not wrap at 24.
  const int s = seconds > 0 ? int(seconds) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

// Erases every entry of the kind, so a caller that removes before adding keeps at most one.
void RemoveKind(BlockManager::Type kind) {
  auto& list = BlockManager::startCreateBlocks;
  std::erase(list, kind);
}

}  // namespace

// ---- statics

int& ReadyWindow::SameStage() {
  return StageHandOver::SameStage();
}
int& ReadyWindow::MoveOldStage() {
  return State().moveOldStage;
}
BlockManager::Type& ReadyWindow::ItemDefaultUseNo() {
  return State().itemDefaultUseNo;
}
bool& ReadyWindow::PlayOnFirstFrame() {
  return State().playOnFirstFrame;
}
bool& ReadyWindow::PlayOnFirstFrameFree() {
  return State().playOnFirstFrameFree;
}
// SameStage is stored in StageHandOver, outside State, so it needs its own reset.
void ReadyWindow::ResetStatics() {
  State() = {};
  SameStage() = 0;
}

// Uses stageMax, which StartUp must have set first. With 100 stages, 39 cleared gives 40, while
// 100 cleared stays at 100 instead of 101.
int ReadyWindow::GetNewStage() const {
  const int cleared = std::max(0, WorldManager::GetStageStarsCount());
  return std::min(stageMax, cleared + 1);
}

// ---- start-up

void ReadyWindow::Awake() {
  awake_ = true;
  // The static flags are copied and then cleared, so the hand-over applies to this window alone
  // and the next one opens normally. The copy must come before StartUp, which branches on
  // handOver_.
  handOver_ = PlayOnFirstFrame();
  handOverFree_ = handOver_ && PlayOnFirstFrameFree();
  handOverDue_ = handOver_;
  PlayOnFirstFrame() = false;
  PlayOnFirstFrameFree() = false;
  // Boosters already in the list were ticked on another screen; only a
  // hand-over brings them paid.
  if (!handOver_) BlockManager::startCreateBlocks.clear();
  StartUp();
  if (!handOver_ && messageWindow) messageWindow->Open();
}

void ReadyWindow::StartUp() {
  stageMax = WorldManager::GetStageTotal();
  stageNo = SameStage();
  // Cleared once read, so a later StartUp without a new choice falls back to the newest stage.
  SameStage() = 0;
  // A retried stage other than the newest opens swapped in; a handed-over
  // one is the map's choice and plays as it is.
  if (!initialize && !handOver_ && stageNo > 0 && stageNo != GetNewStage()) {
    const SaveData::Data* d = Record();
    oldReady = d && stageNo == d->challengeStageId;
    challengeReady = !oldReady;
    challengeStageNo = oldStageNo = GetNewStage();
  }
  initialize = true;
  if (handOver_) {
    // The map's stage; without one handed over, the stage it set.
    if (stageNo <= 0) stageNo = WorldManager::GetStageNumber();
  } else if (stageNo <= 0) {
    stageNo = GetNewStage();
  }
  if (stageNo != WorldManager::GetStageNumber()) WorldManager::SetStageNumber(stageNo);
  SetText(stageNum, CountText(LocalizationCustom::Get("ReadyStageNumber",
                                                      LocalizationCustom::LocalizeType::Normal),
                              stageNo));
  // Read from the current world's list, unlike the stars of the old and challenge panels, which
  // come from the Normal list.
  star = StarsOf(WorldManager::GetStageStars(), stageNo);
  SetStars(starList, star);
  if (handOver_) return;  // never shown

  // Both numbers are still 0 on a plain first start. After a swap or a retry they are set and must
  // survive, or the panels would lose the stage to return to. Clearing MoveOldStage first drops an
  // arrow choice made in an earlier window.
  if (oldStageNo <= 0 && challengeStageNo <= 0) {
    MoveOldStage() = 0;
    SetDefaults();
  }
  InitOldStage();
  InitArrows();
  InitChallenge();
  InitStageUnlockItems();
  InitTutorial();
}

// Returns both panels to their unswapped state. A remembered arrow choice wins over the lowest
// stage with 2 stars or fewer, so swapping back shows the old stage the player had picked.
void ReadyWindow::SetDefaults() {
  oldReady = challengeReady = true;
  if (MoveOldStage() < 1) {
    if (const int lowest = LowestOldStage(); lowest > 0) oldStageNo = lowest;
  } else {
    oldStageNo = MoveOldStage();
  }
  oldStar = NormalStarsOf(oldStageNo);
  const SaveData::Data* d = Record();
  challengeStageNo = d ? d->challengeStageId : 0;
  if (challengeStageNo > 0) challengeStar = NormalStarsOf(challengeStageNo);
  if (stageNo <= 0) stageNo = GetNewStage();
}

void ReadyWindow::InitOldStage() {
  if (oldStageNo <= 0) {
    oldReady = true;
    oldStageNo = LowestOldStage();
  }
  // The panel must not offer the stage already being played, so it offers the newest one instead
  // and counts as swapped in.
  if (oldStageNo == stageNo) {
    oldStageNo = GetNewStage();
    oldReady = false;
  }
  oldStar = oldStageNo > 0 ? NormalStarsOf(oldStageNo) : 0;
  SetStars(oldStarList, oldStar);
  Show(oldStageObject, oldStageNo > 0);
  SetText(oldStageNum,
          CountText(LocalizationCustom::Get("StageName", LocalizationCustom::LocalizeType::Normal),
                    oldStageNo));
  SetText(oldStageDes,
          LocalizationCustom::Get(oldReady && challengeReady ? "685" : "739", Slot::Normal));
}

// Looks for another cleared stage below 3 stars besides the two already on show. Both arrows share
// the answer because OldMove wraps round the list, so it must run after InitOldStage has settled
// oldStageNo.
void ReadyWindow::InitArrows() {
  bool exist = false;
  const int n = ClearedCount();
  for (int s = 1; s <= n && !exist; ++s)
    exist = s != stageNo && s != oldStageNo && NormalStarsOf(s) < 3;
  prevExist = nextExist = exist;
  UpdateArrows();
}

void ReadyWindow::InitChallenge() {
  const SaveData::Data* d = Record();
  const int id = d ? d->challengeStageId : 0;
  Show(challengeStageObject, id > 0);
  if (id <= 0) return;
  // Filled in only when empty, because after a swap this field holds the stage to go back to, not
  // the challenge id.
  if (challengeStageNo <= 0) {
    challengeReady = true;
    challengeStageNo = id;
  }
  challengeStar = NormalStarsOf(challengeStageNo);
  SetStars(challengeStarList, challengeStar);
  Show(challengeSetButton, challengeReady && oldReady);
  Show(challengeReturnButton, !(challengeReady && oldReady));
  const std::string number =
      CountText(LocalizationCustom::Get("StageName", LocalizationCustom::LocalizeType::Normal),
                challengeStageNo);
  SetText(challengeNewStageNum, number);
  for (const Label& label : challengeStageNums) SetText(label, number);

  // Its help, once per device.
  using platform::PlayerPrefs;
  if (PlayerPrefs::GetInt(kChallengeTutorialKey, 0) != 0) return;
  // Marked and saved before the help opens, so leaving the game while it is showing does not bring
  // it back.
  PlayerPrefs::SetInt(kChallengeTutorialKey, 1);
  PlayerPrefs::Save();
  CityTutorial::OpenPaperTutorial(LocalizationCustom::Get("Sprite69", Slot::Normal) + "15",
                                  paperTutorial.get(), paperResources.get());
}

void ReadyWindow::InitStageUnlockItems() {
  const SaveData* owner = SaveData::instance();
  const int n = ClearedCount();
  size_t slot = 0;
  if (owner) {
    for (const Mst_Stage_Item& row : owner->mstStageItemList) {
      // With 11 stages cleared, rows from stage 12 onward are taken in table order until the slots
      // run out. A missing widget still uses up its slot.
      if (row.stage < n + 1) continue;
      if (slot >= stageUnlockItemList.size()) break;
      if (StageUnlockItem* item = stageUnlockItemList[slot++].get()) {
        item->stageNo = row.stage;
        item->recipe = row.recipe == 1;
        item->recipeNo = row.recipe_id;
        item->userStageNo = n + 1;
      }
    }
  }
  // Init runs on every widget, including those that received no row, and also when there is no
  // save.
  for (const auto& item : stageUnlockItemList)
    if (item) item->Init();
}

void ReadyWindow::InitTutorial() {
  // StartUp runs again after each swap, so an earlier true is kept for EndPaper. The check stands
  // first in the expression so that it is made each time.
  townHelpShown_ =
      CityTutorial::CheckStageTutorial(LocalizationCustom::Get("Sprite69", Slot::Normal) + "10",
                                       paperTutorial.get(), paperResources.get()) ||
      townHelpShown_;
}

// ---- every frame

void ReadyWindow::Update() {
  if (handOverDue_) {
    // Cleared before the call so that the automatic Play is tried only once, even if it is
    // refused.
    handOverDue_ = false;
    Play();
    // Without the life it needs, the stage waits behind the window.
    if (!played_) {
      // With handOver_ off, StartUp no longer returns early and builds the panels it had skipped.
      // SameStage is written back first because the earlier StartUp consumed it.
      handOver_ = false;
      SameStage() = stageNo;
      StartUp();
      if (messageWindow) messageWindow->Open();
    }
  }
  UpdateArrows();
  UpdateTimer();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKey();
}

void ReadyWindow::BackKey() {
  // Ignores the key once the stage has started or while the window is not open, so it cannot leave
  // a running stage.
  if (played_ || !messageWindow || !messageWindow->IsOpen()) return;
  // The top-most thing on the window goes first.
  if (paperTutorial && paperTutorial->activeSelf()) {
    EndPaper();
    return;
  }
  if (buyCheckWindow && buyCheckWindow->messageWindow && buyCheckWindow->messageWindow->IsOpen()) {
    buyCheckWindow->messageWindow->Close();
    return;
  }
  if (noLifeWindow && noLifeWindow->Shown()) return;  // it has its own way out
  BackCage();
}

void ReadyWindow::UpdateArrows() {
  // The flags differ while a stage is swapped in. The old panel then holds the stage to return to,
  // which the arrows must not replace.
  const bool normal = oldReady == challengeReady;
  Show(oldMoveLeftButton, normal && prevExist);
  Show(oldMoveRightButton, normal && nextExist);
}

void ReadyWindow::UpdateTimer() {
  const SaveData::Data* d = Record();
  if (d) SetText(challengeTimerLabel, ClockText(d->challengeStageTimer));
}

// ---- the old stage's arrows and the swaps

void ReadyWindow::OldMove(bool up) {
  // Searches twice: first beyond the shown stage, then from the start of the walk, which makes the
  // arrows wrap. Take stars 2, 3, 1, 3, 2 for stages 1 to 5, with stage 6 being played. Moving up
  // from 3 skips 4, which has full stars, and picks 5. Moving up from 5 finds nothing further, so
  // the second search picks 1.
  const int n = ClearedCount();
  // The cleared stages from stage 1 up, or from the top down.
  auto walk = [&](auto&& visit) {
    for (int i = 0; i < n; ++i)
      if (visit(up ? i + 1 : n - i)) return;
  };
  int pick = 0;
  bool passed = false;
  walk([&](int s) {
    if (s == stageNo) return false;
    if (!passed) {
      passed = s == oldStageNo;
      return false;
    }
    if (NormalStarsOf(s) < 3) pick = s;
    return pick > 0;
  });
  if (pick == 0) {
    walk([&](int s) {
      if (s != stageNo && s != oldStageNo && NormalStarsOf(s) <= 2) pick = s;
      return pick > 0;
    });
  }
  if (pick == 0) return;
  oldStageNo = pick;
  // Remembered so that SetDefaults can restore this choice after a swap is undone.
  MoveOldStage() = pick;
  InitOldStage();
  InitArrows();
}

// The flag flips before Swap, which reads the pair to see what changed, and StartUp then takes up
// the stage Swap left in SameStage. Pressed while the challenge stage is swapped in, it makes both
// flags false, which Swap treats as a return to the defaults.
void ReadyWindow::SetOldStage() {
  oldReady = !oldReady;
  Swap();
  StartUp();
}

void ReadyWindow::SetChallengeStage() {
  challengeReady = !challengeReady;
  Swap();
  StartUp();
}

// Both panels then offer the stage that was offered before the swap.
void ReadyWindow::Swap() {
  if (oldReady == challengeReady) {
    SetDefaults();  // SameStage stays 0: the newest stage comes back
    return;
  }
  // Example: 40 is offered, the old panel shows 12 and the challenge panel 25. Swapping in the old
  // stage puts 12 in SameStage and 40 in both panels. A panel without a stage stays at 0.
  const int offered = stageNo;
  if (!oldReady) {
    SameStage() = oldStageNo;
    oldStageNo = offered;
    std::swap(oldStar, star);
    if (challengeStageNo > 0) {
      challengeStageNo = offered;
      // After the exchange above, oldStar holds the stars of the stage just put away, which this
      // panel now shows too.
      challengeStar = oldStar;
    }
  } else {
    SameStage() = challengeStageNo;
    challengeStageNo = offered;
    std::swap(challengeStar, star);
    if (oldStageNo > 0) {
      oldStageNo = offered;
      oldStar = challengeStar;
    }
  }
}

// ---- boosters

void ReadyWindow::UseItem(const std::string& itemName) {
  const Booster* booster = nullptr;
  for (const Booster& b : kBoosters)
    if (itemName == b.name) booster = &b;
  if (!booster) return;
  StageItem* cell = (this->*(booster->cell)).get();
  SaveData::Data* d = Record();
  if (!cell || !d) return;

  const int stock = d->*(booster->stock);
  const ItemType type = cell->BuyType();
  const int price = BuyDiamondButton::GetPriceButton(type);
  SetText(itemHelpLabel, BuyDiamondButton::GetDescriptionTextNonNewLine(type));
  currentItemType = type;

  // Diamonds promised to other ticked boosters are not yet spent, so they are taken off here. With
  // 50 diamonds and 30 reserved, a second unstocked booster costing 30 is refused.
  const int reserved = cityHeader ? cityHeader->diamondDummy : 0;
  const bool selected = cell->Selected();
  // A ticked booster passes whatever the balance, so it can still be unticked.
  if (stock > 0 || d->diamondPoint - reserved >= price || selected) {
    RemoveKind(booster->kind);
    // A ticked cell is unticked only while ItemDefaultUseNo is Total; with another value it stays
    // ticked.
    const bool select = !(selected && ItemDefaultUseNo() == Type::Total);
    cell->SetSelected(select);
    if (select) BlockManager::startCreateBlocks.push_back(booster->kind);
    // Only a real change of an unstocked booster moves the reservation, so a repeated select does
    // not reserve the price twice.
    if (stock <= 0 && cityHeader && select != selected)
      cityHeader->diamondDummy += select ? price : -price;
    return;
  }
  OpenBuyCheck(BuyDiamondButton::GetCurrencyType(type));
}

void ReadyWindow::OpenBuyCheck(int currency) {
  if (!buyCheckWindow) return;
  buyCheckWindow->SetCurrencyType(currency);
  buyCheckWindow->Open();
}

// Safe to repeat: leaving through BackCage can be followed by WindowClosed or OnDestroy, and the
// reservation is set to 0 rather than reduced.
void ReadyWindow::ReleaseBoosters() {
  BlockManager::startCreateBlocks.clear();
  for (const Booster& b : kBoosters)
    if (StageItem* cell = (this->*(b.cell)).get()) cell->SetSelected(false);
  if (cityHeader) cityHeader->diamondDummy = 0;
}

// ---- Play and the ways out

void ReadyWindow::Play() {
  if (played_) return;
  // A scene started without a player record (a development run) spends nothing.
  SaveData::Data* d = Record();
  // Depends on handOver_, which Update clears when the automatic Play is refused. A later press of
  // the button then needs a life.
  const bool free = handOver_ && handOverFree_;
  if (d && !free && d->chancePoint <= 0) {
    if (noLifeWindow) noLifeWindow->Open();
    return;
  }

  // The unstocked ticked boosters, priced together: the reservation may
  // have been spent since they were ticked.
  std::vector<StageItem*> unpaid;
  for (const Booster& b : kBoosters) {
    StageItem* cell = (this->*(b.cell)).get();
    // Stock is read now, not when the cell was ticked, so a booster whose stock has since run out
    // is priced as well.
    if (d && cell && cell->Selected() && d->*(b.stock) <= 0) unpaid.push_back(cell);
  }
  if (const auto currency = StageItem::ShortCurrency(unpaid)) {
    OpenBuyCheck(*currency);
    return;
  }
  // Set only after both checks, so a refused Play can be pressed again. It must come before Close,
  // because WindowClosed would otherwise drop the boosters the stage is about to use.
  played_ = true;
  StageItem::Pay(unpaid);  // paid, then granted: the board takes one from the stock

  // The real payment has been made, so the reservation must go or the same diamonds would count
  // twice.
  if (cityHeader) cityHeader->diamondDummy = cityHeader->diamondDummyNow = 0;
  for (const Booster& b : kBoosters)
    if (StageItem* cell = (this->*(b.cell)).get()) cell->update = false;

  if (stageModeManagerCreate) stageModeManagerCreate();
  Show(stageObject, true);
  Show(diamondObject, false);
  if (messageWindow) {
    // A close that meets the opening animation would be dropped, leaving the
    // window over the running stage.
    engine::tween::Stop(messageWindow->window.get());
    messageWindow->Close();
  }

  if (d && !free) d->chancePoint -= 1;
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PlayPuzzle, 1);
  if (stageModeManager) {
    // A false flag means that panel's stage was swapped in and is the one being played.
    stageModeManager->oldStagePlay = !oldReady;
    stageModeManager->challengeStagePlay = !challengeReady;
  }
  if (MainManager* main = MainManager::instance()) main->videoActiveTrue = true;
}

void ReadyWindow::BackCage() {
  ReleaseBoosters();
  SceneManager2::Load("Cage");
}

void ReadyWindow::EndPaper() {
  // The paper also shows the challenge help, which must not end the town's tutorial, hence the
  // check below.
  Show(paperTutorial, false);
  // Only the town's own help moves its tutorial on.
  if (!townHelpShown_) return;
  townHelpShown_ = false;
  CityTutorial::End();
}

void ReadyWindow::WindowClosed() {
  if (!played_) ReleaseBoosters();
}

void ReadyWindow::OnDestroy() {
  // The start list is shared, so a window that never woke must leave it alone, and one that
  // started a stage must keep its boosters.
  if (awake_ && !played_) ReleaseBoosters();
}

const engine::MethodTable* ReadyWindow::GetMethods() const {
  // Built once on first use. The strings are what the scene's buttons refer to, so renaming one
  // breaks its binding even though the code still compiles.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Play", &ReadyWindow::Play),
          engine::Method("UseItem", &ReadyWindow::UseItem),
          engine::Method("SetOldStage", &ReadyWindow::SetOldStage),
          engine::Method("SetChallengeStage", &ReadyWindow::SetChallengeStage),
          engine::Method("OldMoveLeft", &ReadyWindow::OldMoveLeft),
          engine::Method("OldMoveRight", &ReadyWindow::OldMoveRight),
          engine::Method("BackCage", &ReadyWindow::BackCage),
          engine::Method("EndPaper", &ReadyWindow::EndPaper),
          engine::Method("WindowClosed", &ReadyWindow::WindowClosed),
      });
  return &table;
}
