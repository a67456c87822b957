// The lessons: per stage its texts, fingers, taught swaps, raised cells and
// the handlers that end each step.

#include <cmath>
#include <numbers>

#include "board/block_manager.h"
#include "play/stage_mode_manager.h"
#include "play/tutorial.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"

namespace {

using Cell = Tutorial::StepCell;
using Step = Tutorial::SwapStep;
using V3 = engine::Vector3;

// These three helpers name what a cell lifts above the dimming: its block, its block and cover, or
// its cover alone.
constexpr Cell Plain(int r, int c) {
  return {r, c, true, false};
}
constexpr Cell Covered(int r, int c) {
  return {r, c, true, true};
}
constexpr Cell CoverOnly(int r, int c) {
  return {r, c, false, true};
}

const V3 kSlant{0, 0, 60};  // the sliding fingers' turn
// From a finger's centre to its tip, along the picture's upward axis.
constexpr float kFingerReach = 24;

// What the player sees of one step: the text key and the path of the fingers in local coordinates
// of their parent.
struct Slide {
  const char* text;
  V3 start, goal;
};

// The block at (4, 5) moves down into (5, 5) and completes three in row 5 with columns 3 and 4,
// which are raised so that the player sees the match.
const std::vector<Step> kTutorial001 = {
    {Plain(4, 5), Plain(5, 5), {Plain(5, 3), Plain(5, 4)}},
};

// Each step names places, not blocks, and is read against the board the earlier swaps have left.
// In the first one, (5, 7) drops into (6, 7) and fills columns 5 to 8 of row 6, four in a row.
const std::vector<Step> kSame4 = {
    {Plain(5, 7), Covered(6, 7), {Plain(6, 5), Plain(6, 6), Plain(6, 8)}},
    {Covered(7, 7), Covered(7, 8), {Covered(6, 7), Plain(8, 7)}},
    {Covered(6, 1), Covered(6, 2), {Plain(5, 2), Plain(7, 2), Plain(8, 2)}},
    {Covered(8, 2), Covered(8, 3), {Plain(6, 3), Plain(7, 3)}},
};
// Entry i belongs to step i of kSame4, so both tables must change together. Neighbouring cells lie
// about 52 units apart: columns 1, 2 and 3 are at x -129, -77 and -25.
const Slide kSame4Slides[] = {
    {"427", {188, -10, 0}, {188, -62, 0}},
    {"428", {183, -113, 0}, {235, -113, 0}},
    {"429", {-129, -61, 0}, {-77, -61, 0}},
    {"428", {-77, -165, 0}, {-25, -165, 0}},
};

// The first swap brings (4, 4) down into row 5 and fills columns 2 to 6, five in a row. The second
// swaps the same two places again, now with no other cells raised.
const std::vector<Step> kSame5 = {
    {Covered(4, 4), Covered(5, 4), {Plain(5, 2), Plain(5, 3), Plain(5, 5), Plain(5, 6)}},
    {Covered(4, 4), Covered(5, 4), {}},
};
const Slide kSame5Slides[] = {
    {"430", {32, 43, 0}, {32, -13.5f, 0}},
    {"428", {32, 43, 0}, {32, -13.5f, 0}},
};

// The first swap fills (5, 4), where rows 3 to 5 of column 4 and columns 4 to 6 of row 5 meet, so
// one block completes both lines. The second moves down to (6, 4), above the raised cells in rows
// 7 and 8.
const std::vector<Step> kBomb = {
    {Covered(5, 3),
     Covered(5, 4),
     {Plain(3, 4), Plain(4, 4), Plain(5, 5), Plain(5, 6), CoverOnly(6, 4)}},
    {Covered(5, 4), Covered(6, 4), {Plain(7, 4), Plain(8, 4)}},
};
const Slide kBombSlides[] = {
    {"431", {-20, -13.5f, 0}, {32, -13.5f, 0}},
    {"428", {32, -13.5f, 0}, {32, -65.5f, 0}},
};

const Step kSpecial = {Covered(6, 4), Covered(5, 4), {}};
const Step kTutorial010 = {Plain(4, 4), Plain(5, 4), {Plain(5, 3), Plain(5, 5)}};
const Step kTutorial034 = {Plain(1, 7), Plain(2, 7), {}};
// Four places around (5, 4), each two cells away from it: above, left, right and below.
const Cell kDifficultCells[] = {Plain(3, 4), Plain(5, 2), Plain(5, 6), Plain(7, 4)};

// A plain function, so it fits the function pointer that SetClassDepth takes; a lambda with
// captures would not.
bool HasPlate(const Block& b) {
  return b.plateLife() > 0;
}
bool IsIngredient(const Block& b) {
  return b.attribute().clearBlockFlag;
}

}  // namespace

