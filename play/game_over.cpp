// The end of a lost stage: the turn-end banner, the one continue of a play
// with its payment and log, the game-over banner and window with its log,
// the stalemate route and the test controls.

#include "engine/tween/tween.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "play/count_text.h"
#include "play/result_rules.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "play/stage_view.h"
#include "play/star_manager.h"
#include "play/time_gauge.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

using stage_view::BounceIn;
using stage_view::SetText;
using stage_view::Show;

namespace {

std::string Text(std::string_view key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
std::string Caption(std::string_view key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

}  // namespace

// A missing gauge or a maximum of zero means the stage has no time limit. The banner picture, the
// messages and the continue's extra time follow this answer.
bool StageModeManager::TimedStage() const {
  return timeGauge && timeGauge->maxTime > 0;
}

// The answer selects which continue bonus the save data reads and raises.
bool StageModeManager::OldKindOfStage() const {
  return oldStagePlay || challengeStagePlay;
}

std::string StageModeManager::Message1() const {
  return Text(TimedStage() ? "397" : "398");
}

// ---- banners

void StageModeManager::SetTimeUp(const std::string& methodName) {
  Show(continueFillter, true);
  if (!turnEndSprite) {
    // Without a banner there is no tween to call back, so the message is sent at once and the
    // sequence still goes on.
    gameObject()->SendMessage(engine::MessageName(methodName));
    return;
  }
  if (TimedStage()) turnEndSprite->set_spriteName("efect_12");
  BounceIn(turnEndSprite->gameObject(), turnEndSpriteDefaultScale, gameObject(), methodName);
}

void StageModeManager::HideTimeUp() {
  Show(turnEndSprite, false);
  Show(continueFillter, false);
}

void StageModeManager::ContinueAnimation() {
  // The method runs twice for one loss. The first pass raises the flag and plays the banner, whose
  // end calls the method again by name; the second lowers the flag and decides what follows. The
  // flag goes up before SetTimeUp because without a banner the message is sent from inside that
  // call.
  if (!continueAnimationFlag) {
    continueAnimationFlag = true;
    SetTimeUp("ContinueAnimation");
    return;
  }
  continueAnimationFlag = false;
  Show(turnEndSprite, false);
  if (continueWindow) continueWindow->text(Message1());
  SetText(continueNoLabel, Text("402"));
  if (CheckEvent()) {
    Show(onceLabel, true);
    SetText(onceLabel, Text("403"));
    SetText(continueYesLabel, Text("403"));
  }
  if (TryFlag || CreateFlag) {
    // With the animation flag already up, GameOverAnimation takes its second half at once: these
    // plays get no offer and no game-over banner, just the window.
    gameOverAnimationFlag = true;
    gameOverStartFalg = true;
    GameOverAnimation();
    return;
  }
  // One continue is offered in a play. After it, the next loss goes to the game-over banner, even
  // with tickets left.
  if (continueCount > 0) {
    gameOverStartFalg = true;
    GameOverAnimation();
    return;
  }
  if (continueWindow) continueWindow->Open();
  if (continueSpecialCatFlag && !continueSpecialCatWindowFlag && mst_catContinue) {
    // The flag is raised with the first showing, so the special cat's window does not come up
    // again while it stays set. The cat's data must be in place before the window opens.
    continueSpecialCatWindowFlag = true;
    specialCatFlag = true;
    mst_cat = mst_catContinue;
    if (specialCatWindow) specialCatWindow->Open();
    Stop();
  }
}

void StageModeManager::UpdateContinue() {
  SaveData* owner = SaveData::instance();
  const int tickets = owner ? owner->data.continuePoint : 0;
  // Tickets and price exclude each other: with 2 tickets the label reads "x2" and the price is
  // hidden, with none the label is empty and the price shows.
  SetText(restContinueLabel, tickets > 0 ? CountText("x", tickets) : "");
  Show(restContinueLabel, tickets > 0);
  Show(diamondValueObject, tickets <= 0);
  // The remaining labels belong to the offer, so they are refreshed only while its window is open.
  if (!continueWindow || !continueWindow->IsOpen()) return;
  SetText(continueYesLabel, Caption(TimedStage() ? "404" : "405"));
  const int bonus = owner ? owner->GetPlusContinue(OldKindOfStage()) : 0;
  SetText(ticketPlusNum, CountText("+", bonus));
  Show(ticketPlusNum, bonus > 0);
  Show(continueSaleAnime, DiamondShop::ContinueSale());
  const BuyDiamondButton::ItemType item = ContinueItem();
  if (continuePriceSprite)
    continuePriceSprite->set_spriteName(BuyDiamondButton::GetCurrencyTypeSpriteName(item));
  SetText(continuePriceLabel, CountText("x", BuyDiamondButton::GetPrice(item)));
}

BuyDiamondButton::ItemType StageModeManager::ContinueItem() const {
  // The price on the offer and the charge in Continue both take their item from here, so they
  // agree even when the button is missing.
  return buyContinuButton ? buyContinuButton->itemType : BuyDiamondButton::ItemType::ContinueTicket;
}

// ---- the continue

void StageModeManager::Continue() {
  SaveData* owner = SaveData::instance();
  // The flag is lowered further down, so a second press after a paid continue stops here and costs
  // nothing.
  if (!resultFlag || !owner) return;
  const BuyDiamondButton::ItemType item = ContinueItem();
  // Payment comes before any change to the stage. If it fails, the loss stands, the offer stays
  // open and the player is told what is short.
  if (!PayAtUse(owner->data.continuePoint, item)) {
    OpenNotEnough(item);
    return;
  }
  HideTimeUp();
  if (resultWindow) resultWindow->InitOpenAnimation();
  if (blockManager) {
    // The board was frozen by the loss. Its stop flag, result state and swap flag are all taken
    // back so that play can go on.
    blockManager->stopFlag = false;
    blockManager->ResultAction(false);
    blockManager->swapEndFlag = false;
  }
  resultFlag = false;
  continueCount += 1;
  if (continueWindow) continueWindow->Close();
  eventContinueFlag = true;

  const bool old = OldKindOfStage();
  // The bonus is read before it is raised: from 0, this continue gives 5 moves and stores 1, and
  // the next one gives 6.
  const int bonus = owner->GetPlusContinue(old);
  if (TimedStage()) timeGauge->AddTime(15, true);
  // A total of zero means that the stage does not count moves, so there is nothing to refill. A
  // stage with both limits gets time and moves.
  if (restTouchTotal > 0) restTouch(bonus + 5);
  owner->SetPlusContinue(old, bonus + 1);

  const bool eventTicket =
      StageData::endlessEventFlag || WorldManager::worldMode == WorldManager::Mode::Event1;
  result_rules::ItemUseLog log;
  log.category = int(eventTicket ? BuyDiamondWindow::Category::EventContinueTicket
                                 : BuyDiamondWindow::Category::ContinueTicket);
  log.stage = WorldManager::GetStageNumberAsServer();
  // The value 2 has to be tested first, because the continue's special cat also raises
  // specialCatFlag when its window is offered.
  log.coinUsage = continueSpecialCatFlag ? 2 : specialCatFlag ? 1 : 0;
  // The log is filled after the refill and the payment, so it carries the new move count and the
  // stock that remains: a single ticket leaves 0.
  log.movesLeft = restTouchValue;
  log.stockAfter = owner->data.continuePoint;
  JsonManager::Create(URL::InsertUserItems(), result_rules::ItemUseLogPairs(log))->Start();
}

void StageModeManager::OpenGameOver() {
  if (continueWindow) continueWindow->Close();
  // Giving up in an event still counts as a result, so its score goes through the clear route
  // instead of the game over.
  if (CheckEvent()) {
    OpenClear();
    return;
  }
  // This raises only the start flag; GameOverAnimation does nothing until it is up.
  gameOverStartFalg = true;
}

void StageModeManager::Stalemate() {
  // The notice's close and the failure test may both come: one game over.
  if (gameOverStartFalg || (resultWindow && resultWindow->gameObject()->activeSelf())) return;
  gameOverStartFalg = true;
  GameOverAnimation();
}

void StageModeManager::GameOverAnimation() {
  if (!gameOverStartFalg) return;
  // Like ContinueAnimation, this runs twice: the first pass plays the banner and the end of the
  // bounce calls it again by name. Without a banner sprite it calls itself directly.
  if (!gameOverAnimationFlag) {
    gameOverAnimationFlag = true;
    Show(continueFillter, true);
    if (resultWindow && resultWindow->retryLogo)
      resultWindow->retryLogo->set_spriteName(Text("Sprite20"));
    if (gameOverSprite) {
      BounceIn(gameOverSprite->gameObject(), gameOverSpriteDefaultScale, gameObject(),
               "GameOverAnimation");
    } else {
      GameOverAnimation();
    }
    return;
  }
  // Both flags are down before the window opens, so a late extra call ends at the first test
  // instead of opening it again.
  gameOverAnimationFlag = false;
  gameOverStartFalg = false;
  Show(gameOverSprite, false);
  OpenGameOverWindow();
}

// ---- the game-over window

void StageModeManager::OpenGameOverWindow() {
  SaveData* owner = SaveData::instance();
  resultFlag = true;
  if (blockManager) blockManager->ResultAction(true);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("GameOver"));
  HideTimeUp();
  appButtonFlag = false;
  Show(appButton, false);

  // Both branches show the window through this, but the event check and record of a test play come
  // between showing and opening it. The stars are set to zero here.
  auto showWindow = [&] {
    if (!resultWindow) return;
    if (resultWindow->resultLogo) resultWindow->resultLogo->set_spriteName("efect_5");
    Show(resultWindow, true);
    if (starManager) starManager->InitStar(0, 0);
  };
  if (TryFlag || CreateFlag) {
    showWindow();
    if (!CheckEvent()) InitRecord();
    if (resultWindow) resultWindow->Open();
    if (createResultWindowBackButton) {
      // The button's message targets are dropped and a scene name is set instead: back to the
      // editor after a try, otherwise to the cage.
      createResultWindowBackButton->sendObjects.clear();
      createResultWindowBackButton->nextSceneName = TryFlag ? "CreateStage" : "Cage";
    }
    if (TryFlag) {
      SendTestFailedAction();
    } else {
      starTotal = 0;
    }
  } else {
    if (!DiamondShop::FacebookFlag()) Show(facebookButton, false);
    showWindow();
    Show(starManager, false);
    if (resultWindow) resultWindow->Open();
    // A stage that does not update progress is normally left out of the total of lost stages, but
    // old map events and the difficult mode count all the same. With NotUpdateFlag up in Difficult
    // mode, the total still rises by one.
    const bool counts = !StageData::NotUpdateFlag || StageData::oldMapEventFlag ||
                        WorldManager::worldMode == WorldManager::Mode::Difficult;
    if (counts && owner) owner->data.stageGameOverTotal += 1;
    // A game over forced by the test controls is kept out of the play log.
    if (!forcing) {
      result_rules::ActionLog log{"5",
                                  WorldManager::GetStageNumberAsServer(),
                                  0,
                                  playTime,
                                  restTouchValue,
                                  restTouchTotal,
                                  score ? score->currentValue : 0,
                                  continueCount};
      JsonManager::Create(URL::InsertUserAction2_2(),
                          result_rules::ActionLogPairs(SetColorData(), log))
          ->Start();
    }
    if (!CheckEvent()) {
      // This writes through the reference that StageHandOver returns, so the value stays there
      // when this controller is gone.
      StageHandOver::ReadyWindowStartOpen() = true;
      gameOver = true;
      InitRecord();
    }
  }
  SetResultEndButton(false);
  if (resultWindow && resultWindow->window) {
    // The callback runs later, when the window has finished opening, so it holds a Ref and tests
    // it instead of relying on a bare this.
    engine::Ref<StageModeManager> self(this);
    resultWindow->window->openFinish = [self] {
      if (self) self->ShowAd();
    };
  }
  SetResultGameOver();
}

void StageModeManager::SendTestFailedAction() {
  JsonManager::Create(URL::InsertUserAction_2(),
                      {"device_id", Global::deviceId, "action_category", "3", "app_ver", "3"})
      ->Start();
}

// ---- purchases and test controls

void StageModeManager::BuySccessContinueTicket() {
  if (SaveData* owner = SaveData::instance()) {
    // The bought ticket is added to the stock and saved in the same call; using it is left to the
    // continue.
    owner->data.continuePoint += 1;
    owner->Save();
  }
}

void StageModeManager::BuySuccessLifePoint() {
  if (SaveData* owner = SaveData::instance()) {
    owner->data.chancePoint += 5;
    owner->Save();
  }
}

void StageModeManager::ClearForcing() {
  // Outside a development build the control returns before it changes anything.
  if (!Debug::isDebugBuild()) return;
  forcing = true;
  if (timeGauge) timeGauge->restTime = 1;
  missionList.clear();
  Show(debug, false);
}

void StageModeManager::GameOverForcing() {
  if (!Debug::isDebugBuild()) return;
  // Forcing has to be set before GameOverAnimation: without a banner sprite the window opens
  // inside that call, and the flag is what holds back its log.
  forcing = true;
  gameOverStartFalg = true;
  GameOverAnimation();
  Show(debug, false);
  if (!StageData::NotUpdateFlag) gameOverItemGet = true;
}
