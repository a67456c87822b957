#pragma once
// The first scene's components: StartManager asks for the pets' bundles and
// the title on the scene's second frame; StartUp hands the install-attribution
// service its developer key.

#include "engine/core/game_object.h"

class StartManager : public engine::Behaviour {
 public:
  int frame = 0;
  void Update() override;
};

class StartUp : public engine::Behaviour {
 public:
  // The setting of the attribution service's developer key.
  static constexpr const char* DeveloperKeySetting = "shell.attribution_developer_key";
  static constexpr const char* DeveloperKeyDefault = "DEVELOPER_KEY";
  void Start() override;
};
