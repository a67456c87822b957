/*
 * Holds game-wide state and the callbacks that wait for the device id. WhenDeviceId runs a
 * callback at once when the id is known and otherwise stores it; DeviceIdArrived runs the stored
 * ones in order, so deviceId must be set before it is called.
 */
#include "framework/global.h"

#include <utility>
#include <vector>

#include "engine/core/engine.h"

engine::Ref<engine::Component> Global::owner;
engine::Ref<SceneManager> Global::scene;
std::string Global::deviceId;
std::string Global::country;

namespace {

std::vector<std::pair<std::string, std::function<void()>>>& Waiting() {
  static std::vector<std::pair<std::string, std::function<void()>>> waiting;
  return waiting;
}

const bool registered = [] {
  engine::Engine::OnReset([] {
    Global::owner.reset();
    Global::scene.reset();
    Global::deviceId.clear();
    Global::country.clear();
    Waiting().clear();
  });
  return true;
}();
}  // namespace

void Global::WhenDeviceId(const std::string& key, std::function<void()> send) {
  if (!deviceId.empty()) return send();
  auto& waiting = Waiting();
  // A second request under the same key replaces the first and goes to the end.
  std::erase_if(waiting, [&](const auto& w) { return w.first == key; });
  waiting.emplace_back(key, std::move(send));
}

void Global::DeviceIdArrived() {
  if (deviceId.empty()) return;
  // Taken out before the loop, so a callback that changes the waiting list does not disturb the
  // iteration.
  auto waiting = std::move(Waiting());
  Waiting().clear();
  for (auto& [key, send] : waiting) send();
}
