#pragma once
// Every sound of the board goes through these two calls: they play through
// the app manager (MainManager) when one is live, and keep the latest
// requests (at most kKept of them plus one batch, oldest dropped first) and a
// count per type since the last reset, which tests read. Neither grows with
// the length of play. The type is the index into SoundNames::SoundTypeNames.

#include <cstddef>
#include <vector>

#include "shell/main_manager.h"

namespace BoardSound {

struct Played {
  int type = 0;
  bool checkIsPlay = false;
  float pitch = 1;
  float delay = 0;
};

// The types the board plays, checked against the sound names when compiled.
inline constexpr int FallFinish = int(MainManager::Sound("FallFinish"));
inline constexpr int SpecialBlockCreate = int(MainManager::Sound("SpecialBlockCreate"));
inline constexpr int RainbowBlockCreate = int(MainManager::Sound("RainbowBlockCreate"));
inline constexpr int SpecialMixLine = int(MainManager::Sound("SpecialMixLine"));
inline constexpr int ClearBlock = int(MainManager::Sound("ClearBlock"));
inline constexpr int Rest5Touch = int(MainManager::Sound("Rest5Touch"));
inline constexpr int RebornLockBreak = int(MainManager::Sound("RebornLockBreak"));
inline constexpr int RebornLockReborn = int(MainManager::Sound("RebornLockReborn"));
// Swaps, release finish and combo ends.
inline constexpr int BlockSwap = int(MainManager::Sound("BlockSwap"));
inline constexpr int BlockClash = int(MainManager::Sound("BlockClash"));
inline constexpr int HinderCrush = int(MainManager::Sound("HinderCrush"));
inline constexpr int LockCrush = int(MainManager::Sound("LockCrush"));
inline constexpr int Seed = int(MainManager::Sound("Seed"));
inline constexpr int Mushroom = int(MainManager::Sound("Mushroom"));
inline constexpr int Flower = int(MainManager::Sound("Flower"));
inline constexpr int Ribbon = int(MainManager::Sound("Ribbon"));
inline constexpr int MouseBorn = int(MainManager::Sound("MouseBorn"));
inline constexpr int TimeBomb = int(MainManager::Sound("TimeBomb"));

void PlaySound(int type, bool checkIsPlay);
void PlayDelaydSound(int type, float pitch, float delay);

// Requests kept whatever the length of play.
inline constexpr size_t kKept = 256;

// The latest requests since the last reset, oldest first: all of them up to
// kKept, never more than 2 x kKept (the engine reset clears them).
const std::vector<Played>& Requests();
// How many requests of `type` since the last reset.
long Count(int type);
void Reset();

}  // namespace BoardSound
