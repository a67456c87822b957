/*
 * Runs the title scene: sets up its buttons, picks the exit dialog, starts the game on a touch and
 * opens the title ad. Start does the one-time setup, while both Update methods check their
 * conditions each frame and use flags so that an ad starts only once.
 */
#include "shell/title_manager.h"

#include "engine/input/input.h"
#include "framework/reset_static.h"
#include "shell/main_manager.h"
#include "shell/phone_links.h"
#include "shell/scene_manager2.h"
#include "shell/shell_links.h"
#include "state/save_data.h"

namespace {
struct Statics {
  bool SceneChangeFlag = false;
};
void Show(engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}
}  // namespace

// Kept outside the object, so the flag can still be read after the title scene is gone.
bool& TitleManager::SceneChangeFlag() {
  return ResetStatic<Statics>().SceneChangeFlag;
}

void TitleManager::Start() {
  auto& hooks = shell_links::Hooks();
  phone_links::RequestOfferWallBalance();
  Show(androidMoreButton, true);
  Show(iOSMoreButton, false);
  Show(dewbugObject, MainManager::IsDebug());
  shell_links::CallIf(hooks.strokeAnimal);
  if (MainManager* manager = MainManager::instance()) manager->RetryRegistration();
}

void TitleManager::Update() {
  MainManager* manager = MainManager::instance();
  const bool referrer = manager && manager->adReferrerFlag;
  Show(adExitDialog, !referrer);
  // Also covers a missing manager, so the code below may use the pointer without a check.
  if (!referrer) {
    Show(adExitDialogReferrer, false);
    return;
  }
  // The referrer dialog stays hidden until the interstitial has ended, whatever its result.
  Show(adExitDialogReferrer, exitInterstitialEndFlag);
  if (manager->backbuttonAdFlag && engine::Input::GetKeyUp(engine::KeyCode::Escape) &&
      !exitInterstitialStartFlag) {
    exitInterstitialStartFlag = true;
    engine::Ref<TitleManager> self = this;
    // The callback may run after the scene has changed, so it checks its own reference and fetches
    // the manager again.
    manager->PlayReferrerInterstitial([self](bool result) {
      if (self) self->exitInterstitialEndFlag = true;
      if (MainManager* m = MainManager::instance()) m->ReferrerInterstitialResult(result);
    });
  }
}

void TitleManager::TouchToStart() {
  SceneManager2::Load("Cage");
  SceneChangeFlag() = true;
}

void TitleManager::Positive() {
  if (MainManager* manager = MainManager::instance()) manager->Finish();
}

// Lists the methods that can be found by name; the parent's table is passed in so that its entries
// stay reachable.
const engine::MethodTable* TitleManager::GetMethods() const {
  static const engine::MethodTable table(
      engine::Behaviour::GetMethods(),
      {engine::Method("TouchToStart", &TitleManager::TouchToStart),
       engine::Method("Positive", &TitleManager::Positive),
       engine::Method("InitAdExitDialog", &TitleManager::InitAdExitDialog)});
  return &table;
}

void TitleAdOpner::Update() {
  if (!adController || play) return;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  auto& hooks = shell_links::Hooks();
  const int adDispStage = shell_links::CallOr(hooks.adDispStage, 99999);
  // A hook value of 5 needs at least 4 entries in the star list. Without a hook the limit is
  // 99998, which in effect turns the ad off.
  if (int(owner->data.stageStars.size()) < adDispStage - 1) return;
  // An ad that is not loaded yet leaves play unset, so the next frame tries again.
  if (!shell_links::CallOr(hooks.adManagerIsLoaded, false)) return;
  play = true;
  shell_links::CallIf(hooks.playTitleAd);
}