// ---- stage 1: three in a row

void Tutorial::InitTutorial001() {
  if (!Starts(1)) return;
  // Init has already done this on stages up to 7. Here it also holds when the starter is called by
  // its method name.
  if (stageModeManager && stageModeManager->footerItem)
    stageModeManager->footerItem->SetActive(false);
  Open("422");
  SetFinger(true, {84, 43, 0}, {84, -13.5f, 0}, kSlant);
  if (blockManager) {
    // The two hooks split the work: the first clears the highlight and frees the board, the second
    // raises count, which lets the next message begin.
    Register(blockManager->judgeTimingCallMethodList, "JudgeTimingTutorial001");
    Register(blockManager->comboFinishCallMethodList, "ComboFinishTutorial001");
  }
  RegisterSwapSuccess();
  swapStep = 0;
  updateFunc = &Tutorial::UpdateTutorial001;
}

// Until the swap succeeds, the hint and the lock are renewed each frame. After it the step waits,
// with swapSuccess set, until ComboFinishTutorial001 raises count.
void Tutorial::UpdateTutorial001() {
  if (StageEnded()) return;
  // This has to be tested before swapSuccess. By the time count rises that flag is set, and the
  // return below would keep the second message from coming.
  if (count > 0) {
    if (blockManager) blockManager->hintTime = LessonHintTime;
    EnterTutorial001_02();
    return;
  }
  if (swapSuccess) return;
  SetHint(kTutorial001[0]);
  OpenWhenIdle();
}

void Tutorial::EnterTutorial001_02() {
  // The routine changes even when the stage has already ended, so the first step does not run
  // again. In that case no message opens, and the next routine has nothing to close.
  updateFunc = &Tutorial::UpdateTutorial001_02;
  if (StageEnded()) return;
  Open("423");
  if (messageObject) messageObject->transform().set_localPosition({0, 225, 0});
  // With moveFlag off the fingers rest on one spot, upright, instead of showing a swap.
  SetFinger(false, {-95, 315, 0}, {-95, 315, 0}, {0, 0, 0});
}

void Tutorial::UpdateTutorial001_02() {
  // A touch counts just while the message is open. The routine stays installed after that and
  // returns here each frame.
  if (!messageWindow || !messageWindow->openFlag() || !TouchBegan()) return;
  messageWindow->openFlag(false);
  EachCell([this](Block& b) {
    if (HasPlate(b)) RestBlock(b);
  });
}

// Undoes what the swap step set up: the raised blocks, the locks and the open window. Running it
// again on a later match gives the same state, so a repeat does no harm.
void Tutorial::JudgeTimingTutorial001() {
  ResetBlockDepths();
  FreeAll();
  if (messageWindow) messageWindow->openFlag(false);
}

void Tutorial::ComboFinishTutorial001() {
  ++count;
}

// ---- stage 2: plates; stage 7: ingredients (message only)

void Tutorial::InitTutorial002() {
  // This lesson teaches no swap: it registers no handler and locks no block, and just explains the
  // plates until the player touches the screen.
  if (!Starts(2)) return;
  if (!StageEnded()) {
    Open("424");
    // Asks the first frame of UpdateTutorial002 to raise the cells. If the stage has already ended
    // it stays off, and nothing is raised.
    flag = true;
  }
  updateFunc = &Tutorial::UpdateTutorial002;
}

