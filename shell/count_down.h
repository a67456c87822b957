#pragma once
// A countdown of the record (seconds left): only a running one (above 0)
// counts, and it stops at 0, so a timer at -1 ("not started") stays there.
//
//   CountDown(d.stageFreeTimer, engine::Time::deltaTime);

inline void CountDown(float& timer, float seconds) {
  if (timer > 0) {
    timer -= seconds;
    if (timer < 0) timer = 0;
  }
}
