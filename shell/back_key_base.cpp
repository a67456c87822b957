/*
 * Counts the lock down by frame time before testing the key, so an Escape pressed while locked is
 * dropped, not kept.
 */
#include "shell/back_key_base.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

void AndroidBackButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidBackButton::LateUpdate() {
  if (span > 0) span -= engine::Time::deltaTime;
  if (span <= 0 && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    span = Span;
    Execute();
  }
}
