/*
 * Provides the common machinery of the lessons: choosing one, running its current step, and the
 * highlight, lock and pointer helpers the steps are built from. Init records the sprite depths of
 * the finished board and then lets the starters install a step routine, so it has to come before
 * any highlight. From then on two sides drive a lesson: Update calls the routine in updateFunc
 * every frame, and the board sends handler names that GetMethods resolves. They meet in shared
 * fields such as count, swapSuccess and updateFunc, which a handler sets and the next frame's
 * routine reads.
 */
#include "play/tutorial.h"

#include "board/block_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "play/stage_mode_manager.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

// ---- selection

void Tutorial::Init() {
  if (messageWindow) messageWindow->openFlag(false);
  updateFunc = &Tutorial::UpdateDummy;
  // The depths are taken before any starter can raise a sprite. Taken later, they would hold
  // highlight depths, and the Rest methods would put those back.
  restDepths_.clear();
  EachCell([this](Block& b) {
    // A missing sprite is recorded as 0. That value is not applied, since the Rest methods check
    // the sprite first.
    restDepths_[&b] = {b.sprite ? b.sprite->depth : 0, b.plateSprite ? b.plateSprite->depth : 0,
                       b.hideSprite ? b.hideSprite->depth : 0};
  });
  // Endless play gets no lesson, but the window is already closed and the dummy routine installed,
  // so Update has a valid routine to call.
  if (StageData::endlessEventFlag) return;
  if (WorldManager::worldMode == WorldManager::Mode::Normal) {
    // This depends on the stage number alone, so the footer item is also hidden when a cleared
    // early stage is played again.
    if (StageData::stageNumber <= 7 && stageModeManager && stageModeManager->footerItem)
      stageModeManager->footerItem->SetActive(false);
    // Each starter checks its own stage, so at most one runs.
    static constexpr Routine kStarters[] = {
        &Tutorial::InitTutorial001, &Tutorial::InitTutorial002,     &Tutorial::InitTutorial003,
        &Tutorial::TutorialSame4,   &Tutorial::TutorialSame5,       &Tutorial::TutorialBomb,
        &Tutorial::TutorialSpecial, &Tutorial::TutorialHammer,      &Tutorial::InitTutorial010,
        &Tutorial::InitTutorial034, &Tutorial::InitTutorialGimmick,
    };
    for (Routine starter : kStarters) (this->*starter)();
  } else if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
    InitTutorialDifficult001();
  }
}

// Progress is the length of the star list, not a sum of stars. Without a player record it is 0, so
// the player counts as new and lessons may run.
int Tutorial::StarCount() const {
  const SaveData::Data* record = BlockManager::PlayerData();
  return record ? int(record->stageStars.size()) : 0;
}

// A stage counts as cleared once the star list is at least as long as its number. Stage 5 starts
// its lesson with 4 entries and no longer with 5.
bool Tutorial::Starts(int stage) const {
  return StageData::stageNumber == stage && StarCount() < stage;
}

// ---- frame

void Tutorial::Update() {
  (this->*updateFunc)();
  // The fingers move after the step, so a step that has just called SetFinger shows its new path
  // in the same frame.
  UpdateFingers();
  UpdateFooter();
}

// Runs every frame, so a button switched on elsewhere goes off again while the player has 7
// entries or fewer. Nothing is put back here once the list grows longer.
void Tutorial::UpdateFooter() {
  if (!stageModeManager || StarCount() > FooterReducedStars) return;
  StageModeManager& c = *stageModeManager;
  for (auto* object : {&c.shuffleObject, &c.skillCatObject, &c.colorHammerObject})
    if (*object) (*object)->SetActive(false);
  // Just the width is reduced; the present height is passed back in unchanged.
  if (c.footerBackground)
    if (auto* back = c.footerBackground->GetComponent<engine::ui::Widget>())
      back->SetDimensions(int(FooterReducedWidth), back->height());
}

// ---- fingers

