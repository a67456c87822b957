#pragma once
// Every sound of the board goes through these two calls. The type is the
// index into SoundNames::SoundTypeNames. Until the app manager plays effects
// they only keep a list of what was asked, which tests read.

#include <vector>

namespace BoardSound {

struct Played {
  int type = 0;
  bool checkIsPlay = false;
  float pitch = 1;
  float delay = 0;
};

// Named types the board plays.
enum Type : int {
  FallFinish = 4,
  SpecialBlockCreate = 11,
  RainbowBlockCreate = 12,
  SpecialMixLine = 13,
  ClearBlock = 15,
  Rest5Touch = 43,
  RebornLockBreak = 46,
  RebornLockReborn = 47,
};

void PlaySound(int type, bool checkIsPlay);
void PlayDelaydSound(int type, float pitch, float delay);

// What was asked since the last reset (the engine reset clears it).
const std::vector<Played>& Requests();
void Reset();

}  // namespace BoardSound
