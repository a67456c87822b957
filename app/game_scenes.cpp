/*
 * Calls each folder's registration in turn, then fills the hooks that need two folders at once:
 * the event uploads get readers of stage play's values, and the house gets a builder that ties its
 * achievements to the unlock notice. The full start-up runs all of this first and adds the play
 * lock's timer and the pet and town links.
 */
#include "app/game_scenes.h"

#include "ads/ads_links.h"
#include "app/demo_scene.h"
#include "app/event_window_links.h"
#include "app/game_links.h"
#include "board/board_scene.h"
#include "engine/ui/sample_scene.h"
#include "pets/album_scene.h"
#include "pets/babyroom_scene.h"
#include "pets/cage_scene.h"
#include "pets/cage_window_manager.h"
#include "pets/pet_sample_scene.h"
#include "pets/showroom_scene.h"
#include "play/level_meter.h"
#include "play/stage_mode_manager.h"
#include "play/stage_scene.h"
#include "play/stage_show.h"
#include "play/unlock_manager.h"
#include "ranking/event_score_upload.h"
#include "ranking/ranking_links.h"
#include "select/cage_windows.h"
#include "select/create_stage_scene.h"
#include "select/play_lock_timer.h"
#include "select/ready_window.h"
#include "select/stage_select_scene.h"
#include "shell/message_window_sample.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"
#include "shop/shop_links.h"
#include "social/social_links.h"
#include "state/cage_cats.h"
#include "town/showroom_footprint.h"

void RegisterGameScenes() {
  RegisterShellScenes();
  RegisterCageScene();  // the house, over the shell's scenes
  RegisterEngineDemoScene();
  engine::ui::RegisterSampleScenes();
  RegisterMessageWindowSample();
  RegisterBoardScenes();
  RegisterStageShowScenes();
  RegisterReadyWindow();
  RegisterStageScenes();
  RegisterCreateStageScene();
  RegisterCageWindows();
  RegisterShopLinks();
  RegisterAdsLinks();
  RegisterSocialLinks();
  RegisterRankingLinks();
  RegisterGameLinks();
  // The event uploads read stage play's event flags (play sits above them).
  event_upload::PlayHooks() = {[] { return StageModeManager::AccumulationEventFlag; },
                               [] { return StageModeManager::EnemyId; }};
  RegisterEventPlayLinks();
  RegisterStageSelectScenes();
  RegisterLevelMeterBar();
  RegisterPetSampleScene();
  RegisterBabyroomScene();
  RegisterAlbumLinks();
  RegisterShowroomFootprint();
  RegisterShowroomScene();
  // The house pops achievements through the unlock notice the stage
  // screens add to it (the pets cannot reach up to that window).
  shell_links::Hooks().buildCageWindows.push_back([](engine::GameObject*) {
    // Both lookups wait until the builder runs, since the house and the notice are scene objects.
    // This builder is appended behind any that the calls above have added, so when the list runs
    // in order, a notice made by an earlier builder is found.
    auto houses = engine::FindObjectsOfType<CageManager>(true);
    auto notices = engine::FindObjectsOfType<UnlockManager>(true);
    if (houses.empty() || notices.empty()) return;
    // The stored callback can outlive the notice, so it holds a Ref and tests it on each call; a
    // plain pointer would dangle once the notice is destroyed.
    engine::Ref<UnlockManager> notice(notices.front());
    houses.front()->unlockAchieve = [notice](int category, int itemId, int count) {
      if (notice) notice->UnlockAchieve(category, itemId, count);
    };
  });
}

void RegisterGameStart() {
  RegisterGameScenes();
  RegisterPlayLockTimer();  // the lock's wait counts down in every scene
  RegisterPetAndTownLinks();
}
