#pragma once
// StageModeManager: the controller of one puzzle stage in the scene "Stage".
// It stays idle until the window before a stage calls Create; from then on
// it counts moves or time every frame, keeps the goal panel and gauges,
// tests for the clear and the failure and plays the clear sequence. The
// board reaches it through its hook lists by method name.
//
//   controller->Create();                  // Play of the window before a stage
//   board->swapSuccessCallMethodList.emplace_back(go, "RestTouchDecrement", "");
//
// The statics keep their values between scene loads (other screens write
// them); ResetStatics, which the engine reset calls, puts them back.

#include <optional>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/board_links.h"
#include "engine/core/due.h"
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particles.h"
#include "engine/ui/panel.h"
#include "play/game_manager.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "state/cage_cats.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class TalkEvent;
class MissionWindow;
class Tutorial;
class UnlockManager;
class LevelUpManager;
class LevelMeter;
class StarManager;
class BuyCheckWindow;
class BuyDiamondButton;
class StageShareButton;
class BannerAdBalance;
class AdController;
class TouchMessage;
class BreathMove;
class UILocalizeCustom;

class StageModeManager : public GameManager, public engine::DueSource {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Label = Ref<engine::ui::Label>;
  using Sprite = Ref<engine::ui::SpriteWidget>;
  using Object = Ref<engine::GameObject>;
  using Particle = Ref<engine::ParticleSystem>;

  struct StageTreasureItem {
    int category = 0;  // a BuyDiamondWindow category; 41 is a pet
    int itemId = 0;
    int itemNum = 0;
  };
  struct SpecialCat {
    int catNo = 0;
    bool continueCatFlag = false;
    int stageNo = 0;
    int percentage = 0;
  };

  // ---- constants
  static constexpr int RestTouchPlus = BoardStageController::RestTouchPlus;  // per AddTime
  static constexpr int PlusPoint = 3000;      // points per move left at the clear
  static constexpr int SpecialCreateNum = 2;  // specials per bonus explosion
  static constexpr float FlowerMoveTime = 0.75f;
  static constexpr float FlowerScaleTime = 0.35f;
  static constexpr float FlowerScale = 1.0f;
  static constexpr const char* FlowerBoxNonName = "flower_box_1";
  static constexpr const char* FlowerBoxFullName = "flower_box_2";
  static constexpr const char* ColorFlowerBoxFullName =
      BoardStageController::ColorFlowerBoxFullName;
  static constexpr int RecordTime = 60;  // frames of the record count-up
  static constexpr float NewRecordDispDelay = 1.0f;
  static constexpr int RatioFrame = 15;  // frames the star gauge catches up in
  static constexpr float ShuffleMoveTime = 0.75f, ShuffleReturnMoveTime = 0.75f;
  static constexpr float ShuffleDelayTime = 0.02f, ShuffleReturnDelayTime = 0.02f;
  static constexpr int CountTime = 3;  // battle start countdown

  // ---- statics (written by other screens)
  static inline bool TryFlag = false;
  static inline bool CreateFlag = false;
  static inline std::string Psid;
  static inline std::string ProducerName;
  static inline std::optional<StageTreasureItem> stageTreasureItem;
  static inline bool firstClearFlag = false;
  static inline bool CurrentStageFreePlay = false;
  static inline bool AccumulationEventFlag = false;
  static inline bool WeeklyEvent = false;
  static inline bool BattleFlag = false;
  static inline bool GuildFlag = false;
  static inline int EnemyScore = 10000;
  static inline int EnemyId = 0;
  static inline std::string EnemyName;
  static inline int EnemyCatNo = 1;
  static inline int EnemyBedNo = 1;
  static inline bool StageAdForceHide = true;
  static void ResetStatics();
  // An endless event, a battle or a guild event.
  static bool CheckEvent();

