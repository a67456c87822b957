#include "framework/global.h"

#include "engine/core/engine.h"

engine::Ref<engine::Component> Global::owner;
engine::Ref<SceneManager> Global::scene;
std::string Global::deviceId;
std::string Global::country;

namespace {
const bool registered = [] {
  engine::Engine::OnReset([] {
    Global::owner.reset();
    Global::scene.reset();
    Global::deviceId.clear();
    Global::country.clear();
  });
  return true;
}();
}  // namespace
