#pragma once
// TouchUtility: the older click component, with a click limit. A click sends
// its targets' method names with the component itself as the argument, or,
// with `scene` set, switches the in-scene screen instead.
//
//   auto* touch = button->AddComponent<TouchUtility>();
//   touch->limit = 1;                      // the first click only
//   touch->sendTargets = {{owner, "OnBuy"}};

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "shell/scene_manager.h"

class TouchUtility : public engine::Behaviour {
 public:
  struct SendTarget {
    engine::Ref<engine::GameObject> target;
    std::string methodName = "OnClick";
  };

  int index = 0;
  std::string name;  // the object's name when left empty
  int limit = -1;    // clicks left; negative: unlimited, 0: silent
  std::vector<SendTarget> sendTargets{SendTarget{}};
  SceneManager::Scene scene = SceneManager::Scene::None;
  bool playSound = true;
  bool isClick = false;

  // Whether a click came since the last call; clears it.
  bool GetClick();

  void Awake() override;
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};
