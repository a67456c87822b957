#pragma once
// UI tweens: components that move, scale, turn, colour or fade their object
// between two values. A tweener is enabled while it runs: it plays when
// enabled and disables itself when a single play ends, then runs its finish
// list. Playing in reverse from part-way goes back to the start from there.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/progress_clock.h"
#include "engine/ui/callback.h"

namespace engine::ui {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
 public:
  float duration = 1;  // seconds
  float delay = 0;     // seconds before each play from the beginning
  tween::EaseType easeType = tween::EaseType::Linear;
  // When set, maps the progress instead of easeType.
  std::function<float(float)> animationCurve;
  TweenStyle style = TweenStyle::Once;
  CallbackList onFinished;

  // The tweener whose onFinished list is running.
  static Tweener* current;

  // Progress from the start (0) to the end (1), before easing.
  float tweenFactor() const { return float(clock_.factor()); }
  bool playingForward() const { return clock_.forward(); }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Enables the tweener and runs it towards the end (or the start).
  void Play(bool forward);
  // Back to the beginning of the current direction, shown at once.
  void ResetToBeginning();
  // Shows the tween at a progress.
  void Sample(float factor);

  void OnEnable() override;
  void OnCloned(const CloneMap& map) override { RemapTargets(onFinished, map); }
  void Update() override;

 protected:
  // `t` is the eased progress: 0 shows `from`, 1 shows `to`.
  virtual void OnUpdate(float t) = 0;

 private:
  // The delay is read on the first frame after a reset, so it may be set
  // after the tweener is added.
  tween::ProgressClock clock_;
  bool begun_ = false;
};

// Local (or world) position.
class PositionTweener : public Tweener {
 public:
  Vector3 from, to;
  bool worldSpace = false;
  static PositionTweener* Begin(GameObject* go, float duration, Vector3 pos);

 protected:
  void OnUpdate(float t) override;
};

class ScaleTweener : public Tweener {
 public:
  Vector3 from{1, 1, 1}, to{1, 1, 1};
  static ScaleTweener* Begin(GameObject* go, float duration, Vector3 scale);

 protected:
  void OnUpdate(float t) override;
};

// Local Euler angles in degrees, interpolated as given.
class RotationTweener : public Tweener {
 public:
  Vector3 from, to;
  static RotationTweener* Begin(GameObject* go, float duration, Vector3 degrees);

 protected:
  void OnUpdate(float t) override;
};

// The colour of the widget on the object.
class ColorTweener : public Tweener {
 public:
  Color from = Color::white(), to = Color::white();
  static ColorTweener* Begin(GameObject* go, float duration, Color color);

 protected:
  void OnUpdate(float t) override;
};

// The alpha of the panel on the object, else of its widget.
class AlphaTweener : public Tweener {
 public:
  float from = 1, to = 1;
  static AlphaTweener* Begin(GameObject* go, float duration, float alpha);
  float value() const;

 protected:
  void OnUpdate(float t) override;
};

}  // namespace engine::ui
