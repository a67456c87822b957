/*
 * Installs the hook that takes elapsed seconds off the saved play lock timer, if a save exists.
 */
#include "select/play_lock_timer.h"

#include "shell/count_down.h"
#include "shell/shell_links.h"
#include "state/save_data.h"

void RegisterPlayLockTimer() {
  shell_links::Hooks().stagePlayLockTimer = [](float seconds) {
    if (SaveData* owner = SaveData::instance()) CountDown(owner->data.playLockTimer, seconds);
  };
}
