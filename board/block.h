#pragma once
// One cell of the puzzle board. Cells are made once per stage by copying the
// board's template cell and never move in the grid: swaps and falls copy the
// content between cells, and the cell then animates its picture from where
// the content came from to its resting place.
//
//   cell->SetType(int(BlockManager::Type::Bomb));   // kind, pictures, lives
//   cell->SwapStart(partner, true);                  // animate a swap
//   cell->ReleaseTweenStart();                       // hit or release it
//
// What a kind may do is read from its rule record, Block::Attribute, in the
// board's blockAttributeList.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_widget.h"
#include "shell/call_method.h"

class BlockManager;
class BossGauge;
class Clover;

class Block : public engine::Behaviour {
 public:
  enum class Status { Wait = 0, Swap = 1, Fall = 2 };

  using Material = std::shared_ptr<engine::ParticleMaterial>;

  // The rule record of one kind.
  struct Attribute {
    std::vector<std::string> spriteNames{};
    engine::Vector3 spriteScale{1, 1, 1};
    engine::Vector3 onSpriteScale{1, 1, 1};
    Material explosionMaterial{};
    bool clearBlockFlag = false;
    bool emptyFlag = false;
    bool sideReleaseFlag = false;
    bool sideSpecialReleaseFlag = false;
    bool swapPossible = true;
    bool swapSuccess = true;
    bool releasePossible = true;
    bool lineXReleaseFlag = false;
    bool lineYReleaseFlag = false;
    bool sameColorReleaseFlag = false;
    bool nineReleaseFlag = false;
    bool plusReleaseFlag = false;
    bool sameCheckFlag = true;
    int specialCreateSameX = 100;
    int specialCreateSameY = 100;
    bool specialCreateCross = false;
    int autoCreateProbability = 0;
    std::vector<int> releaseChangeType{};
    bool fallFlag = true;
    std::string onSpriteName{};  // empty: no overlay
    bool throughFlag = false;
    bool autoRelease = false;
    bool autoMoveFlag = false;
    bool autoLongSwapFlag = false;
    bool autoColorChangeFlag = false;
    bool backgroundUse = true;
    bool explosionParticlePlay = true;
    float slowScale = 1;
    float slowTime = 0;
    bool swapReleaseFlag = false;
    bool swapPossibleAllFlag = false;
    int lifePoint = 1;
    bool enemyFlag = false;
    bool bossFlag = false;
    bool eatFlag = false;
    bool inedibleFlag = false;
    bool inBlackHoleFlag = false;
    bool inRebornLockFlag = false;
    bool randomReleaseFlag = false;
    bool restTouchTimeBombFlag = false;
    bool restTouchEnemyFlag = false;
    int timeBombCount = -1;
    int onlyColor = -1;
    std::vector<int> swapPossibleTypeList{};
    std::vector<int> swapReleaseTypeCrossReleaseList{};
    std::vector<int> swapReleaseTypeNineCrossReleaseList{};
    std::vector<int> swapReleaseTypeNineBombList{};
    std::vector<int> swapReleaseTypeSameColorList{};
    std::vector<int> swapReleaseTypeSameColorLineReleaseList{};
    std::vector<int> swapReleaseTypeDoubleSameColorReleaseList{};
    std::vector<int> swapReleaseTypeAllReleaseList{};
    std::vector<int> specialBlockToHinderList{};
    std::vector<Material> particleMaterialList{};
    std::vector<Material> bonusParticleMaterialList{};
    std::vector<Material> bigParticleMaterialList{};
    std::vector<CallMethod> releaseTweenStartMethodList{};
    std::vector<CallMethod> releaseFinishMethodList{};
    std::function<void(Block*)> releaseTweenStartMethodListBlock{};
    std::function<void(Block*)> releaseTweenFinishMethodListBlock{};
    BossGauge* bossGauge = nullptr;
  };

  static constexpr float waitRotateZ = 15;
  static constexpr float waitScale1 = 0.055f;
  static constexpr float waitScale2 = 0.277f;
  static constexpr float waitScale3 = 0.018f;
  static constexpr int RandomReleaseNum = 7;
  static constexpr float LoopAnimeTime = 0.1f;
  // A refused try travels out and back along half a sine over this time.
  static constexpr float kRefusedSwapTime = 0.35f;
  // A cell put into Fall hangs this long before it moves.
  static constexpr float kFallHangTime = 0.1f;

