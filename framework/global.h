#pragma once
// Values that every request and screen needs, for the life of the process.

#include <string>

#include "engine/core/game_object.h"

class SceneManager;  // the in-scene content switcher of the app shell

class Global : public engine::Behaviour {
 public:
  static engine::Ref<engine::Component> owner;  // the player record's owner
  static engine::Ref<SceneManager> scene;
  static std::string deviceId;  // the user key the server assigned; "" at start
  static std::string country;   // the phone's country code
};

// Does nothing.
class GitTest : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
