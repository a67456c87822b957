/*
 * Pulses the second sprite of a finger each frame: at timer 0.5 its scale is 1.25 and its alpha
 * 0.5.
 */
#include "play/tutorial_finger.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void TutorialFinger::Update() {
  fingerMoveLoopTimer += engine::Time::deltaTime;
  if (fingerMoveLoopTimer > 1) fingerMoveLoopTimer = 0;
  if (fingers.size() < 2 || !fingers[1]) return;
  const float s = 1 + 0.5f * fingerMoveLoopTimer;
  fingers[1]->transform().set_localScale({s, s, s});
  fingers[1]->set_alpha(1 - fingerMoveLoopTimer);
}
