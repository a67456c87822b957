#pragma once
// LoadManager: the black fade of the in-scene switcher, 0.5 s out and 0.5 s
// in on real time, as a small state machine stepped every frame while its
// object is active. It reports the end of each half to its SceneManager.
//
//   load->StartFadeOut();  // ... SceneManager::FinishFadeOut ... FinishFadeIn

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"

class SceneManager;

class LoadManager : public engine::Behaviour {
 public:
  enum class Mode : int {
    None = 0,
    FadeInSet = 1,
    FadeIn = 2,
    FinishFadeIn = 3,
    FadeOutSet = 4,
    FadeOut = 5,
    FinishFadeOut = 6,
  };
  static constexpr float FADE_TIME = 0.5f;

  // One fade of the sprite's colour, timed from its creation on real time.
  class Fade {
   public:
    Fade(engine::ui::SpriteWidget* sprite, float time, engine::Color startColor,
         engine::Color endColor);
    // Colours the sprite for the time passed; true once the fade is complete.
    bool Update();

    engine::Ref<engine::ui::SpriteWidget> sprite;
    float time;
    engine::Color startColor, endColor;
    float progressTime;
  };

  // ---- scene data
  Mode mode = Mode::FadeIn;
  engine::Ref<engine::ui::SpriteWidget> background;
  engine::Ref<SceneManager> scene;

  std::optional<Fade> fade;

  void StartFadeOut() { mode = Mode::FadeOutSet; }
  void StartFadeIn() { mode = Mode::FadeInSet; }

  // One frame of each mode.
  void None() {}
  void FadeIn();
  void FadeOut();

  void Update() override;

 private:
  void SetFade(engine::Color from, engine::Color to);
  void EnableBackground(bool on);
};
