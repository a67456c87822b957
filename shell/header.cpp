/*
 * Decides which buttons the bar shows and keeps its counters and event windows current. Start runs
 * InitSceneObject once, which reads the scene name, world mode, save record and shop flags; later
 * steps there override earlier ones, so their order matters. Update then rewrites the labels and
 * polls ranking events through UpdateEventKind, which turns a start flag into one call of
 * OpenEventKind, the same path the event buttons take. Button presses arrive by name through the
 * table in GetMethods. Scene references are tested before use, so a scene may leave many of them
 * unset.
 */
#include "shell/header.h"

#include <cmath>
#include <cstdio>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "framework/debug.h"
#include "framework/keelstore.h"
#include "framework/reset_static.h"
#include "platform/prefs.h"
#include "shell/android_back_button_custom.h"
#include "shell/header_links.h"
#include "shell/heart.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/name_input_window.h"
#include "shell/shell_links.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using header_links::FingerType;
using header_links::Record;
using header_links::ShopFlag;
using header_links::ShopFlagOn;
using platform::PlayerPrefs;
using Slot = LocalizationCustom::LocalizeType;

struct StartFlags {
  bool event = false, weekly = false, battle = false, guild = false;
};
// One shared object stands behind the public accessors, which return references into it; callers
// set a flag by assigning through them.
StartFlags& Flags() {
  return ResetStatic<StartFlags>();
}

// What each kind of ranking event uses: its start flag, the back key's flag
// and the finger hint that opening it clears.
struct EventKindRow {
  // Functions rather than addresses, so each use fetches the flag's current storage and the table
  // itself can be constant.
  bool& (*startFlag)();
  bool& (*backKeyFlag)();
  FingerType finger;
};
// Indexed by the numeric value of EventKind, so the rows must stay in the enum's order: Event,
// Weekly, Battle, Guild.
constexpr EventKindRow kEventKinds[] = {
    {&Header::EventWindowStartOpen, &AndroidBackButtonCustom::EventRankingFlag,
     FingerType::NormalEvent},
    {&Header::WeeklyEventWindowStartOpen, &AndroidBackButtonCustom::WeeklyEventRankingFlag,
     FingerType::WeeklyEvent},
    {&Header::BattleEventWindowStartOpen, &AndroidBackButtonCustom::BattleEventRankingFlag,
     FingerType::BattleEvent},
    {&Header::GuildEventWindowStartOpen, &AndroidBackButtonCustom::GuildEventRankingFlag,
     FingerType::GuildEvent},
};

// Without a MainManager the answer is true, so the help button and the scene move button are not
// held back for lack of one.
bool CatFlag() {
  MainManager* manager = MainManager::instance();
  return manager ? manager->catFlag() : true;
}

bool VisitMode() {
  return shell_links::CallOr(shell_links::Hooks().visitMode, false);
}

// An unset reference is skipped. Game objects are switched directly and other types through their
// gameObject(), so callers can pass either kind.
template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    ref->SetActive(on);
  else
    ref->gameObject()->SetActive(on);
}

// Reads the object's own switch, not whether its parents are active; an unset reference counts as
// hidden.
template <class T>
bool Shown(const engine::Ref<T>& ref) {
  if (!ref) return false;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return ref->activeSelf();
  else
    return ref->gameObject()->activeSelf();
}

void OpenWindow(const engine::Ref<MessageWindow>& window) {
  if (window) window->openFlag(true);
}

}  // namespace

bool& Header::EventWindowStartOpen() {
  return Flags().event;
}
bool& Header::WeeklyEventWindowStartOpen() {
  return Flags().weekly;
}
bool& Header::BattleEventWindowStartOpen() {
  return Flags().battle;
}
bool& Header::GuildEventWindowStartOpen() {
  return Flags().guild;
}

bool Header::HideHeaderFlag() {
  // A preference that was never stored reads as 0, so the objects start out visible; only the
  // value 1 hides them.
  return PlayerPrefs::GetInt(HideHeaderFlagKey, 0) == 1;
}

void Header::HideHeaderFlag(bool hide) {
  PlayerPrefs::SetInt(HideHeaderFlagKey, hide ? 1 : 0);
}

void Header::Start() {
  InitSceneObject();
  shell_links::CallIf(shell_links::Hooks().loadProductInfo);
  shell_links::CallIf(header_links::Hooks().refreshTapJoyBalance);
  // Comes last, so the set-up and both requests are made during a visit too, before the bar
  // disappears.
  if (VisitMode()) gameObject()->SetActive(false);
}