void Tutorial::SetFinger(bool moveFlag, engine::Vector3 start, engine::Vector3 goal,
                         engine::Vector3 rotation) {
  if (!fingers) return;
  fingers->SetActive(true);
  // All fingers start on the same spot; the gaps between them come from UpdateFingers. Without
  // moveFlag they stay there and the goal has no effect.
  for (auto& finger : fingerList) {
    if (!finger) continue;
    finger->transform().set_localPosition(start);
    finger->transform().set_localEulerAngles(rotation);
  }
  fingerStartPosition = start;
  fingerGoalPosition = goal;
  fingerMoveFlag = moveFlag;
  // Restarting the loop makes a new path begin at its start instead of partway along.
  fingerMoveLoopTimer = 0;
}

// Moves the fingers along the path in a loop of one second, each trailing the one before it by
// FingerGap. With the timer at 0.5, fingers 0, 1 and 2 stand at 0.5, 0.3 and 0.1 of the way.
void Tutorial::UpdateFingers() {
  if (!fingers || !fingers->activeSelf() || !fingerMoveFlag) return;
  fingerMoveLoopTimer += engine::Time::deltaTime;
  if (fingerMoveLoopTimer > 1) fingerMoveLoopTimer = 0;
  for (size_t i = 0; i < fingerList.size(); ++i) {
    if (!fingerList[i]) continue;
    float a = fingerMoveLoopTimer - FingerGap * float(i);
    if (a > 1) a -= 1;
    // A finger whose turn has not come waits at the start instead of being placed behind it. At
    // timer 0.1, finger 1 would otherwise be at -0.1.
    if (a < 0) a = 0;
    fingerList[i]->transform().set_localPosition(fingerStartPosition +
                                                 (fingerGoalPosition - fingerStartPosition) * a);
  }
}

// ---- cells

Block* Tutorial::At(int row, int column) const {
  // A place off the board gives null, as an empty cell does, so the lesson tables can be looked up
  // without a check of their own. The column is tested against its own row, which allows rows of
  // different lengths.
  if (!blockManager || row < 0 || row >= int(blockManager->blocks.size())) return nullptr;
  const auto& line = blockManager->blocks[size_t(row)];
  return column >= 0 && column < int(line.size()) ? line[size_t(column)] : nullptr;
}

// Visits the cells row by row and skips empty ones, which is why callbacks can take a reference.
void Tutorial::EachCell(const std::function<void(Block&)>& fn) const {
  if (!blockManager) return;
  for (auto& line : blockManager->blocks)
    for (Block* b : line)
      if (b) fn(*b);
}

// Locks or frees the whole board for touch. SetHint uses the same field to free just the taught
// pair, so the later of the two calls wins.
void Tutorial::SetForgive(bool value) {
  EachCell([value](Block& b) { b.catchForgive = value; });
}

void Tutorial::SetCatchForgive(bool value) {
  SetForgive(value);
}

// Raises what the cell asks for and lowers nothing, so repeating it each frame does no harm. The
// cover goes one above the block and stays visible over it.
void Tutorial::RaiseCell(const StepCell& cell) {
  Block* b = At(cell.row, cell.column);
  if (!b) return;
  if (cell.block && b->sprite) b->sprite->depth = BlockDepth;
  if (cell.cover && b->hideSprite) b->hideSprite->depth = CoverDepth;
}

// Covers and plates are left as they are; a step that raised those puts them back with RestCover
// or RestPlate.
void Tutorial::ResetBlockDepths() {
  EachCell([this](Block& b) { RestBlock(b); });
}

// The highlight lifts sprites above the dimming and puts them back where the
// board drew them, so the board keeps its own layering of plate, block and cover.
void Tutorial::RestBlock(Block& b) const {
  // A block that was not on the board at Init has no entry and keeps the depth it has.
  if (auto it = restDepths_.find(&b); it != restDepths_.end() && b.sprite)
    b.sprite->depth = it->second.block;
}
void Tutorial::RestPlate(Block& b) const {
  if (auto it = restDepths_.find(&b); it != restDepths_.end() && b.plateSprite)
    b.plateSprite->depth = it->second.plate;
}
void Tutorial::RestCover(Block& b) const {
  if (auto it = restDepths_.find(&b); it != restDepths_.end() && b.hideSprite)
    b.hideSprite->depth = it->second.cover;
}