  // ---- links and place (set by the board)
  BlockManager* blockManager = nullptr;
  int indexX = 0;
  int indexY = 0;

  // ---- motion
  // Fast-forward: frames until this cell's own step next changes the board
  // (a landing, a refused swap's return), kNever while it rests.
  int FramesUntilDue() const;
  bool swapSuccess = false;
  float swapTimer = 0;
  Block* swapBlock = nullptr;
  float posMoveY = 0;
  engine::tween::TweenArgs tweenSwapTable;
  engine::tween::TweenArgs tweenSwapLineTable;
  int waitAnimationType = -1;
  float waitAnimationTimer = 0;
  float fallWaitTimer = 0;
  std::vector<engine::Vector3> nadareMoveList;
  bool releaseFlag = false;
  bool xReleaseFlag = false;
  int specialCreateSameXType = -1;
  bool bombReleaseFlag = false;
  bool nineBombFlag = false;

  // ---- content
  int type = 0;
  engine::ui::SpriteWidget* sprite = nullptr;
  int blockColor = 0;
  int changeType = 0;
  engine::GameObject* background = nullptr;
  engine::ui::SpriteWidget* hideSprite = nullptr;
  engine::GameObject* life = nullptr;
  engine::GameObject* lifeValue = nullptr;
  int lifePoint = 0;
  int timeBombCount = 0;
  bool catchForgive = true;
  engine::ParticleSystem* particle = nullptr;
  engine::ParticleSystem* bonusParticle = nullptr;
  engine::ParticleSystem* bigParticle = nullptr;
  engine::ui::SpriteWidget* plateSprite = nullptr;
  engine::ParticleSystem* plateExplosion = nullptr;
  bool loopPlateFlag = false;
  float loopAnimeTimer = 0;
  int loopAnimeIndex = 0;
  bool loopInit = false;
  engine::ui::SpriteWidget* lock2Sprite = nullptr;
  engine::ui::SpriteWidget* lineSprite = nullptr;
  engine::ui::SpriteWidget* lineXSprite = nullptr;
  engine::ui::SpriteWidget* lineYSprite = nullptr;
  bool lineXFlag = false;
  bool lineYFlag = false;
  bool lineDispFlag = false;
  engine::GameObject* blackHoleObject = nullptr;
  engine::GameObject* moveObject = nullptr;
  bool blackHoleAnimeFlag = false;
  engine::Vector3 defaultScaleMoveObject{1, 1, 1};
  int blackHoleChangeType = 0;
  engine::ui::SpriteWidget* rebornLockSprite = nullptr;
  bool rebornLockFlag = false;
  bool fallFlagCustom = true;
  bool swapPossibleCustom = true;
  bool releasePossibleStop = false;
  bool sideReleaseFlagStop = false;
  bool sameCheckFlagStop = false;
  bool specialTypeChange = false;
  bool lockDoorFlag = false;
  int colorFlower = 0;
  Clover* clover = nullptr;

  Block() = default;
  Block(const Block&) = default;

  // ---- properties
  Status status() const { return statusValue_; }
  void set_status(Status s);
  engine::Vector3 blockPos() const { return blockPosValue_; }
  void set_blockPos(engine::Vector3 v);
  void set_blockPosX(float x) { set_blockPos({x, blockPosValue_.y, blockPosValue_.z}); }
  void set_blockPosY(float y) { set_blockPos({blockPosValue_.x, y, blockPosValue_.z}); }
  void set_blockPosZ(float z) { set_blockPos({blockPosValue_.x, blockPosValue_.y, z}); }
  int changeTypeTemp() const { return changeTypeTemp_; }
  void set_changeTypeTemp(int t) { changeTypeTemp_ = t; }
  bool particleFlag() const { return particleFlagValue_; }
  void set_particleFlag(bool on) { particleFlagValue_ = on; }
  int plateLife() const { return plateLife_; }
  bool lock2Flag() const { return lock2FlagValue_; }
  void set_lock2Flag(bool on);
  int lock2AngleType() const { return lock2AngleTypeValue_; }
  void set_lock2AngleType(int angle);
  bool lock2IsXFlag() const { return lock2AngleTypeValue_ % 2 == 0; }
  void set_lock2IsXFlag(bool on);
  int RebornCount() const { return rebornCount_; }
  void set_RebornCount(int value);
  bool lineFlag() const { return lineFlagValue_; }
  void set_lineFlag(bool on);