void Tutorial::UpdateTutorial002() {
  if (flag) {
    // Done once, in the first frame, so the cells are not raised again after the closing touch has
    // put them back.
    SetClassDepth(true, HasPlate);
    flag = false;
  }
  if (!messageWindow || !messageWindow->openFlag() || !TouchBegan()) return;
  messageWindow->openFlag(false);
  SetClassDepth(false, HasPlate);
}

void Tutorial::InitTutorial003() {
  if (!Starts(7)) return;
  Open("425");
  flag = true;
  updateFunc = &Tutorial::UpdateTutorial003;
}

// The same pattern as the plate lesson, but just block sprites are raised, so ResetBlockDepths is
// enough to undo it.
void Tutorial::UpdateTutorial003() {
  if (flag) {
    EachCell([](Block& b) {
      if (IsIngredient(b) && b.sprite) b.sprite->depth = ClassBlockDepth;
    });
    flag = false;
  }
  if (!messageWindow || !messageWindow->openFlag() || !TouchBegan()) return;
  messageWindow->openFlag(false);
  ResetBlockDepths();
}

// ---- lessons of several taught swaps: stage 3 (four in a row, four swaps),
// stage 5 (five in a row) and stage 4 (bomb)

struct Tutorial::SwapLesson {
  int stage;
  // A bare pointer without a length: the array needs one entry for each element of steps, since
  // both are read with the same index.
  const Slide* slides;
  // The lesson holds addresses of tables that live as long as the program, so nothing is copied
  // and nothing has to be freed.
  const std::vector<Step>* steps;
  const char* judgeTiming;   // resets the depths after each swap
  const char* comboFinish;   // counts the chains
  const char* end;           // registered with the last step
  bool swapSuccessEachStep;  // later steps lock the board again after their swap
};

namespace {
const Tutorial::SwapLesson kSame4Lesson{3,
                                        kSame4Slides,
                                        &kSame4,
                                        "JudgeTimingTutorialSame4",
                                        "ComboFinishTutorialSame4",
                                        "JudgeTimingTutorialSame4_04",
                                        true};
// The names are sent as text, so each has to stand in GetMethods. With the last value false,
// SwapSuccessTutorial runs for the first swap and is not registered again for the second.
const Tutorial::SwapLesson kSame5Lesson{5,
                                        kSame5Slides,
                                        &kSame5,
                                        "JudgeTimingTutorialSame5",
                                        "ComboFinishTutorialSame5",
                                        "JudgeTimingTutorialSame5_02",
                                        false};
const Tutorial::SwapLesson kBombLesson{4,
                                       kBombSlides,
                                       &kBomb,
                                       "JudgeTimingTutorialBomb",
                                       "ComboFinishTutorialBomb",
                                       "JudgeTimingTutorialBomb_02",
                                       false};
}  // namespace

// Sets up the first step's text, fingers and handlers. Its hint and lock come from
// UpdateSwapLesson, which renews them each frame until the swap is made.
void Tutorial::StartSwapLesson(const SwapLesson& lesson) {
  if (!Starts(lesson.stage)) return;
  // Just the address is kept and read on later frames, so the lesson has to outlive the stage, as
  // the constants above do.
  swapLesson_ = &lesson;
  Open(lesson.slides[0].text);
  SetFinger(true, lesson.slides[0].start, lesson.slides[0].goal, kSlant);
  if (blockManager) {
    Register(blockManager->judgeTimingCallMethodList, lesson.judgeTiming);
    Register(blockManager->comboFinishCallMethodList, lesson.comboFinish);
  }
  RegisterSwapSuccess();
  swapStep = 0;
  updateFunc = &Tutorial::UpdateSwapLesson;
}