  // ---- links to other components of the scene
  Ref<TalkEvent> talkEvent;
  Ref<MissionWindow> missionWindow;
  Ref<Tutorial> tutorial;
  Ref<UnlockManager> unlockManager;
  Ref<LevelUpManager> levelUpManager;
  Ref<LevelMeter> levelMeter;
  Ref<StarManager> starManager;
  Ref<BuyCheckWindow> buyCheckWindow;
  Ref<StageShareButton> stageShareButton;
  Ref<BannerAdBalance> bannerAdBalance;
  Ref<AdController> adResultInterstitial;
  Object debug;

  // ---- stage identity, moves and time
  bool create = false;
  int stageNo = 0;
  bool oldStagePlay = false, challengeStagePlay = false;
  bool eventContinueFlag = false;
  bool forcing = false;
  int restTouchTotal = 0;
  int restTouchValue = 0;
  bool restTouchInit = false;
  int restTouchPlus = 0;
  int restTouchClear = 0;
  float playTime = 0;
  bool timeSwapStart = false;
  bool useLifeFlag = false;
  Label restTouchLabel, restLifeLabel, stageNumberText;
  std::vector<Ref<TouchMessage>> backButtons;
  std::vector<Label> shopDiamondList;
  Ref<MessageWindow> diamondShopWindow, coinShopWindow;

  // ---- goals and goal panel
  std::vector<Object> missionList;
  std::vector<Object> colorIcons;
  std::vector<Label> colorRestLabels;
  std::vector<int> colorRestTotals;
  float layoutWidth = 0, layoutLeftPos = 0;
  bool ColorFlower = false;
  Object clearBlockA, clearBlockB, clearBlockC;
  Label clearBlockARestLabel, clearBlockBRestLabel, clearBlockCRestLabel;
  Object plateIcon;
  Label plateRestLabel;
  Object enemyIcon;
  Label enemyRestLabel;
  Object flowerIcon;
  Label flowerRestLabel;
  Sprite flowerSprite;
  Object ribbonIcon;
  Label ribbonRestLabel;
  Object loopPlateIcon;
  Label loopPlateRestLabel;
  Object cloverIcon;
  Label cloverRestLabel;
  Object colorIconOriginal;
  Object restScoreRoot;
  Label restScoreLabel, restScoreLabelMax, restScoreLabelBig;

  // ---- score lines and star gauge
  int scoreStar1 = 0, scoreStar2 = 0, scoreStar3 = 0;
  float star1Ratio = 0, star2Ratio = 0, star3Ratio = 1.0f;
  int prevScore = 0;
  float dispRatio = 0, ratioSpeed = 0;
  bool star1Tween = false, star2Tween = false, star3Tween = false;
  Object starGauge;
  Sprite starGaugeSprite;
  Object star1, star2, star3;
  Sprite star1Sprite, star2Sprite, star3Sprite;
  Object starParticle1, starParticle2, starParticle3;

  // ---- clear sequence
  std::vector<CallMethod> clearCallMethodList;
  int starTotal = 0, prevStarTotal = 0;
  bool clearFlowerAnimeFlag = false, clearFlowerAnimeActive = false;
  std::vector<Block*> flowerList;
  bool clearAnimeFlag = false;
  bool clearLogoAnimeFlag = false;
  float ClearLogoAnimeTime = 0.8f;
  float clearLogoAnimeTimer = 0;
  int explosionNum = 3;
  std::vector<Block*> targetBlock;
  std::vector<Block*> blockList;
  bool clearLogoFlag = false, catEat = false, catExist = false;
  int plusNum = 0;
  Sprite flowerBox;
  Particle flowerBoxParticle;
  Object catObject;
  Sprite catClearLogo;
  Ref<CatManager> catIcon;
  Object clearCatObject;
  std::vector<Ref<CatManager>> clearCatIconList;
  Label plusScoreLabel;
  engine::Vector3 defaultScale{1, 1, 1};
  Object scoreParticle;

