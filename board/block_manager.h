#pragma once
// The puzzle board: the grid of cells, the per-kind rule table, the goal
// counters the stage reads, and the frame cycle of swap, judge, release,
// combo, hint, slow motion and black holes.
//
//   board->Init();            // the stage controller builds the stage's board
//   board->stopFlag = true;   // windows pause every step
//
// The board reports its events through lists of CallMethod records that the
// scene fills; cells and tweens call back into the board by method name.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/board_links.h"
#include "board/move_search.h"
#include "engine/core/component.h"
#include "engine/core/due.h"
#include "engine/render/camera.h"
#include "shell/call_method.h"
#include "state/save_data.h"

class BossGauge;
class BlackHole;
class LockDoor;
class BreathMoveColor;
class ReleaseEffect;
class TypeChangeEffect;
class LineReleaseEffect;
class NineReleaseEffect;
class RainbowBlockEffect;
class DamageEffect;
class TimeBombBlockEffect;
class MessageWindow;

class BlockManager : public engine::Behaviour, public engine::DueSource {
 public:
  enum class Type {
    Normal = 0,
    Slow = 1,
    SameColorRelease = 2,
    AutoReleaseSameColorRelease = 3,
    Bomb = 4,
    AutoReleaseBomb = 5,
    LineXRelease = 6,
    LineYRelease = 7,
    AutoReleaseLineXRelease = 8,
    AutoReleaseLineYRelease = 9,
    CrossRelease = 10,
    AutoReleaseCrossRelease = 11,
    AddTime = 12,
    Clear = 13,
    Hinder = 14,
    Hinder2 = 15,
    Empty = 16,
    Lock = 17,
    Hide = 18,
    Wall = 19,
    SameColorReleaseBox = 20,
    Enemy1 = 21,
    RandomBox = 22,
    SpecialBlockToHinder = 23,
    AutoColorChangeBlock = 24,
    Enemy2 = 25,
    Enemy1_Boss = 26,
    Enemy2_Boss = 27,
    ColorEnemy = 28,
    ColorEnemy2 = 29,
    ColorEnemyBoss1 = 30,
    ColorEnemyBoss2 = 31,
    ColorEnemyBoss3 = 32,
    ColorEnemyBoss4 = 33,
    ColorEnemyBoss5 = 34,
    EatBlock = 35,
    RandomRelease = 36,
    RestTouchTimeBomb3 = 37,
    RestTouchTimeBomb5 = 38,
    RestTouchTimeBomb7 = 39,
    RestTouchEnemy = 40,
    EatCreateBlock = 41,
    Seed = 42,
    Sprout = 43,
    Flower = 44,
    Ribbon1 = 45,
    Ribbon2 = 46,
    LockDoor = 47,
    LockDoorKey = 48,
    Stone = 49,
    StoneBreak = 50,
    PlusRelease = 51,
    Clover = 52,
    Total = 53,
  };
  enum class RebornLockType { Break = 0, Wait = 1, Half = 2, Normal = 3, Total = 4 };
  enum class SeedType { Seed = 0, Sprout = 1, Flower = 2, Total = 3 };
  enum class RibbonType { Life1 = 0, Life2 = 1, Total = 2 };

  struct LineBlock {
    Block* block = nullptr;
    bool moveX = false;
    int move = 0;
    LineBlock(Block* b, bool x, int m) : block(b), moveX(x), move(m) {}
  };
  struct DoorBlock {
    Block* block = nullptr;
    int refNum = 0;
  };

  using Material = Block::Material;

  static constexpr float swapTime = 0.175f;
  static constexpr float gravity = -3000;
  static constexpr float bossGaugeSpanX = 90;
  static constexpr float BlackHoleMoveTimeMin = 1, BlackHoleMoveTimeAdd = 9,
                         BlackHoleMoveSpeed = 100, BlackHoleRotSpeed = 2.5f, WallX = 240,
                         WallY = 400;
  static constexpr const char* lockDoorSpriteName = "block_38_2";
  static constexpr const char* lockDoorKeySpriteName = "block_38_3";
  static constexpr const char* scoreLockDoorSpriteName = "block_39_1";
  static constexpr const char* stoneSpriteName = "block_40_1";
  static constexpr const char* stoneBreakSpriteName = "block_40_2";
  // The fall watchdog judges again after this long.
  static constexpr float kFallWaitLimit = 20;
  // A board-wide kind change waits this long after the board settles.
  static constexpr float kChangeWait = 0.5f;
  static constexpr float kBannerSoundDelay = 0.3f;

