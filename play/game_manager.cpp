/*
 * Sets up the stage's window, labels and score, pauses and resumes board and clock, adds the score
 * bonus and answers the back key. Start prepares the window, registers the bonus and then hands
 * over to OnStart; building the board is left to Init. The entry put in the board's release list
 * leads to BlockReleaseBonus, which raises the score before the score doors are tested. Stop and
 * StopFinish work as a pair through timeStopTemp.
 */
#include "play/game_manager.h"

#include <algorithm>

#include "board/board_parts.h"
#include "engine/input/input.h"
#include "play/count_text.h"
#include "play/effect.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "play/time_gauge.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

void GameManager::Start() {
  InitWindow();
  InitBlockReleaseBonus();
  if (MainManager* main = MainManager::instance()) main->OpenInformationDialog(1);
  OnStart();
}

void GameManager::Init() {
  InitBlockManager();
  InitWindow();
}

void GameManager::InitBlockManager() {
  if (!blockManager) return;
  blockManager->set_enabled(true);  // the scene keeps an unbuilt board still
  blockManager->Init();
}

void GameManager::InitWindow() {
  if (resultWindow) resultWindow->InitOpenAnimation();
  if (resultLogo) {
    // The logo is active but fully transparent, so it can be revealed later by its alpha alone.
    resultLogo->gameObject()->SetActive(true);
    resultLogo->set_alpha(0);
  }
  if (StageModeManager::BattleFlag || StageModeManager::GuildFlag) {
    if (stageNoLabel) stageNoLabel->set_text("");
    return;
  }
  if (StageData::endlessEventFlag) {
    if (stageNoLabel) stageNoLabel->set_text("Event");
    return;
  }
  const std::string stage =
      LocalizationCustom::Get("StageName", LocalizationCustom::LocalizeType::Normal);
  if (stageNoLabel) stageNoLabel->set_text(CountText(stage, WorldManager::GetStageNumber()));
  if (stageNoLabel2)
    stageNoLabel2->set_text(CountText(stage + " ", WorldManager::GetStageNumber()));
}

void GameManager::InitBlockReleaseBonus() {
  if (BlockManager* board = blockManager.get()) {
    // The board's list holds plain functions; this one is found again by
    // the marker it carries, so a second set-up replaces it.
    auto& funcs = board->blockReleaseFuncs;
    funcs.erase(std::remove_if(funcs.begin(), funcs.end(),
                               [this](const std::function<void()>& f) {
                                 // The target lookup gives null for functions of another type, so
                                 // entries registered by others stay in the list, as does a bonus
                                 // owned by another controller.
                                 const auto* bonus = f.target<ReleaseBonus>();
                                 return bonus && bonus->owner.get() == this;
                               }),
                funcs.end());
    funcs.push_back(ReleaseBonus{this});
  }
  if (score) score->currentValue = 0;
  if (timeGauge) timeGauge->stop = true;
}

void GameManager::Stop() {
  if (StageModeManager::BattleFlag) return;
  if (blockManager) blockManager->stopFlag = true;
  if (timeGauge) {
    // The gauge's own state is kept, so closing a window does not start a clock that was already
    // stopped before it opened.
    timeStopTemp = timeGauge->stop;
    timeGauge->stop = true;
  }
}

void GameManager::StopFinish() {
  if (blockManager) blockManager->stopFlag = false;
  if (timeGauge) timeGauge->stop = timeStopTemp;
}

void GameManager::BlockReleaseBonus() {
  BlockManager* board = blockManager.get();
  if (!board) return;
  // A release score of 30 at combo 3 adds 90. BreakDoor below is given the new total, so the
  // addition has to come first.
  if (score) score->currentValue += board->releaseScore * board->comboCount;
  if (!StageModeManager::BattleFlag && effect) effect->TweenEffect(board->comboCount);
  if (score) board->BreakDoor(nullptr, score->currentValue, int(LockDoor::LockType::Score));
}

void GameManager::UpdateMenuWindow() {
  MessageWindow* menu = menuWindow.get();
  if (menu && menu->endMyFillter && menu->endMyFillter->activeInHierarchy()) {
    // While the menu's filter is showing, the counter is held at 5. After it goes, five more
    // frames ignore the key and the sixth reads it again.
    skipFrame = SkipFrame;
    return;
  }
  if (skipFrame > 0) {
    --skipFrame;
    return;
  }
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  skipFrame = SkipFrame;
  // The order decides what one press does: a shown result swallows it, an open help paper closes
  // first, then an open menu, and only after these may the menu open.
  if ((resultWindow && resultWindow->gameObject()->activeInHierarchy()) || resultFlag) return;
  if (helpManager && helpManager->helpPaper && helpManager->helpPaper->activeInHierarchy()) {
    helpManager->EndPaper();
    return;
  }
  if (menu && menu->IsOpen()) {
    menu->Close();
    return;
  }
  // A board that is already stopped keeps the menu shut, so the Stop below cannot overwrite the
  // clock state saved by an earlier pause.
  if (blockManager && blockManager->stopFlag) return;
  if (menu) menu->Open();
  Stop();
}

const engine::MethodTable* GameManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Stop", &GameManager::Stop),
          engine::Method("StopFinish", &GameManager::StopFinish),
          engine::Method("BlockReleaseBonus", &GameManager::BlockReleaseBonus),
      });
  return &table;
}
