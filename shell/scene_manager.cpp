/*
 * A change is a handshake with the fade: SceneChange starts the fade-out and records the wanted
 * screen, FinishFadeOut swaps the screen objects while covered and starts the fade-in, and
 * FinishFadeIn turns the fade object off.
 */
#include "shell/scene_manager.h"

#include "framework/global.h"

void SceneManager::Awake() {
  Global::scene = this;
}

void SceneManager::Start() {
  for (SceneObject& entry : sceneObject) {
    if (engine::GameObject* o = entry.screenObject.get()) {
      o->transform().SetParent(&transform());
      o->SetActive(false);
    }
  }
  // A reference, so a start of None is written back as Title into the field it came from.
  Scene& first = develop.isDevelop ? develop.scene : scene;
  if (first == Scene::None) first = INIT_SCENE;
  SceneChange(first);
}

void SceneManager::SceneChange(Scene s) {
  LoadManager* l = load.get();
  if (!l) return;
  l->gameObject()->SetActive(true);
  l->StartFadeOut();
  scene = s;
}

void SceneManager::FinishFadeOut() {
  SetScene();
  if (LoadManager* l = load.get()) l->StartFadeIn();
}

void SceneManager::FinishFadeIn() {
  if (LoadManager* l = load.get()) l->gameObject()->SetActive(false);
}

void SceneManager::SetScene() {
  // The first match wins; with no match the shown screen stays.
  for (const SceneObject& entry : sceneObject) {
    if (engine::GameObject* o = entry.IsChange(scene)) {
      ChangeSceneObject(o);
      scene = entry.scene;
      return;
    }
  }
}

void SceneManager::ChangeSceneObject(engine::GameObject* o) {
  // Asking for the current screen hides it and shows it again.
  if (engine::GameObject* old = current.get()) {
    old->transform().SetParent(&transform());
    old->transform().set_localScale({0.0001f, 0.0001f, 0.0001f});
    old->SetActive(false);
  }
  o->transform().SetParent(nullptr);
  o->transform().set_localScale({1, 1, 1});
  o->SetActive(true);
  current = o;
}
