#pragma once
// Frame animations of a sprite widget by its sprite name.
// WidgetSpriteAnimation plays named patterns of numbered frames ("walk1",
// "walk2", ...) at one period per pattern, optionally one pattern after the
// other, and reports the end of the sequence. WidgetSpriteSimpleAnimation
// steps through explicit sprite names, each with its own duration.
//
// Where a pattern ends that neither repeats nor plays in order, its last
// frame stays. Ordered play with `roop` starts again from the first pattern.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/sprite_widget.h"

class WidgetSpriteAnimation : public engine::Behaviour {
 public:
  struct Pattern {
    std::string patternName;
    std::string spriteName;    // the frame-name prefix
    int animationCount = 0;    // frames
    float animationSpeed = 0;  // seconds a frame
    bool roop = false;         // repeats by itself
    engine::Ref<engine::GameObject> finishSceneObject;
    std::string finishSendMessage;
    std::function<void()> finish;  // not invoked

    // The frame name: prefix followed by index + 1.
    std::string FrameName(int index) const;
    // Sends the notification when both its object and message are set.
    void FinishSendMessage() const;
  };

  std::string animationName;  // for the scene editor
  std::string initAnimation;
  bool play = false;
  bool order = false;
  bool roop = false;
  std::vector<std::optional<Pattern>> patternList;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::GameObject> finishSceneObject;
  std::string finishSendMessage;
  std::function<void()> finish;

  int animationCount = 0;    // index of the frame shown
  float animationSpeed = 0;  // seconds the frame has been shown
  bool stop = false;
  bool pause = false;
  int orderCount = 0;

  const Pattern* currentPattern() const;

  // Nothing for an index outside the list or an absent entry.
  void ChangeAnimation(int index);
  // The index of the first pattern of that name; 0, nothing changed, for none.
  int ChangeAnimation(const std::string& name);
  void Play();
  void Pause() { pause = true; }
  void Stop();
  // The current frame's shown time at random in [0, the pattern's period].
  void SetRandomAnimationSpeed();

  void Start() override;
  void Update() override;

 private:
  void Show();
  int current = -1;  // index of the current pattern; -1 for none
};

class WidgetSpriteSimpleAnimation : public engine::Behaviour {
 public:
  struct Status {
    float time = 0;  // seconds the entry is shown
    std::string spriteName;
    float _time = 0;  // seconds it has been shown
    void Init() { _time = 0; }
    // Adds the frame time; whether the entry's time is up.
    bool TimeLimit();
  };

  bool play = false;
  bool roop = false;
  bool makePixelPerfect = false;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  std::vector<std::optional<Status>> statusList;
  int currentIndex = 0;

  void Init();
  void Reset();
  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void Update() override;

 private:
  Status* Current();
};
