/*
 * Turns a back press into a screen change chosen by the active scene's name, and does nothing in a
 * scene it doesn't list. ModeBack first checks whether something on the screen has the key, then
 * loads the next scene and, except on the way out of Ranking, reports the click to analytics. The
 * five flags live in one shared object, written through the references the accessors return.
 */
#include "shell/android_back_button_custom.h"

#include "engine/core/scenes.h"
#include "framework/analytics_manager.h"
#include "framework/reset_static.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shell/shell_links.h"
#include "state/save_data.h"

namespace {

struct Flags {
  bool EventRankingFlag = false, WeeklyEventRankingFlag = false, BattleEventRankingFlag = false,
       GuildEventRankingFlag = false, NormalRankingFlag = false;
};
// The accessors and ModeBack all use this one object, so a flag set through a returned reference
// counts at the next press.
Flags& F() {
  return ResetStatic<Flags>();
}

// The interstitial of a screen switch.
constexpr int ScreenSwitchingInterstitical = 15;

// The label names the route: StageSelect_Cage is a press on the map that leads to the house.
void LoadThenReport(const char* scene, const char* category, const char* label) {
  SceneManager2::Load(scene);
  AnalyticsManager::SendEvent(category, "Click", label);
}

}  // namespace

bool& AndroidBackButtonCustom::EventRankingFlag() {
  return F().EventRankingFlag;
}
bool& AndroidBackButtonCustom::WeeklyEventRankingFlag() {
  return F().WeeklyEventRankingFlag;
}
bool& AndroidBackButtonCustom::BattleEventRankingFlag() {
  return F().BattleEventRankingFlag;
}
bool& AndroidBackButtonCustom::GuildEventRankingFlag() {
  return F().GuildEventRankingFlag;
}
bool& AndroidBackButtonCustom::NormalRankingFlag() {
  return F().NormalRankingFlag;
}

void AndroidBackButtonCustom::ModeBack() {
  const std::string scene = engine::Scenes::GetActiveSceneName();
  auto& hooks = shell_links::Hooks();
  if (scene == "Ranking") {
    SceneManager2::Load("StageSelect000");
  } else if (scene == "StageSelect000") {
    const Flags& f = F();
    if (f.EventRankingFlag || f.NormalRankingFlag || f.WeeklyEventRankingFlag ||
        f.BattleEventRankingFlag || f.GuildEventRankingFlag)
      return;  // the ranking window handles the key
    SaveData* owner = SaveData::instance();
    if (owner && owner->data.cageStartFlag)
      LoadThenReport("Cage", "StageSelect", "StageSelect_Cage");
    else
      LoadThenReport("Title", "StageSelect", "StageSelect_Title");
  } else if (scene == "Cage") {
    if (shell_links::CallOr(hooks.visitMode, false) ||
        shell_links::CallOr(hooks.rouletteAnimationNow, false))
      return;
    // Without a manager the ad is skipped, and the title is loaded all the same.
    if (MainManager* manager = MainManager::instance())
      manager->PlaySpecialAd(ScreenSwitchingInterstitical);
    LoadThenReport("Title", "Cage", "Cage_Title");
  }
}
