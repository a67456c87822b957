#pragma once
// The house (CageManager) and the pet on screen (CatManager), declared here
// for the row queries and counters the record and the stage screens use;
// their behaviour is in pets/.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "state/user_tables.h"

namespace engine::ui {
class SpriteWidget;
class Label;
}  // namespace engine::ui

namespace engine {
class Animator;
}  // namespace engine
class ExtensionManager;
class CatManager;
class CatSelectWindow;
class CatStatusWindow;
class BedManager;
class FurnitureManager;
class DecorationManager;
class EmptyCollision;
class StationaryMove;
class MessageWindow;
class CreateFurniture;
class CityTutorial;
class HelpManager;

// The house of the scene "Cage": brings its pets up from the house rows (or
// a visited friend's), moves pets in and out within the capacity, sends a
// free pet to a double tap and answers the touch rules' questions.
//
//   CageManager* house = CageManager::Instance();
//   if (house && house->ChangeCatAtlas(kind, identity, 1, nullptr)) ...
//
// Declared here for the row queries the stage screens use; the behaviour is
// in pets/.
class CageManager : public engine::Behaviour {
 public:
  static constexpr const char* CatTutorialFlagKey = "CatTutorialFlagKey";
  static constexpr float StrokeNumDispTime = 2.5f, StrokeNumClearlyDispTime = 2.0f,
                         StrokeNumStartClearlyDispTime = 0.5f;
  static constexpr float WallYUnderCap = -100;
  // Draws of GetRandomPosition before it gives up on the released floors.
  static constexpr int RandomPositionDraws = 1000;

  // The live owner's pet rows whose use_flag is the house number; empty
  // without an owner.
  static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
  // The same rows in uniformly random order.
  static std::vector<Tbl_User_Item> GetCageCatsShuffle(int cageNo);
  // Pets shown in the house; rebuilt by CreateCat. 0 at reset.
  static int& catNum();
  // True until the one-time out-of-lives notice was shown.
  static bool& TiredFirst();
  // The preference "CatTutorialFlagKey" is 1; only true is ever stored.
  static bool CatTutorialFlag();
  static void CatTutorialFlag(bool value);
  // The house of the loaded scene, or none.
  static CageManager* Instance();

  // ---- scene data
  engine::Ref<CatManager> catBase;
  engine::Ref<CatSelectWindow> catSelectWindow;
  engine::Ref<CatStatusWindow> catStatusWindow;
  engine::Ref<BedManager> bed;
  engine::Ref<FurnitureManager> pool, hurdle, toy, slide;
  engine::Ref<DecorationManager> decorationManager;
  engine::Ref<EmptyCollision> emptyCollision;
  std::vector<engine::Ref<StationaryMove>> moveItemList;
  engine::Ref<MessageWindow> catOverWindow, menuWindow, userTiredWindow, userTiredMaxWindow;
  engine::Ref<engine::ui::Label> buyLifeLabel, strokeNumLabel;
  engine::Ref<engine::ui::SpriteWidget> strokeNumSprite;
  engine::Ref<engine::GameObject> rouletteButton;
  engine::Ref<CreateFurniture> createFurniture;
  engine::Ref<engine::Animator> hurdleAnimator;  // the hurdle's own animation
  engine::Ref<ExtensionManager> extensionManager;
  engine::Ref<CityTutorial> cityTutorial;
  engine::Ref<HelpManager> catHelpManager;
  engine::Ref<engine::Behaviour> bannerAdBalance;
  // Shows the unlock notice (category, item id, count); none: no notice.
  std::function<void(int, int, int)> unlockAchieve;
  // Whether the banner-balance object moved the layout (its success flag).
  std::function<bool()> bannerAdBalanceSuccess;
  // The pet list's buy and select buttons, hidden without a button.
  engine::Ref<engine::GameObject> catBuyButton, catSelectButton;
  engine::Ref<engine::ui::Label> catSelectButtonLabel;
  int cageNo = 0;

  // ---- state
  bool _initialize = false;
  std::vector<engine::Ref<CatManager>> catList;
  engine::Ref<CatManager> visitorCat;
  std::vector<engine::Ref<MessageWindow>> messageWindowList;
  engine::Vector3 pos{};
  float strokeNumDispTimer = 0, strokeNumStartClearDsipTimer = 0;
  bool initBannerAdBalance = false;

