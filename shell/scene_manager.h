#pragma once
// SceneManager: the older in-scene screen switcher. One scene holds every
// screen as a child object; a change fades to black (LoadManager), shows the
// object of the new screen, hides the old one and fades back in.
//
//   Global::scene->SceneChange(SceneManager::Scene::Ranking);
//
// Without `load` a change is ignored, so no screen ever shows.

#include <vector>

#include "engine/core/game_object.h"
#include "shell/load_manager.h"

class SceneManager : public engine::Behaviour {
 public:
  enum class Scene : int { None = 0, Main = 1, Title = 2, Game = 3, Ranking = 4 };
  static constexpr Scene INIT_SCENE = Scene::Title;

  class SceneObject {
   public:
    Scene scene = Scene::None;
    engine::Ref<engine::GameObject> screenObject;
    // The screen's object when this entry is for `s`; none otherwise.
    engine::GameObject* IsChange(Scene s) const {
      return s == scene ? screenObject.get() : nullptr;
    }
  };

  class Develop {
   public:
    bool isDevelop = false;
    Scene scene = Scene::None;
  };

  // ---- scene data
  Develop develop;
  std::vector<SceneObject> sceneObject;
  Scene scene = Scene::None;  // the current (or asked) screen; the start screen
  engine::Ref<LoadManager> load;

  engine::Ref<engine::GameObject> current;

  void SceneChange(Scene s);
  void FinishFadeOut();
  void FinishFadeIn();
  void SetScene();
  void ChangeSceneObject(engine::GameObject* o);

  void Awake() override;
  void Start() override;
};
