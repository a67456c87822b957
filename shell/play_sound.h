#pragma once
// PlaySound: plays one sound effect by name for the scene, on its `play`
// request or on the by-name "Play".
//
//   auto* s = go->AddComponent<PlaySound>();
//   s->soundName = "TouchSound";
//   s->play = true;          // plays on the next frame

#include <string>

#include "engine/core/game_object.h"
#include "shell/main_manager.h"

class PlaySound : public engine::Behaviour {
 public:
  std::string soundName;
  bool checkIsPlay = false;
  bool play = false;

  MainManager::SoundType soundType = MainManager::Sound("BlockClash");
  bool exist = false;  // the name was resolved

  void OnEnable() override;
  void Update() override;
  void Play();

  const engine::MethodTable* GetMethods() const override;
};