  // ---- result, record, coins and rewards
  int scoreOrigin = 0;
  float recordChangeSpeed = 1;
  float dispRecord = 0;
  bool recordAnimeFlag = false;
  float newRecordDispTimer = 0;
  int totalCoinCity = 0;
  bool bonusScoreAnime = false, skillBonusScoreAnime = false;
  bool furnitureFlag = false;
  float furnitureBonus = 0;
  std::optional<Mst_Cat> mst_cat, mst_catContinue;
  bool newCat = false;
  bool getItem = false;
  bool endFlag = false;
  bool gameOver = false;
  bool retryFlag = false;
  int adDispStage = 0;
  bool adDisp = false, adCmGet = false, adCmDiamondGet = false;
  int adCmCoinNum = 0;
  bool appButtonFlag = false, gameOverItemGet = false;
  Ref<MessageWindow> lastStageClearWindow, newRecordWindow;
  Sprite newRecordSprite;
  Label newRecordLabel;
  Ref<TouchMessage> createResultWindowBackButton;
  Label recordLabel, bestRecordLabel;
  std::vector<Object> getCoinObjectList;
  std::vector<Label> getCoinLabelList;
  Label gameOverCoinText;
  Ref<UILocalizeCustom> gameOverCoinTextUI;
  Label bonusScoreLabel;
  engine::Vector3 bonusDefaultScale{1, 1, 1};
  Object bonusScoreParticle;
  std::vector<Object> resultEndButtonList;
  Object resultGameOver;
  Ref<MessageWindow> itemGetWindow;
  Sprite getItemSprite;
  Label getItemName, getItemNum, getPowerLabel;
  std::vector<Object> adIconRewardTopList, adIconRewardDownList;
  Ref<MessageWindow> likeWindow, stagedataWindow, adCmWindow;
  Object adCmButton;
  Label adCmParcent, adCmParcentText, adCmTitleLabel, adCmCoinLabel;
  Ref<MessageWindow> getStageItemWidnow;
  Sprite getStageItemSprite;
  Label getStageItemNameLabel, getStageItemLabel;
  Object appButton, facebookButton;
  Object clearCageObject, clearCageRetrySameObject, clearCageHomeObject;
  Label clearCageNextLabel;
  Object clearNonCageObject, clearNonCageRetrySameObject;
  Label clearNonCageNextLabel;

  // ---- continue and game over
  int continueCount = 0;
  bool continueAnimationFlag = false, gameOverAnimationFlag = false, gameOverStartFalg = false;
  engine::Vector3 turnEndSpriteDefaultScale{1, 1, 1}, gameOverSpriteDefaultScale{1, 1, 1};
  Sprite turnEndSprite, continueFillter, gameOverSprite;
  Ref<MessageWindow> continueWindow;
  Label ticketPlusNum, restContinueLabel, onceLabel, continueYesLabel, continueNoLabel;
  Object diamondValueObject, continueSaleAnime;
  Ref<BuyDiamondButton> buyContinuButton;
  Sprite continuePriceSprite;
  Label continuePriceLabel;

