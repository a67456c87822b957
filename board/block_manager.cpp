/*
 * Sets up the board's state, drives its frame cycle and answers queries about its cells. Init
 * builds the grid before it resets the state of the steps, and Update then runs the steps in a
 * fixed order unless stopFlag is set. The list queries share Cells, a filtered walk over the grid,
 * and the random picks draw from such lists. The stage size and the record override are static, so
 * they outlive a board and are put back on an engine reset.
 */
#include "board/block_manager.h"

#include "board/board_parts.h"
#include "board/board_sound.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/tweener.h"
#include "stages/stage_data.h"

std::vector<BlockManager::Type> BlockManager::startCreateBlocks;
int BlockManager::EventStageWidth = 9;
int BlockManager::EventStageHeight = 9;
SaveData::Data* BlockManager::playerDataOverride = nullptr;

namespace {
// Has to stay below the static definitions: initialisers in one source file run top to bottom, and
// ResetStatics clears startCreateBlocks, which must be constructed by then.
[[maybe_unused]] const bool kReset =
    (BlockManager::ResetStatics(), engine::Engine::OnReset(&BlockManager::ResetStatics), true);
}  // namespace

void BlockManager::ResetStatics() {
  startCreateBlocks.clear();
  EventStageWidth = 9;
  EventStageHeight = 9;
  playerDataOverride = nullptr;
  // The arguments come height first, then width.
  StageData::setEventStageSize = [](int height, int width) {
    EventStageHeight = height;
    EventStageWidth = width;
  };
}

SaveData::Data* BlockManager::PlayerData() {
  // The result is null when there is neither an override nor a SaveData instance, so callers must
  // check it.
  if (playerDataOverride) return playerDataOverride;
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}

void BlockManager::Init() {
  CreateBlocks();
  InitStop();
  InitSwap();
  InitJudge();
  InitBlockRelease();
  InitCombo();
  InitHint();
  InitSlow();
  InitBossGauge();
}

void BlockManager::InitBlockRelease() {
  releaseFlag = false;
  releaseFinish = releaseTotal = releaseScore = 0;
  for (size_t i = 0; i < spriteNamesValue.size(); ++i) colorReleaseCountsValue_.push_back(0);
}

void BlockManager::InitBossGauge() {
  if (bossGaugeOriginal) bossGaugeOriginal->gameObject()->SetActive(false);
}

void BlockManager::Update() {
  if (stopFlag || blocks.empty()) return;  // nothing to step before Init builds the grid
  UpdateSwap();
  UpdateJudge();
  UpdateBlockRelease();
  UpdateCombo();
  UpdateHint();
  UpdateSlow();
  UpdateBlackHole();
}

const engine::MethodTable* BlockManager::GetMethods() const {
  // Calls arrive by these strings, so a renamed method is still found only if its callers and this
  // table agree on the text.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("AddTimeBlockBonus", &BlockManager::AddTimeBlockBonus),
       engine::Method("SetChangeFlagTrue", &BlockManager::SetChangeFlagTrue),
       engine::Method("FinishMoves5Left", &BlockManager::FinishMoves5Left)});
  return &table;
}

// ---- queries

std::vector<Block*> BlockManager::Cells(const std::function<bool(const Block*)>& keep) const {
  std::vector<Block*> out;
  for (const auto& row : blocks)
    for (Block* b : row)
      if (b && keep(b)) out.push_back(b);
  return out;
}

bool BlockManager::CheckFree(bool typeChangeCheck) const {
  if (releaseFlag || fallTotal > 0 || releaseTotal > 0 || swapTotal > 0) return false;
  return !(typeChangeCheck && TypeChangeEffectActive());
}

std::vector<Block*> BlockManager::GetColorBlock() const {
  return Cells(
      [](const Block* b) { return b->attribute().sameCheckFlag && !b->sameCheckFlagStop; });
}

std::vector<Block*> BlockManager::GetNormalBlock() const {
  return Cells([](const Block* b) { return b->type == int(Type::Normal); });
}

// A candidate leaves the pool whether it is taken or clashes; the taken list only grows, so a
// clashing cell could never fit later. The result can be shorter than num: with three Normal cells
// all in row 0, num 2 and yCheck set, one is taken, the other two clash and one cell comes back.
// Only a board without Normal cells gives nullopt.
std::optional<std::vector<Block*>> BlockManager::GetNormalBlock(int num, bool xCheck,
                                                                bool yCheck) const {
  std::vector<Block*> pool = GetNormalBlock();
  if (pool.empty()) return std::nullopt;
  std::vector<Block*> taken;
  for (int pick = 0; pick < num; ++pick) {
    while (!pool.empty()) {
      const size_t k = size_t(engine::Random::Range(0, int(pool.size())));
      Block* b = pool[k];
      pool.erase(pool.begin() + std::ptrdiff_t(k));
      bool clash = false;
      for (const Block* t : taken)
        clash = clash || (xCheck && t->indexX == b->indexX) || (yCheck && t->indexY == b->indexY);
      if (!clash) {
        taken.push_back(b);
        break;
      }
    }
  }
  return taken;
}

std::vector<Block*> BlockManager::GetNotExplosionSpecialBlock() const {
  return Cells([](const Block* b) {
    const auto& a = b->attribute();
    return !a.swapReleaseTypeSameColorList.empty() || a.lineXReleaseFlag || a.lineYReleaseFlag ||
           a.nineReleaseFlag;
  });
}

bool BlockManager::SetSpecialBlock() {
  std::vector<Block*> free = Cells([](const Block* b) {
    return b->type == int(Type::Normal) && !b->releaseFlag && !b->releasePossibleStop;
  });
  if (free.empty()) return false;
  static constexpr Type kKinds[] = {Type::Bomb, Type::LineXRelease, Type::LineYRelease,
                                    Type::SameColorRelease};
  // The bound 4 is the length of kKinds and must change with it.
  const Type kind = kKinds[engine::Random::Range(0, 4)];
  Block* cell = free[size_t(engine::Random::Range(0, int(free.size())))];
  cell->TypeChangeTweenStart(int(kind), false);
  return true;
}

void BlockManager::SetMoves5Left() {
  // Repeat calls do nothing until FinishMoves5Left clears the flag, so the banner and its sound
  // start once per showing.
  if (moves5LeftFlag) return;
  moves5LeftFlag = true;
  if (Moves5Left) {
    Moves5Left->SetActive(true);
    for (auto* t : Moves5Left->GetComponents<engine::ui::Tweener>()) {
      // Rewound first, so that a tween left at its end by an earlier showing plays from the start
      // again.
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  BoardSound::PlayDelaydSound(BoardSound::Rest5Touch, 1, kBannerSoundDelay);
}

void BlockManager::FinishMoves5Left() {
  if (Moves5Left) Moves5Left->SetActive(false);
  moves5LeftFlag = false;
}

void BlockManager::AddTimeBlockBonus() {
  if (timeGauge) timeGauge->AddTime(addTimeBlockBonus, false);
}

std::string BlockManager::GetTimeBombSprite(int count) const {
  // With the default prefix, a count of 3 gives num_3.
  return spriteNameCountDown + std::to_string(count);
}
