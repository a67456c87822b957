/*
 * Sets up a puzzle stage and then drives it frame by frame. Awake hands the trial and user-made
 * flags to the stage tables; Create runs the Init steps once, and Update does nothing before that.
 * Moves are spent through RestTouchDecrement and time through the gauge; the first ends swapping
 * on the board, the second leads to the clear and failure checks. The static mode flags pick the
 * event, battle, guild, trial or user-made variant. GetMethods exposes the steps that other
 * objects call by name.
 */
#include "play/stage_mode_manager.h"

#include <charconv>

#include "ads/ad_controller.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/analytics_manager.h"
#include "play/count_text.h"
#include "play/effect.h"
#include "play/mission_window.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_share_button.h"
#include "play/talk_event.h"
#include "play/time_gauge.h"
#include "play/tutorial.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shop/buy_diamond_button.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

namespace {

// The comma expression registers the reset during static initialization; the true only gives the
// constant a value.
const bool kResetRegistered = (engine::Engine::OnReset(&StageModeManager::ResetStatics), true);

// A field of the current stage's record as a decimal integer; 0 when empty
// or not a number.
int StageField(StageData::DataOffset offset) {
  // Stage 1 is looked up as index 0.
  const std::string text = WorldManager::GetStageData(WorldManager::GetStageNumber() - 1, offset);
  int value = 0;
  // Parsing stops at the first character that is not part of the number and leaves value alone on
  // failure: "12a" gives 12, while "", "abc" or a number too large for int gives 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void StageModeManager::ResetStatics() {
  (void)kResetRegistered;
  // These values repeat the initializers in the class, so a changed default has to be changed in
  // both places.
  TryFlag = CreateFlag = false;
  Psid.clear();
  ProducerName.clear();
  stageTreasureItem.reset();
  firstClearFlag = CurrentStageFreePlay = false;
  AccumulationEventFlag = WeeklyEvent = BattleFlag = GuildFlag = false;
  EnemyScore = 10000;
  EnemyId = 0;
  EnemyName.clear();
  EnemyCatNo = EnemyBedNo = 1;
  StageAdForceHide = true;
}

bool StageModeManager::CheckEvent() {
  return StageData::endlessEventFlag || BattleFlag || GuildFlag;
}

void StageModeManager::Awake() {
  engine::due::Add(this, life());
  // The stage tables read the trial and user-made flags through these.
  StageData::tryFlag = [] { return TryFlag; };
  // The lambda reads the static at each call, so a flag changed after Awake is still seen.
  StageData::createFlag = [] { return CreateFlag; };
  InitAnalytics();
  if (MainManager* main = MainManager::instance()) main->SetBGM(MainManager::BgmType::BgmGame);
}

void StageModeManager::InitAnalytics() {
  // The first flag that is set names the page: an endless event outranks a battle, and a battle
  // outranks a guild event.
  std::string page = StageData::endlessEventFlag ? "EventStage"
                     : BattleFlag                ? "BattleStage"
                     : GuildFlag                 ? "GuildStage"
                                                 : WorldManager::GetStageName();
  AnalyticsManager::SendScreenView(page);
}

void StageModeManager::OnStart() {}

void StageModeManager::Create() {
  // A second call changes nothing, so Play may reach this twice without setting the stage up
  // again.
  if (create) return;
  create = true;
  Init();
  // Has to run before InitResult, which picks the continue text by the gauge's maxTime set here.
  InitRestTouch();
  InitBackButton();
  InitStageNumber();
  InitResult();
  InitHammer();
  InitColorHammer();
  InitMission();
  InitStarGauge();
  InitAd();
  // Read after InitBackButton, which may have replaced a stage number of -1 with 1.
  stageNo = WorldManager::GetStageNumber();
  if (talkEvent) talkEvent->gameObject()->SetActive(false);
  if (missionWindow) {
    missionWindow->set_enabled(true);
    missionWindow->Open();
  }
  if (!TryFlag && !CreateFlag && tutorial) tutorial->Init();
  InitDebug();
  if (DiamondShop::AdUserCheck())
    if (MainManager* main = MainManager::instance())
      main->PlaySpecialAd(int(AdSetting::RewardInterstitial));
  InitSocial();
  CurrentStageFreePlay = false;
  const bool freeDifficult =
      WorldManager::worldMode == WorldManager::Mode::Difficult && DiamondShop::DifficultStageFree();
  // Spends the saved free play: its flag is cleared and the effect moves to CurrentStageFreePlay
  // for this stage. A trial, or a Difficult stage that is free anyway, leaves the saved one for
  // later.
  if (!freeDifficult && !TryFlag && SaveData::StageFreePlay()) {
    SaveData::StageFreePlay() = false;
    CurrentStageFreePlay = true;
  }
  InitShuffle();
  InitCoin();
  if (adResultInterstitial) {
    if (DiamondShop::AdUserCheck()) adResultInterstitial->adSetting = AdSetting::RewardInterstitial;
    const SaveData::Data* record = BlockManager::PlayerData();
    // Written after the ad-user setting, so a purchase on the record wins over it; both have to be
    // settled before Load.
    if (record && record->isPurchase != 0)
      adResultInterstitial->adSetting = AdSetting::PurchaseResultInterstitical;
    adResultInterstitial->Load();
  }
}

void StageModeManager::InitRestTouch() {
  using Offset = StageData::DataOffset;
  // Without a positive stage number there is no row to read, so the moves are 0 and the star
  // lines, gauge and default scales are left as they were.
  if (WorldManager::GetStageNumber() <= 0) {
    restTouchTotal = 0;
    restTouch(0);
    return;
  }
  // The total has to be stored before restTouch is called, because the label shows "0" whenever
  // the total is not positive.
  restTouchTotal = StageField(Offset::TouchTotal);
  restTouch(restTouchTotal);
  // Extra moves raise only the current count: a total of 20 with a plus of 5 starts at 25 and
  // restTouchTotal stays 20. A stage with no move limit gets none.
  if (restTouchTotal > 0 && restTouchPlus > 0) restTouch(restTouchPlus + restTouchTotal);
  restTouchInit = true;
  // The field names run one step behind: ScoreTotal is the line for the first star, Star1 for the
  // second and Star2 for the third.
  scoreStar1 = StageField(Offset::ScoreTotal);
  scoreStar2 = StageField(Offset::Star1);
  scoreStar3 = StageField(Offset::Star2);
  if (TimeGauge* gauge = timeGauge.get()) {
    gauge->speed = 1;
    gauge->maxTime = float(StageField(Offset::TimeTotal));
    gauge->Init();
    gauge->stageModeManager = this;
    // A maxTime of 0 means the stage has no clock, so the gauge is hidden and timeInfLabel takes
    // its place.
    gauge->gameObject()->SetActive(gauge->maxTime > 0);
    if (timeInfLabel) timeInfLabel->gameObject()->SetActive(!(gauge->maxTime > 0));
  }
  // Taken during setup, so the stored defaults are the scene's own scales and not those of a
  // running animation.
  if (plusScoreLabel) defaultScale = plusScoreLabel->transform().localScale();
  if (bonusScoreLabel) bonusDefaultScale = bonusScoreLabel->transform().localScale();
  if (turnEndSprite) turnEndSpriteDefaultScale = turnEndSprite->transform().localScale();
  if (gameOverSprite) gameOverSpriteDefaultScale = gameOverSprite->transform().localScale();
  using LT = LocalizationCustom::LocalizeType;
  if (turnEndSprite) turnEndSprite->set_spriteName(LocalizationCustom::Get("Sprite59", LT::Normal));
  if (gameOverSprite)
    gameOverSprite->set_spriteName(LocalizationCustom::Get("Sprite60", LT::Normal));
}

void StageModeManager::InitBackButton() {
  if (WorldManager::GetStageNumber() == -1) WorldManager::SetStageNumber(1);
  for (auto& button : backButtons)
    if (button) button->nextSceneName = "Cage";
}

void StageModeManager::InitStageNumber() {
  // A trial wins when both flags are set. An ordinary stage writes only stageNumberText and leaves
  // stageNoLabel with the text it had.
  if (TryFlag) {
    SetText(stageNoLabel, "Test");
    SetText(stageNumberText, "Test");
  } else if (CreateFlag) {
    SetText(stageNoLabel, ProducerName);
    SetText(stageNumberText, ProducerName);
  } else {
    SetText(stageNumberText, std::to_string(WorldManager::GetStageNumber()));
  }
}

void StageModeManager::InitResult() {
  using LT = LocalizationCustom::LocalizeType;
  if (continueWindow) {
    continueWindow->Close();
    const bool timed = timeGauge && timeGauge->maxTime > 0;
    continueWindow->text(LocalizationCustom::Get(timed ? "397" : "398", LT::Normal));
  }
  MainManager* main = MainManager::instance();
  // Without a MainManager the flag counts as true. When it is false, everything below is skipped,
  // the hiding of the two pet objects included.
  if (!(main ? main->catFlag() : true)) return;
  if (CatManager* cat = catIcon.get()) {
    cat->ChangeCatCage();
    // Mirrors the pet about x = 0 on some draws, so an x of 120 becomes -120. The draw comes from
    // CosmeticRandom, apart from the Random that SetResultFooterIconAd uses.
    if (engine::CosmeticRandom::Range(0, 2) == 0) {
      engine::Vector3 p = cat->transform().localPosition();
      p.x = -p.x;
      cat->transform().set_localPosition(p);
    }
    cat->nonWall = true;
    cat->SetDefaultScale();
    SetExplosionAnime();
    cat->motion(CatManager::MotionType::TouchRun).motionTime = 0.8f;
    cat->motion(CatManager::MotionType::TouchWalk).motionTime = 0.8f;
  }
  SetActive(catObject, false);
  SetActive(clearCatObject, false);
}

void StageModeManager::InitHammer() {
  useHammerFlagValue = false;
  if (hammerSprite) {
    // Taken while the hammer is at rest, since a strike later moves and scales this same sprite.
    hammerSpriteDefaultScale = hammerSprite->transform().localScale();
    hammerSpriteDefaultPos = hammerSprite->transform().localPosition();
  }
  if (hammerCheckWindow && hammerIcon)
    hammerCheckWindow->text(BuyDiamondButton::GetDescriptionText(hammerIcon->itemType));
}

void StageModeManager::InitColorHammer() {
  useColorHammerFlagValue = false;
  if (colorHammerSprite) {
    colorHammerSpriteDefaultScale = colorHammerSprite->transform().localScale();
    colorHammerSpriteDefaultPos = colorHammerSprite->transform().localPosition();
  }
  if (colorHammerCheckWindow && colorHammerIcon)
    colorHammerCheckWindow->text(BuyDiamondButton::GetDescriptionText(colorHammerIcon->itemType));
  // With none left the button is drawn at half alpha.
  if (colorHammerButtonSprite)
    colorHammerButtonSprite->color = colorHammmerCount != 0 ? engine::Color::white() : halfAlpha;
}

void StageModeManager::InitShuffle() {
  if (shuffleCheckWindow && buyShuffleButton)
    shuffleCheckWindow->text(BuyDiamondButton::GetDescriptionText(buyShuffleButton->itemType));
}

void StageModeManager::InitAd() {
  adDispStage = DiamondShop::AdDispStage();
  const SaveData::Data* record = BlockManager::PlayerData();
  const int cleared = record ? int(record->stageStars.size()) : 0;
  // The icons may appear one stage early: with an adDispStage of 10, nine entries in stageStars
  // are enough. A missing record counts as none cleared.
  if (cleared < adDispStage - 1) return;
  SetResultFooterIconAd(adIconRewardTopList, DiamondShop::ResultHeaderPercentage(),
                        DiamondShop::ResultHeaderNum());
  if (DiamondShop::AdUserCheck())
    SetResultFooterIconAd(adIconRewardDownList, DiamondShop::ResultFooterAdPercentage(),
                          DiamondShop::ResultFooterAdNum());
  else
    SetResultFooterIconAd(adIconRewardDownList, DiamondShop::ResultFooterNormalPercentage(),
                          DiamondShop::ResultFooterNormalNum());
}

void StageModeManager::SetResultFooterIconAd(const std::vector<Object>& list, int percentage,
                                             int dispNum) {
  // One draw decides for the whole list. With a percentage of 30, a draw of 29 shows the first
  // dispNum icons and a draw of 30 shows none; a percentage of 0 shows none at all. Icons are only
  // switched on here, not off.
  if (engine::Random::Range(0, 100) >= percentage) return;
  for (int i = 0; i < int(list.size()) && i < dispNum; ++i) SetActive(list[size_t(i)], true);
}

void StageModeManager::InitDebug() {
  SetActive(debug, WorldManager::DebugUser);
}

void StageModeManager::InitSocial() {
  StageShareButton* share = stageShareButton.get();
  if (!share) return;
  using LT = LocalizationCustom::LocalizeType;
  share->gameObject()->SetActive(false);
  const int n = WorldManager::GetStageNumber();
  const bool difficult = WorldManager::worldMode == WorldManager::Mode::Difficult;
  // The number stands between two localized pieces, and only the first of them depends on the
  // mode.
  share->bodyText = LocalizationCustom::Get(difficult ? "412" : "411", LT::Normal) +
                    std::to_string(n) + LocalizationCustom::Get("413", LT::Normal);
  share->stageNo = n;
  share->normalStage = WorldManager::worldMode == WorldManager::Mode::Normal;
}

void StageModeManager::InitCoin() {
  for (auto& row : getCoinObjectList) SetActive(row, false);
}

// ---- moves and time

void StageModeManager::restTouch(int value) {
  // Stored as given, so it may fall below 0. Without a move limit the label stays at "0" whatever
  // the value is.
  restTouchValue = value;
  SetText(restTouchLabel, restTouchTotal <= 0 ? "0" : std::to_string(value));
}

void StageModeManager::RestTouchDecrement() {
  // A paused or slowed game spends no move, but the clock's start and UseLife below still happen.
  if (engine::Time::timeScale > 0.9f) {
    restTouch(restTouch() - 1);
    // Testing for exactly 5 makes this fire on the step from 6 to 5 and not again at 4 or lower.
    if (restTouch() == 5 && blockManager) blockManager->SetMoves5Left();
    // The test of the total spares stages without a move limit, whose count starts at 0 and goes
    // negative with the first move.
    if (restTouch() <= 0 && restTouchTotal > 0 && blockManager) blockManager->swapEndFlag = true;
  }
  // UpdateTimer keeps a stopped gauge waiting until this is set, so the first move starts the
  // clock.
  timeSwapStart = true;
  UseLife();
}

void StageModeManager::RestTouchDamage(const std::string& damage) {
  int value = 0;
  std::from_chars(damage.data(), damage.data() + damage.size(), value);
  // Text that is not a number costs nothing. With 3 moves left, a damage of 5 passes through -2
  // and ends at 0.
  restTouch(restTouch() - value);
  if (restTouch() == 5 && blockManager) blockManager->SetMoves5Left();
  if (restTouch() < 0) restTouch(0);
}

void StageModeManager::UseLife() {
  // RestTouchDecrement calls this for every move, but only the first call gets through, so the
  // special pet's window does not stop play again on later moves.
  if (useLifeFlag) return;
  useLifeFlag = true;
  if (specialCatFlag) {
    if (specialCatWindow) specialCatWindow->Open();
    Stop();
  }
}

// A hammer that flies rests over its button: it shows while its button does,
// and while it flies, so a strike under way finishes.
void StageModeManager::ShowFlyingHammers() {
  // A missing button counts as hidden. activeInHierarchy also takes the parents into account, so
  // the hammer disappears along with a hidden group that holds its button.
  auto show = [](const Sprite& sprite, const Object& button, bool flying) {
    if (sprite) sprite->gameObject()->SetActive(flying || (button && button->activeInHierarchy()));
  };
  show(hammerSprite, hammerObject, hammerAnimeFlag);
  show(colorHammerSprite, colorHammerObject, colorHammerAnimeFlag);
}

void StageModeManager::Update() {
  if (!create) return;
  UpdateMenuWindow();
  UpdateTimer();
  UpdateMission();
  UpdateContinue();
  UpdateLife();
  UpdateHammer();
  UpdateColorHammer();
  // Placed after both hammer steps, so it reads their animation flags as those steps left them in
  // this frame.
  ShowFlyingHammers();
  UpdateRainbow();
  UpdateDiamond();
  UpdateRestTouch();
  UpdateClear();
  UpdateClearFlower();
  UpdateRecord();
  UpdateStarGauge();
  UpdateSkillCat();
  UpdateShuffle();
  UpdateBattle();
  UpdateWinWindow();
}

void StageModeManager::UpdateTimer() {
  TimeGauge* gauge = timeGauge.get();
  const bool timed = gauge && gauge->maxTime > 0;
  // Lets a stopped clock run again once a move has been made and the board is not stopped, for
  // instance after a window has closed.
  if (timed && !resultFlag && gauge->stop && blockManager && !blockManager->stopFlag &&
      timeSwapStart)
    gauge->stop = false;
  // Counts on stages without a clock too, and goes on after the result.
  playTime += engine::Time::deltaTime;
  if (!resultFlag && timed && gauge->restTime <= 0) {
    // The clear is tested first, so goals met just as time runs out win the stage. Both checks
    // repeat each frame until resultFlag is set.
    if (!CheckClear()) CheckGameOverCommon();
  }
}

void StageModeManager::UpdateLife() {
  const SaveData::Data* record = BlockManager::PlayerData();
  if (record) SetText(restLifeLabel, CountText("x", record->chancePoint));
}

void StageModeManager::UpdateDiamond() {
  const SaveData::Data* record = BlockManager::PlayerData();
  if (!record) return;
  for (auto& label : shopDiamondList) SetText(label, std::to_string(record->diamondPoint));
}

void StageModeManager::UpdateRestTouch() {
  // Takes back the block that RestTouchDecrement sets at 0 moves once moves have been added again.
  // The clear animations are left out, so leftover moves do not reopen the board while they play.
  if (restTouchValue > 0 && !clearAnimeFlag && !clearFlowerAnimeActive && blockManager)
    blockManager->swapEndFlag = false;
}

void StageModeManager::UpdateWinWindow() {
  if (!endFlag || !BattleFlag || !winEnemyCatIcon || !winPlayerCatIcon) return;
  // battleWin is seen from the player's side: when it is true the enemy gets loseMotion and the
  // player winMotion. The motions are applied again each frame while the end lasts.
  winEnemyCatIcon->ChangeMotion(battleWin ? loseMotion : winMotion);
  winPlayerCatIcon->ChangeMotion(battleWin ? winMotion : loseMotion);
  winEnemyCatIcon->SetDirection(-1);
  winPlayerCatIcon->SetDirection(1);
}

void StageModeManager::OpenMenuWindow() {
  // The menu is refused during the clear animation and after the result, so a pause cannot break
  // into the end of the stage.
  if (clearAnimeFlag || resultFlag) return;
  if (menuWindow) menuWindow->Open();
  Stop();
}

const engine::MethodTable* StageModeManager::GetMethods() const {
  // Built on the first call and then shared by all instances, with the names from ResultMethods
  // chained behind. Callers hold these names as strings, so renaming one breaks them without a
  // compile error. "CheckClear" is bound to CheckClearByName, which drops the bool result.
  static const engine::MethodTable table(
      ResultMethods(),
      {
          engine::Method("Create", &StageModeManager::Create),
          engine::Method("RestTouchDecrement", &StageModeManager::RestTouchDecrement),
          engine::Method("RestTouchDamage", &StageModeManager::RestTouchDamage),
          engine::Method("UseLife", &StageModeManager::UseLife),
          engine::Method("OpenMenuWindow", &StageModeManager::OpenMenuWindow),
          engine::Method("InitLife", &StageModeManager::InitLife),
          engine::Method("CheckClear", &StageModeManager::CheckClearByName),
          engine::Method("CheckGameOver", &StageModeManager::CheckGameOver),
          engine::Method("FlowerMoveEnd", &StageModeManager::FlowerMoveEnd),
          engine::Method("FlowerScaleEnd", &StageModeManager::FlowerScaleEnd),
          engine::Method("CatClearLogoTweenEnd", &StageModeManager::CatClearLogoTweenEnd),
          engine::Method("PlusScoreAnimation", &StageModeManager::PlusScoreAnimation),
          engine::Method("ClearLogoTweenEnd", &StageModeManager::ClearLogoTweenEnd),
          engine::Method("SetClearLogo", &StageModeManager::SetClearLogo),
      });
  return &table;
}