  // ---- boosters in play
  bool useHammerFlagValue = false;
  bool hammerUse = false, hammerAnimeFlag = false;
  Block* touchBlock = nullptr;
  float HammerAnimeTime = 0.5f;
  int ScaleNum = 3;
  int scaleNum = 0;
  engine::Color halfAlpha{1, 1, 1, 0.5f};
  engine::Vector3 hammerSpriteDefaultScale{1, 1, 1}, hammerSpriteDefaultPos{};
  Ref<MessageWindow> hammerCheckWindow;
  Object hammerParticle;
  Ref<BuyDiamondButton> hammerIcon;
  Label restHammerText, price;
  Ref<engine::ui::Panel> hammerPanel;
  Object hammerObject;
  Sprite hammerSprite;
  Object hammerFillter;
  Ref<BreathMove> hammerBreathMove;
  Ref<engine::BoxCollider2D> hammerCollider;
  Sprite hammerSaleSprite, hammerButtonSprite;
  bool useColorHammerFlagValue = false;
  bool colorHammerAnimeFlag = false;
  int colorHammmerCount = 1;
  engine::Vector3 colorHammerSpriteDefaultScale{1, 1, 1}, colorHammerSpriteDefaultPos{};
  Ref<MessageWindow> colorHammerCheckWindow;
  Object colorHammerObject, colorHammerParticle;
  Ref<BuyDiamondButton> colorHammerIcon;
  Label restColorHammerText, colorHammerprice;
  Sprite colorHammerSprite;
  Ref<BreathMove> colorHammerBreathMove;
  Ref<engine::BoxCollider2D> colorHammerCollider;
  Sprite colorHammerButtonSprite;
  bool useRainbowFlagValue = false;
  Ref<BuyDiamondButton> rainbowButton;
  Ref<BreathMove> rainbowSprite;
  Label restRainbowText;
  bool shuffleAnime = false, shuffleUse = false;
  Object shuffleObject;
  Ref<MessageWindow> shuffleCheckWindow;
  Ref<BuyDiamondButton> buyShuffleButton;
  Label restShuffleLabel;
  Object shufflePriceObject;
  Sprite shuffleSaleSprite, shuffleButtonSprite;
  Ref<engine::BoxCollider2D> shuffleCollider;

  // ---- special and skill pets
  bool specialCatFlag = false, continueSpecialCatFlag = false, continueSpecialCatWindowFlag = false;
  bool callOK = true;
  bool skillOK = false, skillTargetSelect = false, skillStart = false, skillEnd = false,
       skillTypeChange = false, skillTargetRandom = false, coolTime = false;
  std::vector<Block*> skillTargetBlock;
  std::optional<Mst_Skill> mstSkill, mstSkillScore;
  Ref<MessageWindow> specialCatWindow;
  Ref<CatManager> specialCatIcon;
  Label specialCatTitle, specialCatDes;
  Object skillCatObject, skillCatScale;
  Ref<CatManager> skillCat;
  Object offsetObject;
  Ref<MessageWindow> skillCheckWindow;
  Label skillCheckTitle, skillCheckDes, skillRestTimeLabel;
  Object skillPriceObject;
  Label skillPriceLabel;
  Ref<BuyDiamondButton> buySkillButton;
  Object footerItem, footerBackground;

  // ---- battle opponent
  float RateMin = 0.125f, RateWin = 0.7f, RateSpeed = 1.0f / 360;
  float EnemyScoreTime = 0.7f, EnemyScoreTimeErratic = 0.5f, EnemyScoreTimeAnswer = 0;
  float prevRestTime = 0, enemyScoreTimer = 0;
  int enemyDispScore = 0;
  float dispRate = 0.5f;
  bool countAnimationFlag = true;
  int countTime = 0;
  CatManager::MotionType startMotion = CatManager::MotionType::None;
  CatManager::MotionType normalMotion = CatManager::MotionType::Scratch;
  CatManager::MotionType winMotion = CatManager::MotionType::Stroke;
  CatManager::MotionType loseMotion = CatManager::MotionType::GiveUp;
  int enemyCatScale = 0;
  bool battleWin = false;
  Object battleObject;
  std::vector<Object> battleInvisibleList;
  Object enemyGauge, playerGauge;
  Label enemyScoreLabel, playerScoreLabel, enemyNameLabel, playerNameLabel;
  Ref<CatManager> enemyCatIcon, playerCatIcon;
  Object countObject;
  Label countLabel;
  Ref<MessageWindow> winWindow;
  Sprite winSprite, loseSprite;
  Object winParticleObject;
  Label winEnemyNameLabel, winPlayerNameLabel;
  Ref<CatManager> winEnemyCatIcon, winPlayerCatIcon;

