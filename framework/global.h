#pragma once
// Values that every request and screen needs, for the life of the process.

#include <functional>
#include <string>

#include "engine/core/game_object.h"

class SceneManager;  // the in-scene content switcher of the app shell

class Global : public engine::Behaviour {
 public:
  static engine::Ref<engine::Component> owner;  // the player record's owner
  static engine::Ref<SceneManager> scene;
  static std::string deviceId;  // the user key the server assigned; "" at start
  static std::string country;   // the phone's country code

  // Runs `send` now when the device id is known, else once registration
  // gives it (a request without the id is refused). A later wait with the
  // same key replaces the earlier one.
  static void WhenDeviceId(const std::string& key, std::function<void()> send);
  // The id has arrived: runs what waited for it, in order.
  static void DeviceIdArrived();
};

// Does nothing.
class GitTest : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