  void CreateCat();
  std::vector<CatManager*> GetCatManagerList() const;
  CatManager* GetCatManager(int kind, int identity) const;
  // A local point on a released floor. After RandomPositionDraws misses:
  // the first released floor's centre, else catBase's place (logged).
  engine::Vector3 GetRandomPosition();
  bool CheckCatCapacity(int slot) const;
  // Moves the pet out of the house (when shown) or into it; true when the
  // house changed. False: it cooks, the house is full or no slot is free.
  // `setFrameSprite`: the animals list button's frame switch, or none.
  bool ChangeCatAtlas(int kind, int identity, float scale,
                      const std::function<void(bool)>& setFrameSprite = {});
  void CreateVisitorCat(int kind, const std::string& ownerName);
  void DeleteVisitorCat();
  void DoubleTouch(float x, float y, float z);
  bool CheckWindowOpen() const;
  bool CheckEmptyCollisionCatch() const;
  bool CheckCatsCatch() const;
  bool CheckItemCatch() const;
  void InitStationaryNotCat();
  bool CheckBedSleepCat() const;
  bool CheckHurdleCat() const;
  bool CheckSwingCat() const;
  void OpenCatStatusWindow(int kind, int identity, float scale);
  void OpenCatOverWindow(const std::string& text);
  void SetCatOverWindow(bool buttonShown);
  void DispCatOpenDescription(const std::string& text, bool buyButton);
  void BabyCatMaxOpenDescription(const std::string& text);
  void OpenCatMaxUp();
  void OpenCatSelectWindow();
  void OpenMenuWindow();
  void OpenUserTiredWindow();
  void OpenUserTiredMaxWindow();
  std::vector<std::string> tutorialMessageList() const;
  void InitItem();
  void CatchBed(engine::Vector3 offset);
  void CatchWheel(engine::Vector3 offset);
  void CatchSwing(engine::Vector3 offset);
  void CatchToy(engine::Vector3 toyPoint);
  void ThrowToy(engine::Vector3 toyPoint);
  void StopToy(engine::Vector3) {}
  void PlayStrokeNum() { strokeNumDispTimer = StrokeNumDispTime; }
  void UpdateStrokeNumLabel();
  void InitBannerAdBalance();
  // Development builds only.
  void DebugAchieveButton();
  void DebugCatButton() {}

  void OnEnable() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void CollectWindows();
  void ShowCat(CatManager* pet, bool show);
};

namespace engine {
class SpriteRenderer;
class TextRenderer;
class BoxCollider;
class Camera;
class Animator;
class ParticleSystem;
namespace ui {
class PositionTweener;
}  // namespace ui
}  // namespace engine
class BuyDiamondButton;

// One pet on screen: the house and town pets (world sprites), the icons of
// the pet windows and the figures of the stage screens (UI sprites). A table
// of 40 motions drives it: each row says how fast the frames change, how long
// the motion lasts, whether its frames loop and which motion follows.
//
//   pet->SetCat(row, true);                    // kind item_id, identity state03
//   pet->ChangeMotion(CatManager::MotionType::Sleep);
//   pet->SetTouchVelocity(world, false);       // walks, or runs beyond 300
//
// Declared here for the record's counters; the behaviour is in pets/.
class CatManager : public engine::Behaviour {
 public:
  enum class MotionType : int {
    Stroke = 0,
    Eat = 1,
    WakeUp = 2,
    StrokeStomach = 3,
    DrinkWater = 4,
    Stroll = 5,
    Angry = 6,
    TouchWalk = 7,
    TouchRun = 8,
    SeeToy = 9,
    ChaseToy = 10,
    Hurdle = 11,
    FatAngry = 12,
    FatNone = 13,
    FatWalk = 14,
    Wheel = 15,
    GiveUp = 16,
    House = 17,
    Slide = 18,
    Swing = 19,
    Medicine = 20,
    Care1 = 21,
    Care2 = 22,
    Care3 = 23,
    Care4_Stop = 24,
    Care4_Up = 25,
    Care4_Down = 26,
    Care5 = 27,
    Care6_1 = 28,
    Care6_2 = 29,
    FinishCare = 30,
    OrderSleep = 31,
    BabyEat = 32,
    Catch = 33,
    None = 34,
    Look = 35,
    Walk = 36,
    Run = 37,
    Sleep = 38,
    Scratch = 39,
    Max = 40,
    RandomType = 41,
  };
  // The per-frame update a motion runs while it lasts. `None`: no update (the
  // motion timer stands still); `Nothing`: the timer runs, never compared.
  enum class MoveAction {
    None,
    Nothing,
    Timer,
    HeartTimer,
    EatBeat,
    DrinkBeat,
    Walk,
    RandomWalk,
    RandomRun,
    Glances,
    BedWatch,
    TowerCycle,
    BathCycle,
  };
  struct Motion {
    std::string motionName;
    float changeTime = 1;
    float motionTime = 1;
    bool motionTimeRandom = false;
    bool loop = false;
    MotionType nextMotionType = MotionType::None;
    std::vector<std::string> spriteNameList;
    MoveAction moveAction = MoveAction::None;
  };
  class SpriteLoader;  // pets/cat_sprite_loader.h

