#include "app/game_scenes.h"

#include "app/demo_scene.h"
#include "board/board_scene.h"
#include "engine/ui/sample_scene.h"
#include "pets/pet_sample_scene.h"
#include "play/level_meter.h"
#include "play/stage_scene.h"
#include "play/stage_show.h"
#include "select/cage_windows.h"
#include "select/create_stage_scene.h"
#include "select/ready_window.h"
#include "select/stage_select_scene.h"
#include "shell/message_window_sample.h"
#include "shell/shell_scenes.h"
#include "shop/shop_links.h"
#include "social/social_links.h"

void RegisterGameScenes() {
  RegisterShellScenes();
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
  RegisterSocialLinks();
  RegisterStageSelectScenes();
  RegisterLevelMeterBar();
  RegisterPetSampleScene();
}