  // ---- scene links
  BoardStageController* stageModeManager = nullptr;
  engine::GameObject* blockScale = nullptr;
  engine::Camera* eyeCamera = nullptr;
  engine::GameObject* missionWindowWindow = nullptr;
  BoardTimeGauge* timeGauge = nullptr;
  engine::GameObject* restTouch = nullptr;
  Clover* _cloverBase = nullptr;
  Block* blockBase = nullptr;
  engine::ui::SpriteWidget* hintMark = nullptr;
  engine::GameObject* Moves5Left = nullptr;
  BossGauge* bossGaugeOriginal = nullptr;
  std::vector<BossGauge*> bossGauges;
  LockDoor* lockDoorBase = nullptr;
  std::vector<LockDoor*> lockDoorList;
  std::vector<DoorBlock> doorBlockAll;
  BlackHole* blackHoleSpriteBase = nullptr;
  std::vector<BlackHole*> blackHoleList;

  // ---- geometry and timing
  int blockTotalX = 9;
  int blockTotalY = 11;
  float blockOffsetX = 10;
  float blockOffsetY = 10;
  float blockCreateHeight = 180;
  float judgeSpan = 1;
  float judgeTimer = 0;
  float hintTime = 3;
  float hintTimer = 0;
  int swapStopFrame = 0;

  // ---- rules and pictures
  std::vector<Block::Attribute> blockAttributeList;
  int blockColorTotal = 5;
  int blockReleaseCount = 5;
  int addTimeBlockProbability = 0;
  float addTimeBlockBonus = 20;
  std::vector<std::string> spriteNamesValue{"block_1_1", "block_2_1", "block_3_1", "block_4_1",
                                            "block_5_1"};
  std::vector<std::string> spriteNamesClearBlock{"block_8_1", "block_9_1", "block_10_1"};
  std::vector<std::string> plateSpriteNames{"block_6_1", "block_6_2"};
  std::vector<std::string> spriteNameLineXRelease{"block_1_4", "block_2_4", "block_3_4",
                                                  "block_4_4", "block_5_4"};
  std::vector<std::string> spriteNameLineYRelease{"block_1_3", "block_2_3", "block_3_3",
                                                  "block_4_3", "block_5_3"};
  std::vector<std::string> spriteNameCrossRelease{"block_1_5", "block_2_5", "block_3_5",
                                                  "block_4_5", "block_5_5"};
  std::vector<std::string> spriteNameBomb{"block_1_2", "block_2_2", "block_3_2", "block_4_2",
                                          "block_5_2"};
  std::string onSpriteNameLineXRelease = "block_18_1";
  std::string onSpriteNameLineYRelease = "block_17_1";
  std::string onSpriteNameCrossRelease = "block_14_1";
  std::string onSpriteNamePlusRelease = "block_41_1";
  std::string onSpriteNameBomb = "block_16_1";
  std::string spriteNameAddTime = "block_15_1";
  std::string spriteNameHinderBlock = "block_11_1";
  std::string spriteNameHinderBlock2 = "block_20_1";
  std::string spriteNameLockBlock = "block_12_1";
  std::string spriteNameHideBlock = "block_7_1";
  std::string spriteNameSameColorRelease = "block_19_1";
  std::string spriteNameBox = "block_22_1";
  std::string spriteNameAutoMoveBlock = "block_23_1";
  std::string spriteNameRandomBox = "block_24_1";
  std::string spriteNameSlowBlock = "block_21_1";
  std::string spriteNameSpecialBlockToHinder = "block_25_1";
  std::string spriteNameAutoLongSwapBlock = "block_26_1";
  std::string spriteNameCountDown = "num_";
  std::string spriteNameEatBlock = "block_23_1";
  std::string spriteNameEatCreateBlock = "block_31_1";
  std::string spriteNameRandomRelease = "block_30_1";
  std::string spriteNameSquareLine = "block_32_1";
  std::string spriteNameSquareLineArrow = "direction_2";
  std::string spriteNameBlackHole = "block_33_1";
  std::vector<std::string> spriteNamesRebornLock{"block_34_3", "block_34_3", "block_34_2",
                                                 "block_34_1"};
  std::vector<std::string> spriteNamesSeed{"block_35_1", "block_35_2", "block_35_3"};
  std::string spriteNamesSeedNo = "35";
  std::string spriteNamesColorSeedNo = "41";
  std::vector<std::string> spriteNamesRibbon{"block_36_1", "block_36_2"};
  std::vector<std::string> spriteNamesLoopPlate{"block_37_1", "block_37_2", "block_37_3",
                                                "block_37_4", "block_37_5", "block_37_6",
                                                "block_37_7", "block_37_8"};
  std::vector<std::string> colorEnemySpriteNames{
      "chara_normal_1", "chara_normal_2", "chara_normal_3", "chara_normal_4", "chara_normal_5"};
  std::string colorEnemy2SpriteName = "chara_normal2_1";
  std::vector<std::string> colorEnemyBossSpriteNames{"chara_3", "chara_1", "chara_2", "chara_5",
                                                     "chara_4"};
  std::vector<std::string> colorRestTouchTimeBombSpriteNames{
      "block_29_1", "block_29_2", "block_29_3", "block_29_4", "block_29_5"};
  std::vector<Material> particleMaterials;
  Material sameColorReleaseParticeMaterial, plateExplosionMaterial, hinderExplosionMaterial,
      hinder2ExplosionMaterial, lockExplosionMaterial, boxExplosionMaterial,
      autoMoveBlockExplosionMaterial, slowBlockExplosionMaterial,
      autoColorChangeBlockExplosionMaterial, autoLongSwapBlockExplosionMaterial,
      randomReleaseBlockExplosionMaterial, flowerParticeMaterial, stoneExplosionMaterial;
  engine::Vector3 specialBlockScale{67, 67, 1};
  engine::Vector3 specialBlockScale2{90, 90, 1};
  engine::Vector3 specialBlockScale3{30, 40, 1};
  bool plateChangeFlag = true;