  // The rule record of the cell's kind.
  const Attribute& attribute() const;

  // ---- motion
  void SwapStart(Block* partner, bool success);
  void SwapStart(Block* partner, bool success, engine::tween::EaseType easeType, bool lineFlag,
                 bool lastFlag, engine::Vector3 lastPos, bool nadare,
                 const std::vector<engine::Vector3>& path);
  void SwapFinish();

  // ---- release and kind changes
  void ReleaseTweenStart() { ReleaseTweenStart(true, false); }
  void ReleaseTweenStart(bool specialReleaseFlag, bool forcing);
  void TypeChangeTweenStart(int newType) { TypeChangeTweenStart(newType, true); }
  void TypeChangeTweenStart(int newType, bool specialReleaseFlag);
  void SetType(int newType) { SetType(newType, true, true); }
  void SetType(int newType, bool spriteChangeFlag, bool initLifeFlag);
  void SetSameCorlorType();
  void ChangeBlockColor(int color);
  void TypeRandom();
  void ClearBlockTweenStart();
  void UpdateParticle();
  Block* GetBlock(int x, int y) const;
  static bool CheckStone(const Block* block);
  void SetLineSprite();

  // ---- lives, plates, locks
  void SetLife(int point);
  void AddLife(int point) { SetLife(lifePoint + point); }
  void SetPlateLife(int point);
  void AddPlateLife(int point);
  void UpdatePlateSprite();
  bool Lock2SwapSuccessCheck(const Block* other) const;
  static bool Lock2SwapSuccessCheck(const Block* a, const Block* b);
  void CheckKeyBottom();

  // ---- filled by the coming steps (swap combinations, door exchange, specials)
  void SpecialRelease();
  void NineBomb(Block* block);
  void SwapCombination();
  void LockDoorExchange();

  // ---- clovers, doors and the black-hole swallow
  static constexpr float blackHoleScaleTime = 0.5f;
  static constexpr float blackHoleRotValue = 180;
  static constexpr engine::tween::EaseType sclEaseType = engine::tween::EaseType::EaseOutQuad;
  static constexpr engine::tween::EaseType sclEndEaseType = engine::tween::EaseType::EaseOutBack;
  static constexpr engine::tween::EaseType rotEaseType = engine::tween::EaseType::Linear;
  bool CloverColorCheck(int color, bool allBreak, bool allColor);
  bool CloverColorBreak();
  // A hit on `block` by a block of SwapBlock's colour (0 without one).
  static bool CheckCloverAndBreak(Block* block, const Block* SwapBlock, bool allBreak,
                                  bool allColor);
  void SetLockDoorSprite(const std::string& spriteName);
  void StartBlackHoleTween(engine::GameObject* holeObject, int changeType);
  void BlackHoleTweenFirst();
  void MoveObjectTweenScaleEnd();
  void ChangeOtherColorType();
  void MoveObjectTweenRotateEnd();
  void BlackHoleTweenRotateEnd();
  void EndBlackHoleTween();

  // ---- engine steps
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateWait(float dt);
  void UpdateSwap(float smooth);
  void UpdateFall(float dt, float smooth);
  // One frame of a fall on the given values; true once it lands.
  static bool FallStep(float& wait, float& speed, float& height, float dt, float smooth);
  void UpdateLoopPlate(float dt);
  void ResetPicture();

  Status statusValue_ = Status::Wait;
  engine::Vector3 blockPosValue_{0, 0, 0};
  int changeTypeTemp_ = 0;
  bool particleFlagValue_ = true;
  int plateLife_ = 0;
  bool lock2FlagValue_ = false;
  int lock2AngleTypeValue_ = 0;
  int rebornCount_ = 0;
  bool lineFlagValue_ = false;
};