// A later step: its text and fingers, and the hint and the lock once.
void Tutorial::EnterSwapStep(int step) {
  // Read without a check; UpdateSwapLesson has already made sure that a lesson is set.
  const SwapLesson& lesson = *swapLesson_;
  swapStep = step;
  const Slide& s = lesson.slides[step];
  Open(s.text);
  SetFinger(true, s.start, s.goal, kSlant);
  // The end handler joins on entry to the last step, so the matches of earlier swaps cannot end
  // the lesson. With four steps that is step 3, as 3 + 1 == 4.
  if (step + 1 == int(lesson.steps->size()) && blockManager)
    Register(blockManager->judgeTimingCallMethodList, lesson.end);
  // SwapSuccessTutorial took its entry off the list at the previous swap. Without a new one the
  // board would not be locked after this step's swap.
  if (lesson.swapSuccessEachStep) RegisterSwapSuccess();
  SetHint((*lesson.steps)[size_t(step)]);
}

// a; b; c; d; e. Once `count` has passed the step's index the next step
// begins; later steps stop at c, since swapSuccess stays set from the first
// swap, and keep what their entry set.
void Tutorial::UpdateSwapLesson() {
  if (StageEnded() || !swapLesson_) return;
  const auto& steps = *swapLesson_->steps;
  // With four steps, the first finished chain makes count 1, above swapStep 0, and step 1 begins;
  // a count of 2 then leads to step 2. At step 3 the first test fails, and the lesson waits for
  // its end handler.
  if (swapStep + 1 < int(steps.size()) && count > swapStep) {
    EnterSwapStep(swapStep + 1);
    return;
  }
  if (swapSuccess) return;
  OpenWhenIdle();
  SetHint(steps[size_t(swapStep)]);
}

// Leaves the locks alone, so between two steps the board stays as SwapSuccessTutorial left it. The
// next step's text opens the window again.
void Tutorial::CloseAndRest() {
  ResetBlockDepths();
  if (messageWindow) messageWindow->openFlag(false);
}

void Tutorial::TutorialSame4() {
  StartSwapLesson(kSame4Lesson);
}
void Tutorial::TutorialSame5() {
  StartSwapLesson(kSame5Lesson);
}
void Tutorial::TutorialBomb() {
  StartSwapLesson(kBombLesson);
}

void Tutorial::JudgeTimingTutorialSame4() {
  CloseAndRest();
}
void Tutorial::JudgeTimingTutorialSame5() {
  CloseAndRest();
}
void Tutorial::JudgeTimingTutorialBomb() {
  CloseAndRest();
}
// Counts finished chains for UpdateSwapLesson, which moves on one step for each. The other two
// lessons do the same, and all of them share count.
void Tutorial::ComboFinishTutorialSame4() {
  ++count;
}
void Tutorial::ComboFinishTutorialSame5() {
  ++count;
}
void Tutorial::ComboFinishTutorialBomb() {
  ++count;
}

// Does not close the window itself. JudgeTimingTutorialSame4 is still registered for the same hook
// and does that along with the depths.
void Tutorial::JudgeTimingTutorialSame4_04() {
  if (blockManager) blockManager->hintTime = LessonHintTime;
  updateFunc = &Tutorial::UpdateDummy;
  FreeAll();
}

// The end of the five-in-a-row and bomb lessons.
void Tutorial::JudgeTimingTutorialSame5_02() {
  // The routine is left in place. It does nothing more, because the last step has no successor and
  // swapSuccess has been set since the first swap.
  FreeAll();
  if (messageWindow) messageWindow->openFlag(false);
  if (blockManager) blockManager->hintTime = LessonHintTime;
}

void Tutorial::JudgeTimingTutorialBomb_02() {
  JudgeTimingTutorialSame5_02();
}

// ---- stage 6: special blocks

