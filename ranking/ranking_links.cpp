/*
 * Fills hooks of the shell, social and stage code with small functions that read or write the
 * ranking managers' static state at the moment they are called.
 */
#include "ranking/ranking_links.h"

#include "ranking/finger_prefs.h"
#include "ranking/ranking_manager.h"
#include "ranking/ranking_managers.h"
#include "ranking/ranking_scene.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "social/social_links.h"
#include "stages/world_manager.h"

void RegisterRankingLinks() {
  RegisterFingerHooks();
  // This hook is a list and grows with each call, so registering twice without a reset in between
  // would leave two entries, while the hooks assigned below are simply overwritten.
  shell_links::Hooks().buildCageWindows.push_back(&BuildCageStrokeRanking);
  social_links::Hooks().setRankingAutoOpen = [](bool on) { RankingManager::AutoOpen() = on; };
  header_links::Hooks().setRankingToStage = [] {
    RankingManager::stageSelectToRankingFlag() = true;
  };
  WorldManager::Links& world = WorldManager::Hooks();
  world.eventId = [] { return EventRankingManager::EventId(); };
  world.weeklyEventId = [] { return WeeklyEventRankingManager::EventId(); };
  world.battleEventId = [] { return BattleEventRankingManager::EventId(); };
  world.guildEventId = [] { return GuildEventRankingManager::EventId(); };
  dialog_links::Hooks().stageSelectToRankingFlag = [](bool on) {
    RankingManager::stageSelectToRankingFlag() = on;
  };
}
