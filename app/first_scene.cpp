#include "app/first_scene.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "net/asset_bundle_load_manager.h"
#include "shell/scene_manager2.h"

namespace {

bool Loading(const std::string& scene) {
  return scene == "Start" || scene == AssetBundleLoadManager::kSceneName;
}

void EndHold(int callback) {
  engine::InputDevice::Hold(false);
  engine::Scenes::RemoveSceneLoaded(callback);
}

// The first whole scene past the loading ones is up once the scene changer's
// fade-in is over: until then its veil takes every touch. Any later scene
// ends the hold too, so input is never held for good. The engine's reset
// drops both the hold and the callback.
void HoldInputWhileLoading() {
  engine::InputDevice::Hold(true);
  static int callback = -1;
  static bool waiting = false;
  waiting = false;
  callback =
      engine::Scenes::AddSceneLoaded([](const std::string& name, engine::LoadSceneMode mode) {
        if (mode != engine::LoadSceneMode::Single || Loading(name)) return;
        SceneManager2* changer = SceneManager2::instance();
        if (waiting || !changer) {
          EndHold(callback);
          return;
        }
        waiting = true;
        const int id = callback;
        changer->FadeinFinish.push_back([id] { EndHold(id); });
      });
}

}  // namespace

void LoadFirstScene(const std::string& scene) {
  // The player's start; a run started at a later scene takes input at once.
  if (scene == "Start" && engine::Scenes::IsRegistered(scene)) HoldInputWhileLoading();
  if (scene == AssetBundleLoadManager::kSceneName)
    AssetBundleLoadManager::LoadSceneToTitle();
  else
    engine::Scenes::LoadScene(scene);
}
