#pragma once
// The play lock's wait counts down as the free-play timer does: the app
// manager hands it the whole seconds spent away at start-up and on resume,
// then each frame's time; a running wait stops at 0, a wait not started
// (-1) stays. Register once at start-up; the engine reset drops it.
//
//   RegisterPlayLockTimer();

void RegisterPlayLockTimer();