  // ---- goal counters
  int plateTotal = 0;
  int clearBlockATotal = 0, clearBlockBTotal = 0, clearBlockCTotal = 0;
  int clearBlockAExist = 0, clearBlockBExist = 0, clearBlockCExist = 0;
  int clearBlockExist = 0;
  int clearBlockExistMax = 0;
  int enemyTotal = 0;
  int flowerCurrent = 0, flowerNeed = 0;
  int ribbonTotal = 0;
  bool loopPlateExist = false;
  int loopPlateTotal = 0;
  int cloverCurrent = 0, cloverNeed = 0;
  bool bossFlag = false;
  int keyCreateNum = 0;

  // ---- input and swap state
  Block* catchBlock = nullptr;
  Block* swapBlock = nullptr;
  Block* catchBlockPrev = nullptr;
  Block* swapBlockPrev = nullptr;
  engine::Vector3 catchPos{0, 0, 0};
  float catchCurve = 0;
  int swapTotal = 0;
  bool swapEndFlag = false;
  bool stalemateFlag = false;
  bool stopFlag = false;
  bool userSwapFlag = false;
  bool lineFlag = false;
  bool blackHoleFlag = false;

  // ---- judge, release and combo state
  bool judgeFlag = false;
  int fallTotal = 0;
  float fallWaitTime = 0;
  float releaseWaitTime = 0;
  bool changeFlag = false;
  float changeTime = 0;
  bool releaseFlag = false;
  int releaseTotal = 0;
  int releaseFinish = 0;
  int releaseScore = 0;
  int comboCount = 0;
  bool eatBlockBreakFlag = false;
  int timeBlockBreakFlag = 0;
  std::vector<std::function<void()>> blockReleaseFuncs;

  // ---- hint and deal state
  bool cantSameCheckFlag = true;
  Block* hintBlockA = nullptr;
  Block* hintBlockB = nullptr;
  std::vector<Block*> hintBlockAList, hintBlockBList;
  MoveSearchBoard moveSearchBoard;  // the move search's copy, kept for its storage
  int resetBlockCount = 0;
  std::vector<Block*> reachBlockList;
  std::vector<int> reachColorList;
  std::vector<int> colorList;
  Block* sideReachBlockLeft = nullptr;
  Block* sideReachBlockRight = nullptr;
  Block* lengthReachBlockUp = nullptr;
  Block* lengthReachBlockDown = nullptr;

