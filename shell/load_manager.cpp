/*
 * Steps a fade one mode per frame: a Set mode makes a fade, the running mode recolours the
 * background until its time is up, and a Finish mode reports to the scene manager. A finished
 * fade-out leads into the fade-in by itself, while a finished fade-in hides the background and
 * rests in None.
 */
#include "shell/load_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "shell/scene_manager.h"

namespace {

constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};

engine::Color Blend(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

LoadManager::Fade::Fade(engine::ui::SpriteWidget* sprite, float time, engine::Color startColor,
                        engine::Color endColor)
    : sprite(sprite),
      time(time),
      startColor(startColor),
      endColor(endColor),
      progressTime(engine::Time::realtimeSinceStartup) {
  if (sprite) sprite->color = startColor;
}

bool LoadManager::Fade::Update() {
  const float passed = engine::Time::realtimeSinceStartup - progressTime;
  // A time of zero or less counts as complete at once and avoids the division. With a time of 0.5,
  // 0.2 s passed gives t = 0.4.
  const float t = time > 0 ? std::clamp(passed / time, 0.0f, 1.0f) : 1.0f;
  if (auto* s = sprite.get()) s->color = Blend(startColor, endColor, t);
  return time <= passed;
}

void LoadManager::SetFade(engine::Color from, engine::Color to) {
  EnableBackground(true);
  fade.emplace(background.get(), FADE_TIME, from, to);
}

void LoadManager::EnableBackground(bool on) {
  if (auto* b = background.get()) b->set_enabled(on);
}

void LoadManager::FadeIn() {
  // The mode starts as FadeIn with no fade made, so nothing happens until a start call.
  if (fade && fade->Update()) mode = Mode::FinishFadeIn;
}

void LoadManager::FadeOut() {
  if (fade && fade->Update()) mode = Mode::FinishFadeOut;
}

void LoadManager::Update() {
  switch (mode) {
    case Mode::None:
      None();
      break;
    case Mode::FadeOutSet:
      SetFade(kClear, kBlack);
      mode = Mode::FadeOut;
      break;
    case Mode::FadeOut:
      FadeOut();
      break;
    case Mode::FinishFadeOut:
      // Set before the callback, so a mode the callback chooses is not overwritten.
      mode = Mode::FadeInSet;
      if (SceneManager* s = scene.get()) s->FinishFadeOut();
      break;
    case Mode::FadeInSet:
      SetFade(kBlack, kClear);
      mode = Mode::FadeIn;
      break;
    case Mode::FadeIn:
      FadeIn();
      break;
    case Mode::FinishFadeIn:
      EnableBackground(false);
      mode = Mode::None;
      if (SceneManager* s = scene.get()) s->FinishFadeIn();
      break;
  }
}
