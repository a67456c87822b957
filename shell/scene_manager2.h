#pragma once
// SceneManager2: the one way scenes change. A request covers the screen with
// the fade panel, saves the record when the scene being left changes it, loads
// the new scene and uncovers the screen, then runs the one-shot finish
// actions. One live instance, kept through scene loads; it is the bundle
// loading scene's SceneChanger.
//
//   SceneManager2::Load("Cage");                        // dropped while one is pending
//   SceneManager2::instance()->FadeinFinish.push_back([] { ... });
//
// Without a live loader (a scene started on its own) a request goes straight
// to the engine.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/panel.h"
#include "net/asset_bundle_load_manager.h"

class SceneManager2 : public engine::Behaviour {
 public:
  // The step run every frame.
  enum class Step { None, Fadein, Fadeout, FadeIdle, FadeinComplete };

  // ---- scene data
  engine::Ref<engine::GameObject> loading;  // shown from the request to the fade-in's end
  engine::Ref<engine::ui::Panel> fadeSprite;
  float fadeTime = 0;
  engine::Ref<engine::ui::Panel> tutorial;  // used instead while the town tutorial is at 0

  // ---- kept by the code
  float fadeTimer = 0;
  // Run once at the end of the next completed fade-in, then cleared.
  std::vector<std::function<void()>> FadeinFinish;
  Step _update = Step::None;
  std::string _nextSceneName;
  bool isSave = false;
  int _fadeIdle = 0;

  static SceneManager2* instance();
  // Requests a change to sceneName; ignored while one is pending.
  static void Load(const std::string& sceneName);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class Changer : public AssetBundleLoadManager::SceneChanger {
   public:
    void Load(const std::string& scene) override { SceneManager2::Load(scene); }
    void SetFadeAlpha(float alpha) override;
    void AddFadeinFinish(std::function<void()> action) override;
    void ShowLoading() override;
  };

  void Request(const std::string& sceneName);
  void Fadeout();
  void FadeIdle();
  void Fadein();
  void FadeinCompleteStep();
  void UpdateTutorial();
  void SetAlpha(float alpha, bool tutorialToo);
  void SetLoading(bool show);

  Changer changer_;
  bool isInstance_ = false;
};
