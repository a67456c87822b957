#include "ranking/ranking_links.h"

#include "ranking/finger_prefs.h"
#include "ranking/ranking_manager.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "social/social_links.h"

void RegisterRankingLinks() {
  RegisterFingerHooks();
  social_links::Hooks().setRankingAutoOpen = [](bool on) { RankingManager::AutoOpen() = on; };
  header_links::Hooks().setRankingToStage = [] {
    RankingManager::stageSelectToRankingFlag() = true;
  };
  dialog_links::Hooks().stageSelectToRankingFlag = [](bool on) {
    RankingManager::stageSelectToRankingFlag() = on;
  };
}