  // ---- tutorial colours
  int tutorialIndex = -1;
  std::vector<int> tutorialNextColor;

  // ---- moving cells
  std::vector<LineBlock> lineBlockList;
  std::vector<LineBlock> squareBlockList;
  int blackHoleNum = 0;
  int blackHoleAnimeNum = 0;

  // ---- grid and the rest
  // [row][column]; made once per board.
  std::vector<std::vector<Block*>> blocks;
  bool firstCreate = true;
  bool moves5LeftFlag = false;

  // ---- hook lists (each sent in list order)
  std::vector<CallMethod> swapSuccessCallMethodList;
  std::vector<CallMethod> judgeTimingCallMethodList;
  std::vector<CallMethod> comboFinishCallMethodList;
  std::vector<CallMethod> restTouchTimeBombCallMethodList;

  // ---- statics
  static std::vector<Type> startCreateBlocks;
  static int EventStageWidth;
  static int EventStageHeight;
  // Where the booster stocks are read and spent: the live record owner's
  // record unless a test points it elsewhere.
  static SaveData::Data* playerDataOverride;
  static SaveData::Data* PlayerData();
  static void ResetStatics();

  // ---- read-only views
  const std::vector<int>& colorReleaseCounts() const { return colorReleaseCountsValue_; }
  const std::vector<std::string>& spriteNames() const { return spriteNamesValue; }
  const std::vector<std::string>& LoopPanelSprite() const { return spriteNamesLoopPlate; }
  const std::vector<std::string>& GetSpriteNamesRebornLock() const { return spriteNamesRebornLock; }
  const Block::Attribute& attribute(int kind) const {
    static const Block::Attribute kDefault;
    if (kind < 0 || kind >= int(blockAttributeList.size())) return kDefault;
    return blockAttributeList[size_t(kind)];
  }

  // ---- set-up
  void Init();
  void InitStop() { stopFlag = swapEndFlag = false; }
  void InitSwap() { catchBlock = swapBlock = nullptr; }
  void InitJudge() {
    judgeFlag = false;
    fallTotal = 0;
  }
  void InitBlockRelease();
  void InitCombo() { comboCount = 0; }
  void InitHint();
  void InitSlow();
  void InitBossGauge();

  // ---- construction
  void CreateBlocks();
  // The 53 rule records (first construction only).
  void BuildBlockAttributeList();
  bool CheckswapPossible(int x, int y) const;
  void CheckSameCheckAndSwapPossibleBlockAdd(int color, int x, int y);
  std::string GetTimeBombSprite(int count) const;

  // ---- frame steps; filled by the coming swap, judge, release and hint work
  void UpdateSwap();
  void UpdateJudge();
  void UpdateBlockRelease();
  void UpdateCombo();
  void UpdateHint();
  void UpdateSlow() {}
  void UpdateBlackHole();

  // ---- queries
  bool CheckFree(bool typeChangeCheck) const;
  // Fast-forward: frames until the board's next due change, from its own
  // steps and its cells'; a quiet frame runs the board's step and the steps
  // of its moving cells.
  int FramesUntilDue() const override;
  void QuietFrame() override;
  std::vector<Block*> GetColorBlock() const;
  std::vector<Block*> GetNormalBlock() const;
  std::optional<std::vector<Block*>> GetNormalBlock(int num, bool xCheck, bool yCheck) const;
  std::vector<Block*> GetNotExplosionSpecialBlock() const;
  bool SetSpecialBlock();
  void SetChangeFlagTrue() { changeFlag = eatBlockBreakFlag = true; }
  void SetMoves5Left();
  void FinishMoves5Left();
  void AddTimeBlockBonus();
  template <class T>
  static std::vector<T>& AddRangeNoContains(std::vector<T>& a, const std::vector<T>& b);
  void DebugBlockColor() {}

  // ---- obstacles placed by construction
  void SetClover(Block* block, int cloverNum);
  void SetLockDoor(Block* startBlock, int x, int y, int needScore, int lockType, int fieldType);
  void AddLineBlock(Block* block, bool moveX, int move);
  void AddSquareBlock(Block* block, bool moveX, int move);
  bool CheckSquareAndLine(const std::vector<LineBlock>& list, const Block* block, bool moveX,
                          int move, bool square) const;
  void SetBlackHole(int num, int changeType, const std::string& spriteName);