  // ---- constants
  static constexpr int AssetBundleVersion = 2;
  static constexpr float BabyScale = 0.7f;
  static constexpr const char* ImageName = "chara_";
  static constexpr float RandomMotionTimeRatio = 0.5f;
  static constexpr float MaxSpeedX = 25, MaxSpeedY = 25;
  static constexpr float MinSpeedX = 25, MinSpeedY = 25;
  static constexpr float DistanceRun = 300;
  static constexpr float MaxRunVelocity = 450;
  static constexpr int LookNum = 4;
  static constexpr float WallX = 1420, WallT = 720, WallB = -720;
  static constexpr float CatchLimit = 0.5f;
  static constexpr float HeartAlphaInit = 1.2f, HeartAlphaMinus = 0.5f, HeartTime = 0.8f;
  static constexpr float HeartMoveY = 20, CatOffset = 30;
  static constexpr int EatPercentage = 100;
  static constexpr int ToyPercentage = 50;
  static constexpr float ToyDisplacePosX = 30, ToyDisplacePosY = 50;
  static constexpr float bedOutDisplacePosX = 100, bedOutDisplacePosY = -30;
  static constexpr float MedicineRotZ = 8;
  static constexpr int EatCityLoveAddMin = 2, EatCityLoveAddMax = 8;
  static constexpr int CityLoveMax = 100;
  static constexpr float BeatTime = 0.6f;  // Eat and DrinkWater sound beat
  // The 40 rows every pet starts from, index = MotionType.
  static const std::vector<Motion>& MotionTable();