// Raises (or puts back) the block and plate sprites of the cells `pick` chooses.
void Tutorial::SetClassDepth(bool raised, bool (*pick)(const Block&)) {
  EachCell([&](Block& b) {
    if (!pick(b)) return;
    if (!raised) {
      RestBlock(b);
      RestPlate(b);
      return;
    }
    // The block goes to 21 and its plate to 20, so the plate rises above the dimming without
    // hiding its block.
    if (b.sprite) b.sprite->depth = ClassBlockDepth;
    if (b.plateSprite) b.plateSprite->depth = ClassPlateDepth;
  });
}

// ---- parts of a swap step

bool Tutorial::StageEnded() const {
  return stageModeManager && stageModeManager->resultFlag;
}

// Idle means that no release is pending and no chain is running. With no board the answer is
// false, so OpenWhenIdle leaves the window shut.
bool Tutorial::BoardIdle() const {
  return blockManager && blockManager->releaseTotal == 0 && blockManager->comboCount == 0;
}

// Steps call this each frame, so a window asked for while blocks still fall opens on the first
// idle frame.
void Tutorial::OpenWhenIdle() {
  if (BoardIdle() && messageWindow) messageWindow->openFlag(true);
}

// Makes one swap the only one the player can do: it becomes the board's hint, its cells rise above
// the dimming and every other block is locked. The pair is looked up by place on each call, so a
// repeated call follows whichever blocks lie there now.
void Tutorial::SetHint(const SwapStep& step) {
  if (!blockManager) return;
  Block* a = At(step.a.row, step.a.column);
  Block* b = At(step.b.row, step.b.column);
  // Both hints are written even when a cell is empty, so the pair of an earlier step does not
  // linger.
  blockManager->hintBlockA = a;
  blockManager->hintBlockB = b;
  if (!a) return;
  // The hint comes after 0.1 s during the lesson; the end handlers set it to 5 s for the rest of
  // the stage.
  blockManager->hintTime = TaughtHintTime;
  blockManager->cantSameCheckFlag = false;
  RaiseCell(step.a);
  RaiseCell(step.b);
  for (const StepCell& cell : step.raised) RaiseCell(cell);
  if (blockManager->hintMark) blockManager->hintMark->depth = HintDepth;
  // Every cell is written, not just the pair, so blocks freed by an earlier step are locked again.
  // A null b simply matches no cell.
  EachCell([a, b](Block& cell) { cell.catchForgive = &cell == a || &cell == b; });
}

// ---- swap success and ends

void Tutorial::SwapSuccessTutorial() {
  // The taught swap has succeeded, so the board is locked until a handler or a later step frees
  // blocks again.
  SetForgive(false);
  if (blockManager) {
    auto& list = blockManager->swapSuccessCallMethodList;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].target.get() == gameObject() && list[i].methodName == "SwapSuccessTutorial") {
        // Takes out one entry and stops, because the erase shifts the rest of the list. A step
        // that wants the lock again has to call RegisterSwapSuccess.
        list.erase(list.begin() + std::ptrdiff_t(i));
        break;
      }
  }
  // Steps that renew their hint each frame stop at this flag. Without it the next frame's SetHint
  // would free the pair again while the swap is still being worked out.
  swapSuccess = true;
}

void Tutorial::EndSwapLesson() {
  FreeAll();
  if (blockManager) blockManager->hintTime = LessonHintTime;
}

// ---- help picture

void Tutorial::OpenGimmickTutorial(const std::string& name) {
  // Compares just the star count with the stage number, so any stage that has been cleared skips
  // the picture.
  if (StarCount() >= StageData::stageNumber) return;
  if (gimmickTutorialResources) gimmickTutorialResources->Set("Sprite/Help/" + name);
  if (gimmickTutorial) gimmickTutorial->SetActive(true);
  // The window now serves as the frame for the picture, so its text object is hidden.
  if (messageObject) messageObject->SetActive(false);
  if (messageWindow) messageWindow->openFlag(true);
  updateFunc = &Tutorial::UpdateGimmick;
}

void Tutorial::UpdateGimmick() {
  // Renewed every frame, so blocks that appear while the picture is up are locked too.
  SetForgive(false);
  if (!messageWindow || !messageWindow->openFlag() || !TouchBegan()) return;
  messageWindow->openFlag(false);
  // The lock was set again a few lines up in this same frame, so it has to be lifted here, before
  // the dummy routine takes over.
  SetForgive(true);
  updateFunc = &Tutorial::UpdateDummy;
  // The closing touch must not catch a block.
  if (blockManager) blockManager->swapStopFrame = 2;
}