  // ---- filled by the coming judge, scoring, powers, refill, hints and effects
  bool SetReach();
  void SetLockDoorFinish();
  void SetLineSprite();
  BossGauge* CreateBossGauge(const std::string& faceSpriteName);
  void AddReleaseScore(Block* block);
  void BlockReleaseAndCreate(int idxX, int idxY);
  void FlowerReleaseStart(Block* block);
  void FlowerReleaseFinish(Block* block);
  bool CheckNotLineMoveType(const Block* block) const;
  void DamageEffect(Block* block);
  void ReleaseEffect(Block* block);
  void TypeChangeEffect(Block* block);
  void RainbowBlockEffect(Block* block);
  bool TypeChangeEffectActive() const;

  // ---- effects, gauges, flowers, clovers, eaters, doors, lines and holes
  ::ReleaseEffect* releaseEffect = nullptr;
  ::TypeChangeEffect* typeChangeEffect = nullptr;
  ::LineReleaseEffect* lineXReleaseEffect = nullptr;
  ::LineReleaseEffect* lineYReleaseEffect = nullptr;
  ::NineReleaseEffect* nineReleaseEffect = nullptr;
  ::RainbowBlockEffect* rainbowBlockEffect = nullptr;
  ::DamageEffect* damageEffect = nullptr;
  ::TimeBombBlockEffect* timeBombBlockEffect = nullptr;
  BreathMoveColor* lineMoveColor = nullptr;
  size_t lineSpriteMarked = 0;  // lines and rings whose marks are on
  engine::GameObject* slowUI = nullptr;
  engine::GameObject* slowGauge = nullptr;
  engine::Vector3 defSlowGaugeScale{1, 1, 1};
  // Makes the gauge of `block`'s boss kind and stores it in the kind's record.
  BossGauge* CreateBossGauge(const std::string& faceSpriteName, Block* block);
  // A beaten boss kind's gauge shrinks away; the others close up in 2 s.
  void RemoveBossGauge(BossGauge* gauge);
  std::vector<Block*> GetFlowerBlock() const;
  void ResultAction(bool resultFlag);
  // The slow kind never changes the game speed.
  void SlowStart(float, float) {}
  void SlowStart(float, float, bool) {}
  void CreateLockDoorField(LockDoor* lockDoor);
  static bool CheckNeighborBlock(const std::vector<Block*>& blockListA,
                                 const std::vector<Block*>& blockListB);
  static void CheckSpriteListParent(engine::Transform* parent,
                                    const std::vector<engine::ui::SpriteWidget*>& list);
  static std::vector<engine::ui::SpriteWidget*>& RemoveContainsName(
      std::vector<engine::ui::SpriteWidget*>& spriteList);
  void ChangeLockDoorFlag(LockDoor* lockDoor, bool lockFlag);
  void ChangeLockDoorBlock(LockDoor* lockDoor, bool lockFlag);
  void BreakDoor(Block* keyBlock, int score, int lockType);
  void SetLineSpriteX(int y, bool left);
  void SetLineSpriteY(int x, bool up);
  void SetLineSpriteLeftRight(bool left, Block* block);
  void SetLineSpriteUpDown(bool up, Block* block);
  void SetSquareSprite(Block* catchBlock, bool movex, int move);
  void SetSquareLineSprite(Block* block);
  void LineMove(Block* catchBlock, bool movex, int move);
  void SquareMove(Block* catchBlock, bool movex, int move);
  Block* GetAroundBlock(std::vector<Block*>& blockList, int x, int y) const;
  void MoveStart(const std::vector<Block*>& blockList);
  void LineSwap(Block* catchBlock, Block* swapBlock, bool lastFlag, engine::Vector3 firstPos);
  static bool CheckCollisionWallX(engine::GameObject* hole, float scaleHalf);
  static bool CheckCollisionWallY(engine::GameObject* hole, float scaleHalf);

