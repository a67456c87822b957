#pragma once
// Frame animation of sprites: a clip shows its frames evenly over its length
// on the object's SpriteRenderer, sends its events by name as play passes
// them and may drive other properties through a sampling function.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/schedule.h"
#include "engine/core/tracked.h"
#include "engine/core/value.h"
#include "engine/render/sprite.h"

namespace engine {

// A method called by name on the animated object when play passes `time`
// (seconds into the clip).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  Value parameter;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<std::shared_ptr<Sprite>> frames;  // shown evenly over the length
  std::vector<AnimationEvent> events;
  // Sets any other animated property for a time in seconds (0 to length).
  std::function<void(GameObject&, float)> sample;

  // A clip of the named sprites, `frameTime` seconds each.
  static AnimationClip FromSprites(std::string name, const std::vector<std::string>& sprites,
                                   float frameTime, bool loop);
  // The frame shown at a time in seconds; -1 when the clip has no frames.
  int FrameAt(float time) const;
  // Shows the clip at `time` seconds on the object.
  void Apply(GameObject& target, float time) const;
  // Sends the events between two normalised times (start excluded unless
  // `includeStart`); loops fire once per pass, reverse play fires too.
  void FireEvents(GameObject& target, double from, double to, bool includeStart) const;
};

// Where play stands in a clip, in normalised time (0 to 1 is one pass; it
// goes on past 1, or below 0 when playing backwards).
struct ClipPlayhead {
  double normalizedTime = 0;
  bool fresh = true;  // events at the start time are still due

  void Restart(double at = 0) {
    normalizedTime = at;
    fresh = true;
  }
  // Seconds into the clip for the current normalised time.
  float ClipTime(const AnimationClip& clip) const;
  // Moves by `seconds` of play, shows the clip and sends the events passed.
  void Advance(const AnimationClip& clip, GameObject& target, float seconds);
};

// Plays one clip on its object.
class SpriteAnimation : public Behaviour, public Tracked<SpriteAnimation> {
 public:
  SpriteAnimation();

  AnimationClip clip;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  float speed = 1;

  void Play();  // from the start
  void Stop();  // stays on the frame shown
  // False once a clip that does not loop has played to its end.
  bool isPlaying() const { return playing_; }
  float time() const { return head_.ClipTime(clip); }  // seconds into the clip

  void OnEnable() override;
  // Advances by the frame time (the engine does it after Update).
  void Advance(float dt);

 private:
  bool playing_ = false;
  bool started_ = false;
  ClipPlayhead head_;
};

namespace animation {
// The animation slot: animators, sprite animations and particles advance.
void Step();
// Filled from this header, not from animation.cpp: every source that uses an
// animated component includes it, so the slot is filled whichever of them a
// program links.
inline const FrameSlot kSlot(Slot::Animation, &Step, nullptr);
}  // namespace animation

}  // namespace engine