void Header::Update() {
  UpdateLife(timerLabel.get());
  UpdateDiamond();
  UpdateCatNum();
  UpdateEventWindow();
  UpdateWeeklyEventWindow();
  UpdateBattleEventWindow();
  UpdateDifficultButton();
}

// Works from general rules to exceptions: buttons are first set by scene and shop flag, then new
// players lose most of them, then single ones are put back. Moving a step can let an earlier rule
// win over a later one.
void Header::InitSceneObject() {
  const bool C = engine::Scenes::GetActiveSceneName() == "Cage";
  const WorldManager::Mode W = WorldManager::worldMode;
  const bool E = W == WorldManager::Mode::Event1;
  const SaveData::Data& d = Record();
  const bool catTutorial = shell_links::CallOr(header_links::Hooks().catTutorialFlag, false);
  const bool visit = VisitMode();
  engine::Ref<engine::GameObject> wheel = circleRotation ? circleRotation->gameObject() : nullptr;

  Show(catHousePanel, C);
  Show(eventButton, !C && !E && ShopFlagOn(ShopFlag::EventButtonActive));
  Show(weeklyEventButton, !C && !E && ShopFlagOn(ShopFlag::WeeklyEventButtonActive));
  Show(eventMapBackButton, !C && E);
  Show(battleEventButton, !C && !E && ShopFlagOn(ShopFlag::BattleEventButtonActive));
  Show(wheel, !C && !E);
  CheckCircleRotationAndFinger();
  if (catHelpManager) Show(catHelpButton, PlayerPrefs::GetInt(catHelpManager->HelpFlagKey) == 1);
  Show(achieveButton, C && catTutorial);
  if (helpManager)
    Show(helpButton, PlayerPrefs::GetInt(helpManager->HelpFlagKey) != 1 && CatFlag());
  // Overrides the line above: from the fifth login on the help button is hidden whatever the help
  // flag says. This has to be settled before `help` is read further down.
  if (d.loginTotal >= 5) Show(helpButton, false);
  InitDifficultButton(C);
  Show(furnitureShopButton, C);
  Show(furnitureShopTapJoyObject,
       header_links::TapJoyShow(header_links::TapjoyPlace::FurnitureShop));
  Show(normalShopTapJoyObject, header_links::TapJoyShow(header_links::TapjoyPlace::NormalShop));
  if (C) {
    InitHideHeaderObject();
    if (coinButton && furnitureShopWindow) {
      // The parent changes first because the position is local: coinButtonPos is measured from the
      // shop window, not from the bar.
      coinButton->transform().SetParent(&furnitureShopWindow->transform());
      coinButton->transform().set_localPosition(coinButtonPos);
    }
    Show(lifePointBuyButton, false);
  }
  // A record with no stage stars hides the navigation buttons. In the house this is waived once
  // cageStartFlag is set; on the map it is not.
  if (d.stageStars.empty() && !(d.cageStartFlag && C)) {
    for (const auto* ref :
         {&sceneMoveButton, &furnitureShopButton, &eventButton, &weeklyEventButton,
          &battleEventButton, &achieveButton, &difficultButton, &wheel})
      Show(*ref, false);
  }
  // Must follow the block above, which may just have hidden this button: once the house has been
  // started, the way there stays open even without any stars.
  if (CatFlag() && d.cageStartFlag) Show(sceneMoveButton, true);
  Show(sceneMoveButtonSprite, C);
  Show(sceneMoveHouseButtonSprite, !C);
  if (SceneMoveButtonMessage) SceneMoveButtonMessage->nextSceneName = C ? "StageSelect000" : "Cage";
  if (sceneMoveAnalyticsButton)
    sceneMoveAnalyticsButton->label = C ? "Cage_StageSelect" : "StageSelect_Cage";
  Show(fingerSprite, !C && !NameInputWindow::AlreadyNameInputFlag());

  // Read back from the button and not recomputed, so it reflects both rules above. While help is
  // showing, the house buttons below give way to it.
  const bool help = Shown(helpButton);
  const bool house = C && !help && !visit;
  // The visit and return buttons exclude each other, since `house` requires that no visit is going
  // on and the return button requires one.
  Show(visitButton, house && ShopFlagOn(ShopFlag::VisitButtonActive));
  Show(visitReturnButton, C && !help && visit);
  Show(strokeRankingButton, house);
  Show(screenShotButton, house);
  Show(interchangeButton, house);
  Show(collectionButton, house);
  Show(gachaButton, C && catTutorial && ShopFlagOn(ShopFlag::GachaButtonFlag));
  // Stays off event maps: the world must be Normal or Difficult, with at least one stage entry and
  // the cat tutorial flag set.
  Show(inviteWindowButton,
       !C && !d.stageStars.empty() && catTutorial && ShopFlagOn(ShopFlag::InviteButtonFlag) &&
           (W == WorldManager::Mode::Normal || W == WorldManager::Mode::Difficult));
}