  // ---- start and frame
  void Create();
  void InitAnalytics();
  void InitRestTouch();
  void InitBackButton();
  void InitStageNumber();
  void InitResult();
  void InitHammer();
  void InitColorHammer();
  void InitShuffle();
  void InitAd();
  void InitDebug();
  void InitSocial();
  void InitCoin();
  void InitLife() {}
  void SetResultFooterIconAd(const std::vector<Object>& list, int percentage, int dispNum);

  // ---- moves and time
  int restTouch() const { return restTouchValue; }
  void restTouch(int value);
  void RestTouchDecrement();
  void RestTouchDamage(const std::string& damage);
  void UseLife();
  void UpdateTimer();
  void UpdateLife();
  void UpdateDiamond();
  void UpdateRestTouch();
  void UpdateWinWindow();
  void OpenMenuWindow();

  // ---- goals, gauges
  void InitMission();
  void UpdateMission();
  void UpdateMissionLayout(const std::vector<Object>& list);
  void InitStarGauge();
  void UpdateStarGauge();
  void SetStarTween(engine::GameObject* particle, float shownRatio, float starRatio,
                    engine::ui::SpriteWidget* sprite, bool& flag);

  // ---- clear and failure
  bool CheckClear();
  void CheckClearByName() { CheckClear(); }  // the hook lists' form
  bool CheckClearTouchAndScore();
  void CheckGameOver() { CheckGameOverCommon(); }
  void CheckGameOverCommon();
  bool CheckGameOverTouchAndTime();
  void FlowerAnimation();
  void CheckFlowerBlock();
  void UpdateClearFlower();
  void FlowerMoveEnd();
  void FlowerScaleEnd();
  void CatOrNormalAnime();
  void CatAnimation();
  void SetCatClearLogo();
  void CatClearLogoTweenEnd();
  void UpdateClear();
  void CheckSpecialBlock();
  void SetExplosionAnime();
  bool CheckCatEatEnd() const;
  void PlusScoreAnimation();
  void SetClearLogo();
  void ClearLogoTweenEnd();

  // ==== skill pet, special pets and battle opponent (skill_cat.cpp,
  // special_cat.cpp, battle.cpp)
  void InitSkillCat();
  void CallCat();
  void CheckYes();
  void SetSkillTargetSelect(bool flag);
  // True when the cell cannot be a skill target.
  bool CheckNotSkillTargetBlock(const Block* block) const;
  void SkillStart();
  void UpdateSkillCat();
  // Formats a cool time in seconds as HH:MM:SS (hours modulo 60).
  static std::string SkillRestTime(int seconds);
  void InitSpecialCat();
  void StopFinishWindowClose();
  void InitBattle();
  void CalcEnemyScoreTime();
  void SetEnemyCat(CatManager* cat);
  void CountDownAnimation();
  void CountDownAnimationEnd();
  void UpdateBattle();
  void CheckWinWindow();
  const engine::MethodTable* PetAndBattleMethods() const;
  // ==== end of skill pet, special pets and battle opponent

  // ---- engine steps
  void Awake() override;
  void Update() override;
  // Fast-forward (stage_end_due.cpp): in play only the play time moves on
  // in a quiet frame; at the stage's end a frame is due when one of its
  // steps acts, and the logo's time and the record's count run quiet.
  int FramesUntilDue() const override;
  void QuietFrame() override;
  int FramesUntilEndActs() const;
  int FramesUntilLogoActs() const;
  int FramesUntilSpecialsAct() const;
  int FramesUntilCatEats() const;
  int FramesUntilRecordActs() const;
  const engine::MethodTable* GetMethods() const override;

  // What the board calls on the controller.
  BoardStageController& boardLink() { return boardLink_; }

  // ---- clear result, continue, end of the stage, boosters
  Object adCmDiamond;  // shown when the video paid a diamond

