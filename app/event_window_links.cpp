/*
 * Connects event play to the managers that hold its state, by filling hooks for other code to call
 * later. Registration itself changes no flag and builds no window. One hook sends a flag to the
 * manager that owns it, one copies a rival's record into the stage's enemy fields, and a builder
 * added to the house's list makes the guild window under the UI object it is given.
 */
#include "app/event_window_links.h"

#include "engine/core/game_object.h"
#include "play/stage_mode_manager.h"
#include "ranking/event_play_links.h"
#include "ranking/event_window_scene.h"
#include "select/stage_select_manager.h"
#include "shell/header.h"
#include "shell/shell_links.h"

void RegisterEventPlayLinks() {
  using event_play::Flag;
  event_play::Hooks() = {[](Flag flag, bool on) {
                           // There is no default case, so a compiler that checks switches over
                           // enums can report a new Flag not handled here.
                           switch (flag) {
                             case Flag::WeeklyEvent:
                               StageModeManager::WeeklyEvent = on;
                               return;
                             case Flag::BattleFlag:
                               StageModeManager::BattleFlag = on;
                               return;
                             case Flag::GuildFlag:
                               StageModeManager::GuildFlag = on;
                               return;
                             case Flag::AccumulationEventFlag:
                               StageModeManager::AccumulationEventFlag = on;
                               return;
                             case Flag::StageEventFlag:
                               StageSelectManager::StageEventFlag() = on;
                               return;
                           }
                         },
                         [](const event_records::Rival& rival) {
                           StageModeManager::EnemyScore = rival.score;
                           StageModeManager::EnemyId = rival.id;
                           StageModeManager::EnemyName = rival.name;
                           StageModeManager::EnemyCatNo = rival.catId;
                           StageModeManager::EnemyBedNo = rival.bedId;
                         }};
  // The house has no stage select: its guild window's play button sets the
  // event up and goes on to the stage select, which plays it.
  shell_links::Hooks().buildCageWindows.push_back([](engine::GameObject* ui) {
    // The header is looked up when the builder runs, not at registration; with none found, the
    // window gets a null one.
    auto bars = engine::FindObjectsOfType<Header>(true);
    BuildEventWindow(ui, EventKind::GuildEvent, bars.empty() ? nullptr : bars.front(), nullptr);
  });
}
