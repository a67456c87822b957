/*
 * Plays the sleeping sound on a timer that advances only while the house reports a pet asleep in
 * the bed, and switches the squash tween's object on and off.
 */
#include "pets/bed_manager.h"

#include "engine/core/time.h"
#include "shell/main_manager.h"
#include "state/cage_cats.h"

void BedManager::Update() {
  if (!stationaryMove || !cageManager || !cageManager->CheckBedSleepCat()) return;
  // The timer is tested before it grows and keeps its value between naps, so a later nap's first
  // sound may come early.
  if (sePlayTime > SoundInterval) {
    if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("FatHouse"));
    sePlayTime = 0;
  }
  sePlayTime += engine::Time::deltaTime;
}

void BedManager::End() {
  transform().set_localScale({1, 1, 1});
  if (tweenScale) {
    tweenScale->transform().set_localScale({1, 1, 1});
    tweenScale->SetActive(false);
  }
}

void BedManager::Reset() {
  if (tweenScale) tweenScale->SetActive(true);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("FatHouse"));
}