  // ---- clear result
  void OpenClear();
  int SetRecord();
  static void SaveStarData(int stageNumber, int stars);
  static int GetPrevStarTotal(int stageNumber, int clearedCount);
  static bool CheckFirstClear(int clearedCount);
  static void ClearPlusChancePoint();
  int GetCityCoin(int index, int newStars);
  std::vector<std::string> SetColorData();
  std::vector<int> GetComparedList();
  static bool CheckConditionAll(const Mst_Cat& cat, const std::vector<int>& values);
  static bool CheckCondition(int pattern, int value, const std::vector<int>& values);
  // Fills `cat` with the pet the stage can award; leaves it as it is when none.
  static void InitMstCat(std::optional<Mst_Cat>& cat, int stageNumber);
  void InitRecord();
  void UpdateRecord();
  void SetRecordChangeSpeed();
  void BonusScoreAnimation();
  void BonusScoreAnimeFinish();
  void SkillBonusScoreAnimation();
  void SkillBonusScoreAnimeFinish();
  int GetSkillBonusPoint();
  int GetFurnitureBonusPoint();
  // Raises `rate` by the best bonus of the player's items of the category.
  void CheckFurnitureBonus(int itemCategory, float& rate);
  bool CheckEventShopFurnitureBonus(int itemCategory, int itemNo, float& rate);
  void InitEventStage();
  void StartLevelUpAnime();
  void EndLevelUpAnime();
  void CloseLevelUpAnime();
  void OpenResult();
  void SetResultGameOver();
  void SetResultEndButton(bool shown);
  void GetCat();
  void GetTreasure();
  void OpenItemGetWindow(const std::string& sprite, const std::string& name,
                         const std::string& powerText, int number);
  void LastStageCheck();
  void CheckEventNewRecord();
  // The best score of the running event family.
  int EventCurrentScore();
  void set_EventCurrentScore(int value);

  // ---- game over and continue
  void ContinueAnimation();
  void SetTimeUp(const std::string& methodName);
  void HideTimeUp();
  std::string Message1() const;
  void UpdateContinue();
  void Continue();
  void OpenGameOver();
  void Stalemate();
  void GameOverAnimation();
  void OpenGameOverWindow();
  void SendTestFailedAction();
  void BuySccessContinueTicket();
  void BuySuccessLifePoint();
  void ClearForcing();
  void GameOverForcing();

  // ---- end of the stage
  void ShowAd();
  void AllEnd(bool adShown);
  void CheckGetCityItem();
  void CheckItemGet();
  void GetDiamond();
  void AdCmGetCoin();
  void AdCmWindowClose();
  void LikePosting(const std::string& str);
  void PostingStage();
  void Retry();
  void RetryMenu();
  void RetryCity();
  void RetrySameStage();
  void ReturnHome();
  void StageBack();

  // ---- boosters
  bool useHammerFlag() const { return useHammerFlagValue; }
  void set_useHammerFlag(bool on);
  bool useColorHammerFlag() const { return useColorHammerFlagValue; }
  void set_useColorHammerFlag(bool on);
  bool useRainbowFlag() const { return useRainbowFlagValue; }
  void set_useRainbowFlag(bool on);
  void UpdateHammer();
  void UpdateColorHammer();
  void ShowFlyingHammers();
  void UpdateRainbow();
  void UpdateShuffle();
  void OnClickHammerButton();
  void OnClickColorHammerButton();
  void OnClickRainbowButton();
  void OnClickShuffleButton();
  // The strike's chain: flight, growths, blow, way back (tween ends call the next).
  void SetHammerMoveAnime(engine::Vector3 position);
  void SetHammerBigAnime();
  void SetHammerSmallAnime();
  void HammerAnimeFinishMoveAnime();
  void HammerAnimeFinish();
  void SetColorHammerMoveAnime(engine::Vector3 position);
  void SetColorHammerBigAnime();
  void SetColorHammerSmallAnime();
  void colorHammerAnimeFinishMoveAnime();
  void ColorHammerAnimeFinish();
  void CheckYesShuffle();
  void ShuffleAnimeStart();
  void ShuffleAnimeMoveEnd();
  void ShuffleAnimeReturnMoveEnd();
  // True while a strike, the shuffle or a skill runs: the clock stands still.
  bool TimeGaugeStop() const;
  void StopFinishCheckWindow();
  void BuySuccessHammer();
  void OpenDiamondShopWindow();
  void OpenCoinShopWindow();
  void SetBannerActive();