// ---- helpers

void Tutorial::Open(const std::string& key) {
  if (!messageWindow) return;
  messageWindow->openFlag(true);
  // Lessons pass a text key such as "422"; the words themselves come from the localization table.
  messageWindow->text(LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal));
}

// The board keeps an object and a method name, not a pointer. The name has to match an entry of
// GetMethods exactly, and the compiler does not check it.
void Tutorial::Register(std::vector<CallMethod>& list, const char* method) {
  list.emplace_back(gameObject(), method, "");
}

// Asks for one report of a successful swap. SwapSuccessTutorial removes its entry again by
// matching this object and name.
void Tutorial::RegisterSwapSuccess() {
  if (!blockManager) return;
  swapSuccessCallMethod = CallMethod(gameObject(), "SwapSuccessTutorial", "");
  blockManager->swapSuccessCallMethodList.push_back(swapSuccessCallMethod);
}

// True just in the frame the press begins, so holding the finger down does not close a second
// message.
bool Tutorial::TouchBegan() const {
  return engine::Input::GetMouseButtonDown(0);
}

const engine::MethodTable* Tutorial::GetMethods() const {
  // Built on the first call and shared by all instances. It extends the table of Behaviour, so
  // names known there still resolve.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("SwapSuccessTutorial", &Tutorial::SwapSuccessTutorial),
          engine::Method("JudgeTimingTutorial001", &Tutorial::JudgeTimingTutorial001),
          engine::Method("ComboFinishTutorial001", &Tutorial::ComboFinishTutorial001),
          engine::Method("JudgeTimingTutorialSame4", &Tutorial::JudgeTimingTutorialSame4),
          engine::Method("ComboFinishTutorialSame4", &Tutorial::ComboFinishTutorialSame4),
          engine::Method("JudgeTimingTutorialSame4_04", &Tutorial::JudgeTimingTutorialSame4_04),
          engine::Method("JudgeTimingTutorialSame5", &Tutorial::JudgeTimingTutorialSame5),
          engine::Method("ComboFinishTutorialSame5", &Tutorial::ComboFinishTutorialSame5),
          engine::Method("JudgeTimingTutorialSame5_02", &Tutorial::JudgeTimingTutorialSame5_02),
          engine::Method("JudgeTimingTutorialBomb", &Tutorial::JudgeTimingTutorialBomb),
          engine::Method("ComboFinishTutorialBomb", &Tutorial::ComboFinishTutorialBomb),
          engine::Method("JudgeTimingTutorialBomb_02", &Tutorial::JudgeTimingTutorialBomb_02),
          engine::Method("JudgeTimingTutorialSpecial", &Tutorial::JudgeTimingTutorialSpecial),
          engine::Method("JudgeTimingTutorial010", &Tutorial::JudgeTimingTutorial010),
          engine::Method("JudgeTimingTutorial034", &Tutorial::JudgeTimingTutorial034),
          engine::Method("OpenGimmickTutorial", &Tutorial::OpenGimmickTutorial),
          engine::Method("InitTutorial001", &Tutorial::InitTutorial001),
          engine::Method("InitTutorial002", &Tutorial::InitTutorial002),
          engine::Method("InitTutorial003", &Tutorial::InitTutorial003),
          engine::Method("TutorialSame4", &Tutorial::TutorialSame4),
          engine::Method("TutorialSame5", &Tutorial::TutorialSame5),
          engine::Method("TutorialBomb", &Tutorial::TutorialBomb),
          engine::Method("TutorialSpecial", &Tutorial::TutorialSpecial),
          engine::Method("TutorialHammer", &Tutorial::TutorialHammer),
          engine::Method("InitTutorial010", &Tutorial::InitTutorial010),
          engine::Method("InitTutorial034", &Tutorial::InitTutorial034),
          engine::Method("InitTutorialGimmick", &Tutorial::InitTutorialGimmick),
          engine::Method("InitTutorialDifficult001", &Tutorial::InitTutorialDifficult001),
      });
  return &table;
}
