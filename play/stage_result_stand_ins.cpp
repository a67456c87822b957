// Stand-ins for the clear result and the continue offer until that work
// lands: each records the hand-over and opens the result window.

#include "play/result_window.h"
#include "play/stage_mode_manager.h"
#include "play/stage_scene.h"

void StageModeManager::OpenClear() {
  recordAnimeFlag = true;
  if (resultWindow) resultWindow->Open();
}

void StageModeManager::ContinueAnimation() {
  continueAnimationFlag = true;
  gameOver = true;
  if (resultWindow) resultWindow->Open();
}

void StageModeManager::SetTimeUp(const std::string& methodName) {
  if (methodName == "OpenClear") OpenClear();
}

void StageModeManager::Stalemate() {
  gameOverStartFalg = true;
  gameOver = true;
  if (resultWindow) resultWindow->Open();
}

void WireStageResults(StageScene&) {}
