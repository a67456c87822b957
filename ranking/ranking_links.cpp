#include "ranking/ranking_links.h"

#include "ranking/finger_prefs.h"

void RegisterRankingLinks() {
  RegisterFingerHooks();
}