// Turns the wheel to the button that the active finger hint points at: index 0 weekly, 1
// difficult, 2 battle. Other hints leave the wheel as it is.
void Header::CheckCircleRotationAndFinger() {
  if (!circleRotation) return;
  switch (header_links::ActiveFinger()) {
    case FingerType::BattleEvent:
      circleRotation->SetAngleFromIndexLater(2);
      break;
    case FingerType::Difficlt:
      circleRotation->SetAngleFromIndexLater(1);
      break;
    case FingerType::WeeklyEvent:
      circleRotation->SetAngleFromIndexLater(0);
      break;
    default:
      break;
  }
}

void Header::InitDifficultButton(bool cage) {
  const SaveData::Data& d = Record();
  const bool normal = WorldManager::worldMode == WorldManager::Mode::Normal;
  const bool free = ShopFlagOn(ShopFlag::DifficultStageFree);
  Show(difficultButton, ShopFlagOn(ShopFlag::DifficultStageButtonActive) && !cage);
  if (difficultButtonSprite)
    difficultButtonSprite->set_spriteName(
        LocalizationCustom::Get(normal ? "Sprite2" : "Sprite12", Slot::Button));
  // Applies only to records with newUser equal to 1: level 10 is still locked, level 11 is not.
  const bool lock = d.newUser == 1 && d.level <= 10;
  Show(difficultButtonLevelLockSprite, lock);
  if (normal) {
    const bool finger = header_links::FingerOn(FingerType::Difficlt);
    Show(difficultFinger, finger);
    // The balloon gives way to the finger so that only one of them marks the button; the free mark
    // may stand beside the finger. A lock hides both the balloon and the free mark.
    Show(difficultBaloon, free && !lock && !finger);
    Show(difficultFree, free && !lock);
  } else {
    Show(difficultBaloon, false);
    Show(difficultFree, false);
    if (circleRotation) {
      // Outside the normal world the wheel is set to single mode on index 1, the same index that
      // the Difficlt hint uses.
      circleRotation->onlyMode = true;
      circleRotation->onlyIndex = 1;
    }
  }
}

void Header::InitHideHeaderObject() {
  // A visit hides these objects whatever the stored switch says, and leaves the preference itself
  // untouched.
  const bool show = !HideHeaderFlag() && !VisitMode();
  for (const auto& go : hideHeaderObjectList) Show(go, show);
}

