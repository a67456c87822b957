#pragma once
// Tests of the top bar and the lives row: the app shell (record owner and
// manager, with sounds) kept through loads, and empty scenes to stand in.

#include <string>

#include "engine/core/scenes.h"
#include "shell/shell_fixture.h"

class TopBarTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const char* name : {"Cage", "StageSelect000", "Stage"})
      engine::Scenes::Register(name, [] {});
    MakeShell(AddSounds);
    engine::DontDestroyOnLoad(manager->gameObject());
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(engine::GameObject::Find("Sounds"));
    Step();
  }
  // Makes `scene` the active one (its own objects: none).
  void Enter(const std::string& scene) {
    engine::Scenes::LoadScene(scene);
    Step();
  }
};
