#pragma once
// "EngineDemo": a scene that shows what the engine draws (sprites in
// sorting order, text, a placeholder, a UI camera) and answers taps on its
// button. It checks the window and the renderer before the game's scenes
// exist.

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

// The demo's button: a tap on its collider flips its colour and plays a sound.
class DemoButton : public engine::Behaviour {
 public:
  static constexpr engine::Color kIdle{0.95f, 0.75f, 0.2f, 1};
  static constexpr engine::Color kPressed{0.3f, 0.9f, 0.4f, 1};
  int clicks = 0;
  void Update() override;
};

void RegisterEngineDemoScene();