std::string Header::TimeText(float seconds) {
  // The fraction is dropped, not rounded: 65.9 gives 65 and so "01:05".
  const int s = static_cast<int>(std::trunc(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  return text;
}

void Header::UpdateLife(engine::ui::Label* label) {
  const SaveData::Data& d = Record();
  // A running free-play timer takes over the countdown label and blanks the number of lives; the
  // early return keeps the code below from writing them again.
  if (d.stageFreeTimer > 0) {
    if (label) label->set_text(TimeText(d.stageFreeTimer));
    if (heartLabel) heartLabel->set_text("");
    return;
  }
  // The count is lowered by HeartAnimeNum(): 5 points with 2 of those show "3". At zero points or
  // below, "0" is written without the subtraction.
  if (heartLabel)
    heartLabel->set_text(
        d.chancePoint <= 0 ? "0" : std::to_string(d.chancePoint - Heart::HeartAnimeNum()));
  if (!label) return;
  // FULL from the refill maximum: below it a life is still on its way.
  if (d.chancePoint >= d.lifeMax())
    label->set_text(LocalizationCustom::Get("LivesFull", LocalizationCustom::LocalizeType::Normal));
  else
    label->set_text(TimeText(d.addChanceTimer));
}

// Moves diamondDummyNow one step per call toward diamondDummy, so the speed of the count follows
// the frame rate. With 100 diamonds and a dummy of 30 the label runs 99, 98 and so on down to 70.
// Setting the dummy back to 0 runs it up to 100 again. The record's own number is never changed
// here.
void Header::UpdateDiamond() {
  const SaveData::Data& d = Record();
  // Stays true while the count returns to 0, so the plain label comes back only on the call after
  // the two values meet at 0.
  const bool dummy = diamondDummyNow != diamondDummy || diamondDummy != 0;
  Show(diamondNumDummy, dummy);
  if (dummy) {
    Show(diamondNum, false);
    if (diamondDummyNow < diamondDummy)
      ++diamondDummyNow;
    else if (diamondDummyNow > diamondDummy)
      --diamondDummyNow;
    if (diamondNumDummy)
      diamondNumDummy->set_text(std::to_string(d.diamondPoint - diamondDummyNow));
  } else {
    Show(diamondNum, true);
    if (diamondNum) diamondNum->set_text(std::to_string(d.diamondPoint));
  }
  const bool sale = ShopFlagOn(ShopFlag::SaleFlag);
  const bool coinSale = ShopFlagOn(ShopFlag::CoinSaleFlag);
  Show(saleSprite, sale);
  Show(saleAnimation, sale);
  Show(coinSaleSprite, coinSale);
  Show(coinSaleAnimation, coinSale);
  if (coinNum) coinNum->set_text(std::to_string(d.coinNum));
  Show(lifeSaleAnimation, ShopFlagOn(ShopFlag::HeartSale));
  Show(catNewAnimation, shell_links::CallOr(header_links::Hooks().checkNewHamster, false));
}

void Header::UpdateCatNum() {
  if (!catNum) return;
  catNum->set_text(std::to_string(shell_links::CallOr(header_links::Hooks().cageCatNum, 0)) + "/" +
                   std::to_string(SaveData::GetCatCapacity()));
}

// May return null when the scene has no manager of that kind, so callers test the result. The
// return after the switch covers values outside the enum.
RankingEventManagerBase* Header::Manager(EventKind kind) const {
  switch (kind) {
    case EventKind::Event:
      return eventRankingManager.get();
    case EventKind::Weekly:
      return weeklyEventRankingManager.get();
    case EventKind::Battle:
      return battleEventRankingManager.get();
    case EventKind::Guild:
      return guildEventRankingManager.get();
  }
  return nullptr;
}

// One polling step for one kind: it refreshes the back key's flag, closes the ranking on Escape
// and, if a start was requested, opens the event window.
void Header::UpdateEventKind(EventKind kind) {
  const EventKindRow& row = kEventKinds[static_cast<int>(kind)];
  if (kind == EventKind::Event && Shown(eventMapBackButton) && eventMapBackButtonLabel)
    eventMapBackButtonLabel->set_text(LocalizationCustom::Get("339", Slot::Button));
  RankingEventManagerBase* manager = Manager(kind);
  MessageWindow* ranking = manager ? manager->rankingWindow.get() : nullptr;
  const bool rankingOpen = ranking && ranking->gameObject()->activeInHierarchy();
  // Written on every call, also as false when there is no manager or window. It is taken before
  // Escape is handled, so it tells whether the window was open when the call began.
  row.backKeyFlag() = rankingOpen;
  if (rankingOpen && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ranking->openFlag(false);
  bool& start = row.startFlag();
  // The request is kept while the manager is absent or its event id is still -1, so a later call
  // can serve it.
  if (!start || !manager || manager->EventId() == -1) return;
  // Spent here even when the out-of-lives window keeps the event window shut.
  start = false;
  if (noLifeWindow && noLifeWindow->gameObject()->activeInHierarchy()) return;
  OpenEventKind(kind);
}

void Header::OpenEventKind(EventKind kind) {
  RankingEventManagerBase* manager = Manager(kind);
  // Nothing happens while another ready state is active or the manager has no button collider; in
  // that case the finger hint stays too.
  if (header_links::ReadyActive() || !manager || !manager->eventButtonCollider) return;
  // Taken before the window opens, and both labels are filled first as well, so the window comes
  // up with its texts in place.
  shell_links::CallIf(header_links::Hooks().setReadyActive);
  manager->SetHowToLabel();
  manager->SetGiftLabel();
  if (manager->eventWindow) manager->eventWindow->Open();
  // The hint goes even when the manager has no event window, since this line does not depend on
  // that test.
  header_links::ClearFinger(kEventKinds[static_cast<int>(kind)].finger);
}

void Header::UpdateDifficultButton() {
  if (!difficultBaloonLabel) return;
  // Read every frame: compared in place, copied only when it changed.
  const std::string& text = LocalizationCustom::Text("342", Slot::Normal);
  if (difficultBaloonLabel->text() != text) difficultBaloonLabel->set_text(text);
}

void Header::OpenLifePointBuyWindow() {
  // Built once, on the first call, and reused for later presses.
  static const engine::MessageName openBuyWindow("OpenBuyWindow");
  if (lifePointBuyButton) lifePointBuyButton->SendMessage(openBuyWindow);
}
void Header::OpenShopWindow() {
  OpenWindow(shopWindow);
}
void Header::OpenDiamondShopWindow() {
  OpenWindow(diamondShopWindow);
}
void Header::OpenCoinShopWindow() {
  OpenWindow(coinShopWindow);
}
void Header::OpenDressUpWindow() {
  OpenWindow(dressUpWindow);
}

void Header::OpenFurnitureShopWindow() {
  // With an offer to show, the help object and the offer take turns from one press to the next.
  // helpDispFlag starts true, so the first press shows help and the second the offer. Without an
  // offer it is always help, and the flag keeps its value.
  if (header_links::TapJoyShow(header_links::TapjoyPlace::FurnitureShop)) {
    Show(furnitureHelpObject, helpDispFlag);
    Show(furnitureShopTapJoyObject, !helpDispFlag);
    helpDispFlag = !helpDispFlag;
  } else {
    Show(furnitureHelpObject, true);
    Show(furnitureShopTapJoyObject, false);
  }
  OpenWindow(furnitureShopWindow);
}

void Header::SetHideHeaderObject() {
  // The preference is flipped first because InitHideHeaderObject reads it back to decide what to
  // show.
  HideHeaderFlag(!HideHeaderFlag());
  InitHideHeaderObject();
}

void Header::SetRankingToStage() {
  shell_links::CallIf(header_links::Hooks().setRankingToStage);
}

void Header::SetDifficultWorld() {
  // A toggle with one special case: every mode other than Difficult leads to Difficult, so a press
  // from Event1 goes there and not to Normal.
  WorldManager::SetWorld(WorldManager::worldMode != WorldManager::Mode::Difficult
                             ? WorldManager::Mode::Difficult
                             : WorldManager::Mode::Normal);
  header_links::ClearFinger(FingerType::Difficlt);
}

void Header::CheckLevel(const std::string& level) {
  const std::optional<int> value = keelstore_detail::ParseInt(level);
  if (!value) {
    Debug::LogWarning("CheckLevel: not a level: " + level);
    return;
  }
  // The message window is allowed here and the result is dropped: a button press has no caller
  // waiting for the answer.
  CheckLevel(*value, true);
}

void Header::PlaySpecialAd(const std::string& index) {
  if (!keelstore_detail::ParseInt(index))
    Debug::LogWarning("PlaySpecialAd: not an index: " + index);
}

bool Header::CheckLevel(int level, bool window) {
  const SaveData::Data& d = Record();
  // Only records with newUser equal to 1 are held to the level. For a feature of level 3, level 2
  // fails and level 3 passes.
  if (d.newUser != 1 || d.level >= level) return true;
  // The answer is still false without a window, so callers can ask silently by passing false.
  if (!levelShortageWindow || !window) return false;
  levelShortageWindow->openFlag(true);
  levelShortageWindow->text(LocalizationCustom::Get("340", Slot::Normal) + std::to_string(level) +
                            "\n" + LocalizationCustom::Get("341", Slot::Normal));
  return false;
}

const engine::MethodTable* Header::GetMethods() const {
  // Built on the first call and shared by all headers. CheckLevel has two overloads, so the cast
  // picks the one that takes text, which is the form a button passes.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenLifePointBuyWindow", &Header::OpenLifePointBuyWindow),
          engine::Method("OpenShopWindow", &Header::OpenShopWindow),
          engine::Method("OpenDiamondShopWindow", &Header::OpenDiamondShopWindow),
          engine::Method("OpenCoinShopWindow", &Header::OpenCoinShopWindow),
          engine::Method("OpenDressUpWindow", &Header::OpenDressUpWindow),
          engine::Method("OpenFurnitureShopWindow", &Header::OpenFurnitureShopWindow),
          engine::Method("SetHideHeaderObject", &Header::SetHideHeaderObject),
          engine::Method("SetRankingToStage", &Header::SetRankingToStage),
          engine::Method("OpenEventWindow", &Header::OpenEventWindow),
          engine::Method("OpenWeeklyEventWindow", &Header::OpenWeeklyEventWindow),
          engine::Method("OpenBattleEventWindow", &Header::OpenBattleEventWindow),
          engine::Method("OpenGuildEventWindow", &Header::OpenGuildEventWindow),
          engine::Method("SetDifficultWorld", &Header::SetDifficultWorld),
          engine::Method("CheckLevel",
                         static_cast<void (Header::*)(const std::string&)>(&Header::CheckLevel)),
          engine::Method("PlaySpecialAd", &Header::PlaySpecialAd),
      });
  return &table;
}