void Tutorial::TutorialSpecial() {
  if (!Starts(6)) return;
  Open("432");
  SetFinger(true, {32, -13.5f, 0}, {32, -65.5f, 0}, kSlant);
  // One handler is enough here: the second message is prepared as soon as the swap is judged, so
  // no chain has to be counted.
  if (blockManager) Register(blockManager->judgeTimingCallMethodList, "JudgeTimingTutorialSpecial");
  RegisterSwapSuccess();
  updateFunc = &Tutorial::UpdateSpecial;
}

void Tutorial::UpdateSpecial() {
  if (StageEnded()) return;
  // After the swap the hint is no longer renewed, but both places stay raised until the judge
  // handler runs, whichever blocks now lie there.
  if (swapSuccess) {
    RaiseCell(Covered(5, 4));
    RaiseCell(Covered(6, 4));
    return;
  }
  OpenWhenIdle();
  SetHint(kSpecial);
}

void Tutorial::JudgeTimingTutorialSpecial() {
  // The handler may be called for later matches as well. Once the lesson has ended and the dummy
  // routine is set, they must not bring its message back.
  if (updateFunc == &Tutorial::UpdateDummy) return;
  // This lesson raises covers too, so both layers are put back; ResetBlockDepths would leave the
  // covers up.
  EachCell([this](Block& b) {
    RestBlock(b);
    RestCover(b);
  });
  if (blockManager) blockManager->hintTime = LessonHintTime;
  if (messageWindow)
    messageWindow->text(LocalizationCustom::Get("433", LocalizationCustom::LocalizeType::Normal));
  if (fingers) fingers->SetActive(false);
  updateFunc = &Tutorial::UpdateSpecial_02;
}

// Shows the special blocks that the swap has left. The board stays locked from the swap on, and
// the touch that closes the message frees it.
void Tutorial::UpdateSpecial_02() {
  if (StageEnded()) return;
  OpenWhenIdle();
  EachCell([this](Block& b) {
    // Picked anew each frame, so a special block that appears or moves while the message is up is
    // raised as well. The row of a cell is indexY and its column indexX.
    if (b.type != int(BlockManager::Type::Normal)) RaiseCell({b.indexY, b.indexX, true, true});
  });
  if (!messageWindow || !messageWindow->openFlag() || !TouchBegan()) return;
  ResetBlockDepths();
  FreeAll();
  messageWindow->openFlag(false);
  // Besides ending the step, this makes JudgeTimingTutorialSpecial ignore later matches.
  updateFunc = &Tutorial::UpdateDummy;
}

// ---- stage 8: the hammer

void Tutorial::TutorialHammer() {
  if (!Starts(8)) return;
  updateFunc = &Tutorial::UpdateHammer;
  Open("434");
  if (messageObject) messageObject->transform().set_localPosition({0, 340, 0});
  if (menuFillter) menuFillter->SetActive(false);
  StageModeManager* c = stageModeManager.get();
  if (c && c->hammerPanel) {
    c->hammerPanel->depth = 8;
    // Hidden and shown again so that the panel takes the new depth.
    engine::GameObject* panel = c->hammerPanel->gameObject();
    panel->SetActive(false);
    panel->SetActive(true);
  }
  if (c && c->hammerObject) {
    // The place is saved before the shift, so that UpdateHammer can restore it exactly. The shift
    // changes z alone, which leaves the x and y used for the finger below as they were.
    hammerPos = c->hammerObject->transform().localPosition();
    c->hammerObject->transform().set_localPosition(hammerPos + V3{0, 0, -1000});
  }
  // The finger, turned as the banner leaves room, touches the hammer button
  // with its tip wherever the footer holds the button.
  const bool banner = DiamondShop::BannerDisp();
  const float turn = banner ? -180.0f : -160.0f;
  // Fixed places for the case that the fingers or the button are missing; otherwise they are
  // replaced below.
  V3 at = banner ? V3{192, -198, 0} : V3{143, -238, 0};
  if (fingers && c && c->hammerObject) {
    // SetFinger works in local coordinates, so the button's world position is converted into the
    // space of the fingers' parent first.
    const V3 button =
        fingers->transform().InverseTransformPoint(c->hammerObject->transform().position());
    const float rad = turn * std::numbers::pi_v<float> / 180;
    // Steps back from the button by the finger's length, against the direction it points. At -180
    // degrees the sine is 0 and the cosine -1, so the finger sits 24 above the button and points
    // down. At -160 it sits about 8 to the left and 23 above.
    at = {button.x + std::sin(rad) * kFingerReach, button.y - std::cos(rad) * kFingerReach, 0};
  }
  SetFinger(true, at, at, {0, 0, turn});
  if (SaveData::Data* record = BlockManager::PlayerData()) {
    // The lesson asks the player to use a hammer, so one who has none gets one.
    if (record->hammerPoint <= 0) record->hammerPoint = 1;
    // The count is remembered after that gift. UpdateHammer compares with it, and an older value
    // would look like a spent hammer.
    hammerPoint = record->hammerPoint;
  }
}