  // ---- fields (scene references are set by the scene builder)
  engine::Ref<engine::Behaviour> cageManager;
  engine::Ref<engine::SpriteRenderer> catSprite;      // world body
  engine::Ref<engine::ui::SpriteWidget> catSpriteUI;  // UI body of stage and map figures
  engine::Ref<engine::SpriteRenderer> heartSprite, fukidasiSprite, feelingSprite;
  engine::Ref<engine::BoxCollider> boxCollider, expBoxCollider;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> catScale;
  bool iconFlag = false;
  bool moveIconFlag = false;
  bool posStopFlag = false;
  bool animationFlag = false;
  engine::Ref<engine::GameObject> animationScaleObject, animationNormalObject;
  bool loveMax = false;
  bool isBabyroom = false;
  std::vector<Motion> catMotion;
  MotionType motionType = MotionType::None;
  int spriteIndex = 0;
  float motionTime = 0;
  float motionTimer = 0;
  float motionDeltaTimer = 0;
  float prevMotionTimer = 0;
  float changeTimer = 0;
  engine::Vector3 velocity{};
  int catNo = 3;
  int identityNo = 3;
  bool catchFlag = false;
  bool bedSleepFlag = false;
  bool toyFlag = false;
  bool toySeeFlag = false;
  bool hurdleFlag = false;
  bool drinkWaterFlag = false;
  bool fatFlag = false;
  bool swingFlag = false;
  bool wheelFlag = false;
  float catPosZ = 0;
  float catScaleX = 0;
  float catDefaultScaleX = 0;
  engine::Ref<ExtensionManager> extensionManager;
  bool careFlag = false;
  bool cookingFlag = false;
  engine::Ref<engine::GameObject> careFurniture;
  bool visitMode = false;
  engine::Vector3 beforePos{};
  bool tileCheckFlag = true;
  bool animeFlag = true;
  engine::Vector3 towerUpPos{20, 100, -10}, towerDownPos{-25, 30, -10};
  int towerAnimIdx = 0;
  float towerStopTime[2] = {2, 5};
  float towerMoveTime = 0.5f;
  int bathAnimIdx = 0;
  float bathTime[2] = {3, 6};
  float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
  float catScaleHalf = 0;
  bool nonWall = false;
  float count = 0;
  bool touchDownFlag = false;
  static constexpr engine::Color alphaHalf{1, 1, 1, 0.5f};
  bool heartFlag = false;
  float heartTimer = 0;
  int cityLove = 0;
  bool visitStrokeFlag = false;
  bool visitorFlag = false;
  engine::Ref<engine::GameObject> visitorNameObject;
  engine::Ref<engine::ui::Label> visitorNameLabel;
  engine::Ref<engine::GameObject> sendExpStarObject, expStarObject;
  // The house's bed and water bowl, where the house has them.
  engine::Ref<engine::GameObject> bedObject;
  std::function<bool()> waterBowlCarried;
  // Town food touching the pet, in the order it came.
  std::vector<engine::Ref<FurnitureManager>> cityFoodList;
  // ---- touches, strokes and toys
  engine::Ref<engine::SpriteRenderer> cityStrokeOkSprite;  // the stroke-reward mark
  std::vector<engine::Ref<engine::SpriteRenderer>> expStarSpriteList;
  engine::Ref<engine::TextRenderer> expStarNum;
  engine::Vector3 defaultExpStarPos{};
  float expTweenTimer = 0;
  engine::Ref<engine::SpriteRenderer> exclamationSprite;
  engine::Ref<engine::Animator> hurdleAnimator;
  float heartStartY = 0;
  // ---- needs, medicine, meals, love and care (pets/cat_needs*.cpp)
  static constexpr engine::Vector3 StartMedicinePos{100, 100, 0}, EndMedicinePos{70, 70, 0};
  // The need shown (SaveData::FeelingType as int).
  int feelingType = 0;
  engine::Ref<BuyDiamondButton> medicineButton;
  engine::Ref<engine::SpriteRenderer> medicineSprite;
  engine::Ref<engine::ui::PositionTweener> medicineTween;
  engine::Ref<engine::ParticleSystem> medicineParticle;
  // The effect layer's camera (flying icons).
  engine::Ref<engine::Camera> targetCamera;
  // The water-bowl hints left in this run of the app; 2 at start.
  static int& CheckHaveItemCount();
  void InitFeeling();
  void UpdateFeeling();
  int GetFeelingType() const;
  // Sick: opens the medicine offer (true swallows the stroke).
  bool CheckDisease();
  void UseMedicine();
  void SetMedicineAnime();
  void EndMedicineAnime();
  // The shop hint for a missing building; `shopCategory` a
  // BuyDiamondWindow::Category.
  bool CheckHaveItem(int need, FurnitureManager* building, int shopCategory);
  // Every stroke in the house asks with the water bowl.
  bool CheckWaterHint();
  void CheckFeelingExp(int need);
  void AddCityFoodList(FurnitureManager* food);
  void RemoveCityFoodList(FurnitureManager* food);
  FurnitureManager* CheckCityFood() const;
  bool CheckEat();
  void EatCityFood(FurnitureManager* food);
  void CheckLove();
  void SetCityLove(int love);
  bool CheckCityLoveMax() const { return CheckCityLoveMax(cityLove); }
  // The object's place on screen, in targetCamera's world.
  engine::Vector3 GetWorldPosFromTargetCamera(engine::GameObject* object) const;
  void StartCare(FurnitureManager* building);
  void FinishCare(FurnitureManager* building, bool force);
  // The push a building gave the body relay; nothing while in care.
  void CollisionBuilding(engine::Vector3 offset);

  CatManager();
  CatManager(const CatManager&) = default;
  ~CatManager() override;
  void OnCloned(const engine::CloneMap& map) override;

  Motion& motion(MotionType t) { return catMotion[size_t(t)]; }
  // ---- motions
  void ChangeMotion(MotionType type);
  // Restarts the current motion; the frame index stays.
  void ChangeMotion();
  void ChangeMotionRandom();
  void ChangeMotionNext();
  void Init(bool differentMotion);
  void SetMoveAction();
  // Hook after every motion change; nothing here.
  virtual void ChangeAnimator() {}
  // Walks (300 or nearer) or runs to the world point, at most 450 per second.
  void SetTouchVelocity(engine::Vector3 world, bool checkLoveMax);
  void SetTouchVelocity(float x, float y, float z, bool checkLoveMax) {
    SetTouchVelocity({x, y, z}, checkLoveMax);
  }
  void SetRandomVelocity(float multiple);
  // Faces by a horizontal velocity: the sprites face left, so > 0 mirrors.
  void SetDirection(float velX);
  void SetReverce(bool reverse);
  void SetReverce();
  bool GetReverce() const;
  // ---- place and size
  // Clamps to the walls less catScaleHalf, unless nonWall. A figure whose
  // caller set its own area (InitWall) is held in that area instead.
  void CheckCollisionWall();
  void InitWall(float x, float y, float topGap, float underGap);
  void CatTileCheck();
  void SetDefaultPosZ();
  void SetDefaultScale();
  float Scale() const { return scale_; }
  void Scale(float s);
  engine::GameObject* CatScale();
  float GetScaleGap();
  // ---- binding
  void SetCat(const Tbl_User_Item& row, bool change);
  void ChangeAtlas(int kind, int identity);
  // A random pet of house 0 at scale 1, or kind 1 identity 0 without one;
  // true when one existed.
  bool ChangeCatCage();
  // That row's pet; false without a row.
  bool ChangeCatCage(const std::optional<Tbl_User_Item>& row);
  void SetVisitorInfo(const std::string& name);
  void DeleteVisitor();
  void ChangeInfo(int, int, int, int) {}
  // ---- sprites
  // "chara_" + kind + the current frame's suffix.
  std::string SpriteName() const;
  void ChangeSprite();