  // ---- hints, move search, re-deal and the powers' effects
  MessageWindow* stalemateTextWindow = nullptr;
  void Reset();
  bool SameCheckAll();
  bool SetReachAbsolute();
  bool SetReachImmediate(int x, int y);
  bool CheckSlantingAndSide(Block* block, int slantX, int slantY, int changeX, int changeY,
                            int swapX, int swapY, int swapX2, int swapY2, bool exception);
  bool CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock, Block* exceptionBlock);
  bool CheckNotExplosionColor(Block* blockBuff, Block* mainBlock);
  Block* CheckSameCheckBlock(int x, int y) const;
  void LineXReleaseEffect(Block* block);
  void LineYReleaseEffect(Block* block);
  void NineReleaseEffect(Block* block);

  // ---- swaps, matches, falls and combo ends
  static constexpr float kReleaseWaitLimit = 3;
  void Catch();
  void SwapJudge();
  bool SwapSuccess(Block* blockA, Block* blockB);
  // The same answer read from a copy of the board taken since the last change.
  bool SwapSuccess(const Block* blockA, const Block* blockB, const MoveSearchBoard& board) const;
  // What the two cells' kinds decide of an exchange alone; nothing when it
  // turns on whether the exchange leaves a run.
  static std::optional<bool> SwapRule(const Block* blockA, const Block* blockB);
  void BlockSwap(Block* blockA, Block* blockB) { BlockSwap(blockA, blockB, true); }
  void BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag);
  bool SameCheck(const Block* center) const;
  void Judge();
  void BlockReleaseStartX(int x, int y, int same);
  void BlockReleaseStartY(int x, int y, int same);
  void ReleaseFinish();
  bool CheckSideRelease(const Block* sideBlock, Block* myBlock);
  bool Nadare(int x, int y, Block* changeBlock);
  // Sends every entry of a hook list, with `text` in place of each entry's
  // own text when given.
  static void SendAll(const std::vector<CallMethod>& list, const std::string* text = nullptr);
  void EnemyExplosionEffect(Block* block);
  void TimeBombBlockEffect(Block* block1, Block* block2);
  void TimeBombBlockEffectRestTouch(Block* block);
  bool EatBlockCheck(const std::vector<Block*>& eatBlockList, bool eatCreateFrag);
  void LineMove();
  void BlackHoleMove();

  // ---- engine steps
  void Awake() override;
  void Start() override {}  // building waits for the stage controller's Init
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void DealColor(Block* cell, const Block::Attribute& a, int r, int c);
  void ApplyCellCode(Block* cell, char32_t code);
  void PlaceStartBoosters();
  void ClipAtTopRow();
  const std::vector<std::string>* StageTable() const;
  std::vector<Block*> Cells(const std::function<bool(const Block*)>& keep) const;
  std::vector<int> colorReleaseCountsValue_;
  // What the judge step's refill and slide pass reads, folded into one
  // number: taken before and after each pass, so a board that has not
  // changed since a pass that did nothing is known to stay as it is.
  uint64_t PassKey() const;
  uint64_t passKeyBefore_ = 0;
  uint64_t passKeyAfter_ = 1;
  bool passSent_ = false;  // the pass sent a release hook
  // Whether the pass would change nothing: it has nothing to refill or
  // slide, or the board is as it was after a pass that did nothing. `key`
  // gets the board's key when it was worked out.
  bool PassIdle(std::optional<uint64_t>& key) const;
  bool PassMayAct() const;
  bool quietFrame_ = false;  // QuietFrame runs the steps
  // The deal's colours of the cells dealt so far, row by row; kNoDealColor
  // for a cell whose kind shows no colours.
  static constexpr int kNoDealColor = -1000000;
  std::vector<int> dealColors_;
  void ListReach(Block* b, int color);
  // The deal's reach candidates, read from the dealt colours in deal order.
  void ListDealReach();
  // SetReach on a board known to have no move.
  bool RepairReach();
  std::vector<uint8_t> reachListed_;  // places in reachBlockList, row by row
  size_t reachListedCount_ = 0;       // the list's length when they were read
};

template <class T>
std::vector<T>& BlockManager::AddRangeNoContains(std::vector<T>& a, const std::vector<T>& b) {
  for (const T& e : b) {
    if constexpr (std::is_pointer_v<T>) {
      if (!e) continue;
    }
    bool have = false;
    for (const T& x : a) have = have || x == e;
    if (!have) a.push_back(e);
  }
  return a;
}

inline int operator+(BlockManager::Type t) {
  return static_cast<int>(t);
}