// Follows the player between two states. With the hammer not in hand the board is locked and the
// finger points at the button; with it in hand the blocks rise as targets and the finger goes
// away. The lesson ends when the stored number of hammers changes.
void Tutorial::UpdateHammer() {
  if (StageEnded() || swapSuccess) return;
  OpenWhenIdle();
  StageModeManager* c = stageModeManager.get();
  const bool armed = c && c->useHammerFlagValue;
  EachCell([this, armed](Block& b) {
    if (armed) {
      if (b.sprite) b.sprite->depth = ClassBlockDepth;
      if (b.plateSprite) b.plateSprite->depth = ClassPlateDepth;
      return;
    }
    // The player may put the hammer away again, so each frame without it undoes the highlight and
    // renews the lock.
    RestBlock(b);
    RestPlate(b);
    b.catchForgive = false;
  });
  if (fingers) fingers->SetActive(!armed);
  // Puts the button back where TutorialHammer found it. Setting the saved position again on later
  // frames changes nothing.
  if (armed && c->hammerObject) c->hammerObject->transform().set_localPosition(hammerPos);
  const SaveData::Data* record = BlockManager::PlayerData();
  // Without a player record there is no count to compare, and the lesson goes on.
  if (!record || record->hammerPoint == hammerPoint) return;
  // A hammer was spent: the lesson ends.
  updateFunc = &Tutorial::UpdateDummy;
  if (c && c->hammerSprite) c->hammerSprite->depth = 5;
  if (c && c->restHammerText) c->restHammerText->depth = 6;
  // The last frames may have left blocks raised and locked, so both are undone here. The dummy
  // routine set above keeps the lock from coming back on the next frame.
  EachCell([this](Block& b) {
    RestBlock(b);
    RestPlate(b);
    b.catchForgive = true;
  });
  if (messageWindow) messageWindow->openFlag(false);
  if (c && c->footerItem) c->footerItem->SetActive(false);
}

// ---- stage 10: obstacles; stage 34: locks

// One taught swap after the obstacle (or lock) cells have been shown once.
struct ObstacleLesson {
  int stage;
  const char* text;
  V3 start, goal;
  // The handler's name, sent by the board when it judges the taught swap.
  const char* end;
  // Blocks of this type are raised once at the start, to show the player what the text is about.
  BlockManager::Type kind;
  // Whether the covers of those blocks rise with them, as they do for the locks.
  bool cover;
  const Tutorial::SwapStep* step;
};
// The fingers slide 53 units down at x 32, about one row, which matches the swap of (4, 4) with
// (5, 4).
const ObstacleLesson kTutorial010Lesson{10,
                                        "435",
                                        {32, 38.5f, 0},
                                        {32, -14.5f, 0},
                                        "JudgeTimingTutorial010",
                                        BlockManager::Type::Hinder,
                                        false,
                                        &kTutorial010};
const ObstacleLesson kTutorial034Lesson{34,
                                        "437",
                                        {188, 194.5f, 0},
                                        {188, 142.5f, 0},
                                        "JudgeTimingTutorial034",
                                        BlockManager::Type::Lock,
                                        true,
                                        &kTutorial034};