  // ---- touches (pets/cat_touch.cpp)
  void TouchEventDown();
  void TouchEventStationary();
  void TouchEventMove();
  void TouchEventUp();
  bool CheckStroke() const;
  bool CheckCatSelectWindowOpen() const;
  // Some active pet of the house (the visiting pet too) is held.
  bool CheckCatchAll() const;
  void SetStationary();
  void CancelStationary();
  void InitStationary();
  void SetStroke();
  void CheckCityStroke();
  void CheckVisitStroke();
  void SetVisitStroke();
  void InitCityStroke();
  void UpdateCityStroke();
  void CityStrokeOkActiveFalse();
  // The unlock notice of a found achievement row (its item category, id, count).
  void CheckAchieve(int itemCategory, int itemId, int itemNum);
  void HeartTweenStart();
  void HeartTweenEnd();
  void UpdateHeart();
  bool CheckDoubleTouchCome() const;
  void SetToy(engine::Vector3 toy);
  void SetTouchVelocityToy(engine::Vector3 toy);
  CatManager* CheckSeeToyCat() const;
  bool CheckToyCat() const;
  static bool CheckCollisionRect(engine::Vector3 pos1, engine::Vector3 size1, engine::Vector3 pos2,
                                 engine::Vector3 size2);
  void SetItemPos(engine::Vector3 offset);
  void SetExclamationLabel(bool show);
  // Starts playing with the house's dangling toy on contact (half the time).
  bool CheckDangleToy();
  // The hurdle jump, played by the pet's animator with the house hurdle's
  // controller.
  void PlayHurdleAnimation();
  void UpdateHurdle();
  void InitHurdle();
  // The tower and bath cycles of a care building.
  void UpdateCareCycle(float dt);
  // Love from strokes and meals against the kind's needs: full when both
  // needs are met; half each, a need of 0 counting as met.
  static bool CheckLoveMax(const Tbl_User_Item& row);
  static float CheckLoveFillAmount(const Tbl_User_Item& row);
  const engine::MethodTable* GetMethods() const override;

  void Initialize();
  void InitOnEnable();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void UpdateMoveAction(float dt);
  void UpdateWalkRun(float dt);
  void CheckMotionEnd();
  void UpdateMotion(float dt);
  void LeaveBed(bool move);
  void UpdateCatch();
  class CageManager* House() const;
  void ApplyFacing(float sign);
  // The loader is per object: a clone starts without one.
  struct LoaderSlot {
    std::unique_ptr<SpriteLoader> p;
    LoaderSlot();
    LoaderSlot(const LoaderSlot&);
    LoaderSlot& operator=(const LoaderSlot&);
    ~LoaderSlot();
  };
  LoaderSlot _spriteLoader;
  bool _initialize = false;
  bool heartStarted_ = false;
  float scale_ = 1;
  bool wallSet_ = false;

 public:
  // True when house `cageNo` holds the pet of this kind and identity.
  static bool CheckCageCat(int cageNo, int catNo, int identityNo);
  // Pet kinds: the rows of the pet master list (kinds 1 to CatMax); 0
  // without a player record.
  static int CatMax();
  // The kind's icon sprite in the UI atlases: "chara_" + kind + "_1".
  static std::string GetImageNameNGUI(int kind);
  // A figure drawn in the UI shows the kind's picture on catSpriteUI, not
  // the world's frames; nothing without catSpriteUI.
  void ShowUiPicture(int kind);
  // Love points at which a pet's love is full.
  static constexpr int LoveMax = CityLoveMax;
  static bool CheckCityLoveMax(int love) { return love >= LoveMax; }
  // Totals over the owned pets, recomputed by the owner's pet reload; back
  // to 0 at the engine reset.
  static int& StrokeNum();
  static int& EatNum();
  static int& LoveMaxNum();
};