  // Takes one from `stock`, or, without stock, the item's price followed by
  // the bought item (logged), so the stock ends where it was. False, with
  // nothing taken, when the balance does not cover the price.
  bool PayAtUse(int& stock, BuyDiamondButton::ItemType item);
  // The by-name methods of this section, chained to the base's.
  const engine::MethodTable* ResultMethods() const;

 private:
  bool TimedStage() const;
  bool OldKindOfStage() const;
  BuyDiamondButton::ItemType ContinueItem() const;
  void OpenResultWindow();
  void PrepareTestResult(const std::string& backScene);
  void SaveClearProgress(int n, int cleared);
  void FinishClear(int n, int stageTotal, int worldNumber, int finalScore);
  void SetRetryLogo(const std::string& key);
  void AwardCat();
  void PlayBonus(int points, const char* key, const engine::MessageName& finish);
  void StoreUserStageStars();
  void ShowCoinRows();
  void OfferVideo();
  void LeaveTo(const std::string& scene, const std::string& label);
  bool CanAfford(int stock, BuyDiamondButton::ItemType item) const;
  void OpenNotEnough(BuyDiamondButton::ItemType item);
  static BuyDiamondButton::ItemType ItemOf(const engine::Ref<BuyDiamondButton>& button,
                                           BuyDiamondButton::ItemType fallback);
  void SendItemUseLog(BuyDiamondWindow::Category category, int stockAfter);
  bool BoosterModeRefused(bool on) const;
  void GlowCells(bool on, bool byColour);
  void SetHammerMode(bool& mode, bool on, bool animating, const engine::Ref<BreathMove>& wobble,
                     const engine::Ref<MessageWindow>& checkWindow);
  Block* PickBlock() const;
  // The objects of one of the two hammers.
  struct HammerParts {
    bool colour;
    bool* anime;
    Ref<BreathMove>* wobble;
    Ref<engine::BoxCollider2D>* collider;
    Ref<MessageWindow>* checkWindow;
    Sprite* sprite;
    engine::Vector3 defaultScale, defaultPos;
    BuyDiamondButton::ItemType item;
    int* stock;
    const char* grow;
    const char* blow;
    const char* done;
  };
  HammerParts HammerOf(bool colour);
  void StartStrike(const HammerParts& h, Block* cell);
  void MoveHammer(const HammerParts& h, engine::Vector3 position);
  void GrowHammer(const HammerParts& h);
  void ShrinkHammer(const HammerParts& h);
  void SendHammerHome(const HammerParts& h);

  // ---- the controller's own links
  class BoardLink : public BoardStageController {
   public:
    explicit BoardLink(StageModeManager& owner) : owner_(owner) {}
    BoardLink(const BoardLink&) = delete;  // bound to its owner
    bool resultFlag() const override { return owner_.resultFlag; }
    int restTouchPlus() const override { return owner_.restTouchPlus; }
    void set_restTouchPlus(int value) override { owner_.restTouchPlus = value; }
    bool restTouchInit() const override { return owner_.restTouchInit; }
    int restTouchTotal() const override { return owner_.restTouchTotal; }
    int restTouchValue() const override { return owner_.restTouchValue; }
    void set_restTouch(int value) override { owner_.restTouch(value); }
    void set_ColorFlower(bool on) override { owner_.ColorFlower = on; }
    engine::ui::SpriteWidget* flowerSprite() const override { return owner_.flowerSprite.get(); }

   private:
    StageModeManager& owner_;
  };
  BoardLink boardLink_{*this};
  void OnStart() override;
};
