#pragma once
// SceneManager: the older in-scene screen switcher. For now a stand-in that
// only records the screens asked of it; the switch itself comes later.
//
//   Global::scene->SceneChange(SceneManager::Scene::Ranking);

#include <vector>

#include "engine/core/game_object.h"

class SceneManager : public engine::Behaviour {
 public:
  enum class Scene : int { None = 0, Main = 1, Title = 2, Game = 3, Ranking = 4 };
  static constexpr Scene INIT_SCENE = Scene::Title;

  // The screens asked for, in order.
  std::vector<Scene> asked;

  void SceneChange(Scene scene) { asked.push_back(scene); }
};