// The routine is passed in because updateFunc takes no arguments: each lesson has a small method
// of its own that hands its constants to UpdateObstacleLesson.
void Tutorial::StartObstacleLesson(const ObstacleLesson& lesson, Routine update) {
  if (!Starts(lesson.stage)) return;
  if (stageModeManager && stageModeManager->footerItem)
    stageModeManager->footerItem->SetActive(false);
  if (!StageEnded()) Open(lesson.text);
  flag = true;
  SetFinger(true, lesson.start, lesson.goal, kSlant);
  // No swap report is registered, so swapSuccess stays out of this lesson. The hint is renewed
  // until the judge handler changes the routine.
  if (blockManager) Register(blockManager->judgeTimingCallMethodList, lesson.end);
  updateFunc = update;
}

// No parts a to d: the obstacles once, then the taught swap every frame.
void Tutorial::UpdateObstacleLesson(const ObstacleLesson& lesson) {
  if (flag) {
    EachCell([this, &lesson](Block& b) {
      // Raises the block of each matching cell, and its cover if the lesson asks for it. This
      // happens in the first frame alone; blocks that arrive later are not added.
      if (b.type == int(lesson.kind)) RaiseCell({b.indexY, b.indexX, true, lesson.cover});
    });
    flag = false;
  }
  SetHint(*lesson.step);
}

void Tutorial::InitTutorial010() {
  StartObstacleLesson(kTutorial010Lesson, &Tutorial::UpdateTutorial010);
}
void Tutorial::InitTutorial034() {
  StartObstacleLesson(kTutorial034Lesson, &Tutorial::UpdateTutorial034);
}
void Tutorial::UpdateTutorial010() {
  UpdateObstacleLesson(kTutorial010Lesson);
}
void Tutorial::UpdateTutorial034() {
  UpdateObstacleLesson(kTutorial034Lesson);
}

void Tutorial::JudgeTimingTutorial010() {
  // The hint routine has to go. If it stayed, the next frame's SetHint would raise the pair and
  // lock the board that EndSwapLesson has just freed.
  updateFunc = &Tutorial::UpdateDummy;
  ResetBlockDepths();
  if (messageWindow) messageWindow->openFlag(false);
  EndSwapLesson();
}

void Tutorial::JudgeTimingTutorial034() {
  JudgeTimingTutorial010();
}

// ---- help pictures

void Tutorial::InitTutorialGimmick() {
  // Two stages have a picture: 358 shows page 8 and 314 shows page 9. On every other stage the
  // page is null and nothing opens.
  const char* page = StageData::stageNumber == 358   ? "8"
                     : StageData::stageNumber == 314 ? "9"
                                                     : nullptr;
  if (!page) return;
  // The page number is appended to a localized name, so the picture can differ by language.
  // OpenGimmickTutorial itself checks whether the stage has been cleared.
  OpenGimmickTutorial(
      LocalizationCustom::Get("Sprite70", LocalizationCustom::LocalizeType::Normal) + page);
}

// ---- the difficult world

void Tutorial::InitTutorialDifficult001() {
  SaveData* owner = SaveData::instance();
  // Any star entry of the difficult world ends this introduction for good, whichever stage is
  // being played. Without a SaveData instance the message is shown.
  if (owner && !owner->stageStarsData.difficult.empty()) return;
  Open("484");
  updateFunc = &Tutorial::UpdateDifficult001;
}

// There is no taught swap here, so nothing is locked and no handler is registered. The four cells
// are taken by place each frame, so a block that moves into one of them is raised too.
void Tutorial::UpdateDifficult001() {
  if (messageWindow && messageWindow->openFlag() && TouchBegan()) {
    messageWindow->openFlag(false);
    ResetBlockDepths();
  }
  for (const Cell& cell : kDifficultCells) RaiseCell(cell);
}
