/*
 * Runs a scene change as a state machine, one step a frame: Fadeout covers the screen, FadeIdle
 * saves and loads behind the cover, Fadein uncovers it, and the completed step runs the finish
 * actions before the machine rests in None. Both fades share fadeTimer, which runs up to fadeTime
 * and back to 0, so a reversed fade goes on from the current alpha. A non-empty _nextSceneName
 * marks a change as pending.
 */
#include "shell/scene_manager2.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/resources.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

struct Statics {
  engine::Ref<SceneManager2> instance;
};
Statics& S() {
  return ResetStatic<Statics>();
}

bool IsSaveScene(const std::string& name) {
  return name == "Cage" || name == "BabyRoom" || name == "Stage";
}

}  // namespace

SceneManager2* SceneManager2::instance() {
  return S().instance.get();
}

void SceneManager2::Load(const std::string& sceneName) {
  if (SceneManager2* loader = instance())
    loader->Request(sceneName);
  else
    engine::Scenes::LoadScene(sceneName);
}

void SceneManager2::Awake() {
  if (S().instance) {
    // isInstance_ stays false here, so the duplicate's OnDestroy leaves the live instance
    // registered.
    engine::Destroy(this);
    return;
  }
  S().instance = this;
  isInstance_ = true;
  engine::DontDestroyOnLoad(gameObject());
  AssetBundleLoadManager::SetSceneChanger(&changer_);
  _update = Step::Fadein;
  // A full timer makes the first fade-in start from a covered screen.
  fadeTimer = fadeTime;
  if (!fadeSprite) Debug::LogError("fadeSprite");
}

void SceneManager2::OnDestroy() {
  if (!isInstance_ || S().instance.get() != this) return;
  S().instance = nullptr;
  // The changer is a member of this object, so its address must not stay registered after it.
  AssetBundleLoadManager::SetSceneChanger(nullptr);
}

void SceneManager2::Update() {
  UpdateTutorial();
  switch (_update) {
    case Step::Fadein:
      Fadein();
      break;
    case Step::Fadeout:
      Fadeout();
      break;
    case Step::FadeIdle:
      FadeIdle();
      break;
    case Step::FadeinComplete:
      FadeinCompleteStep();
      break;
    case Step::None:
      break;
  }
}

void SceneManager2::Request(const std::string& sceneName) {
  if (!_nextSceneName.empty()) return;  // dropped, not queued
  isSave = IsSaveScene(engine::Scenes::GetActiveSceneName());
  engine::Time::timeScale = 1;
  Resources::LoadStop = true;
  _nextSceneName = sceneName;
  if (MainManager* manager = MainManager::instance()) manager->DisplayFillter(true);
  SetLoading(true);
  _update = Step::Fadeout;
}

void SceneManager2::Fadeout() {
  fadeTimer += engine::Time::deltaTime;
  // With fadeTime 0.1 and the timer at 0.05 the alpha is 0.5; a fadeTime of 0 covers at once
  // instead of dividing by zero.
  SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : 1, true);
  if (fadeTimer >= fadeTime) {
    fadeTimer = fadeTime;
    SetAlpha(1, true);
    _update = Step::FadeIdle;
  }
}

void SceneManager2::FadeIdle() {
  // One case a frame, so the cover is held for five frames. Both saves come before the load, while
  // the scene being left is still up.
  switch (_fadeIdle) {
    case 0:
      if (isSave)
        if (SaveData* owner = SaveData::instance()) owner->SaveOtherData();
      break;
    case 1:
      if (isSave)
        if (SaveData* owner = SaveData::instance()) owner->Save();
      break;
    case 2:
      engine::Scenes::LoadScene(_nextSceneName);
      break;
    case 3:
      break;  // the new scene comes up
    default:
      // The name is cleared only here, so requests made during the hold are dropped, while one
      // made during the fade-in is accepted and turns it back.
      _nextSceneName.clear();
      _update = Step::Fadein;
      _fadeIdle = 0;
      // A new scene without a resource manager must not block loads for good.
      Resources::LoadStop = false;
      return;
  }
  ++_fadeIdle;
}

void SceneManager2::Fadein() {
  fadeTimer -= engine::Time::deltaTime;
  SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : 0, true);
  if (fadeTimer <= 0) {
    fadeTimer = 0;
    SetAlpha(0, false);  // the tutorial panel keeps its last value
    _update = Step::FadeinComplete;
  }
}

void SceneManager2::FadeinCompleteStep() {
  // Set before the actions run, so an action that requests a scene can switch to Fadeout without
  // being overwritten.
  _update = Step::None;
  SetLoading(false);
  if (MainManager* manager = MainManager::instance()) manager->DisplayFillter(false);
  // Actions added while these run wait for the next completed fade-in.
  std::vector<std::function<void()>> actions;
  actions.swap(FadeinFinish);
  for (auto& action : actions)
    if (action) action();
}

void SceneManager2::UpdateTutorial() {
  engine::ui::Panel* panel = tutorial.get();
  if (!panel) return;
  SaveData* owner = SaveData::instance();
  const bool on = owner && owner->data.tutorial == 0;
  panel->gameObject()->SetActive(on);
  if (engine::ui::Panel* fade = fadeSprite.get()) fade->gameObject()->SetActive(!on);
}

void SceneManager2::SetAlpha(float alpha, bool tutorialToo) {
  if (engine::ui::Panel* fade = fadeSprite.get()) fade->alpha = alpha;
  if (tutorialToo)
    if (engine::ui::Panel* panel = tutorial.get()) panel->alpha = alpha;
}

void SceneManager2::SetLoading(bool show) {
  if (engine::GameObject* object = loading.get()) object->SetActive(show);
}

void SceneManager2::Changer::SetFadeAlpha(float alpha) {
  // fadeTimer is left alone, so a running fade sets its own alpha again on the next frame.
  if (SceneManager2* loader = instance())
    if (engine::ui::Panel* fade = loader->fadeSprite.get()) fade->alpha = alpha;
}

void SceneManager2::Changer::AddFadeinFinish(std::function<void()> action) {
  if (SceneManager2* loader = instance()) loader->FadeinFinish.push_back(std::move(action));
}

void SceneManager2::Changer::ShowLoading() {
  if (SceneManager2* loader = instance()) loader->SetLoading(true);
}
