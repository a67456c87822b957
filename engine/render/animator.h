#pragma once
// A small animator: named states, each playing a clip; normalised time,
// speed (the animator's, the state's, and optionally a float parameter's),
// a state that follows when a non-looping one ends, and animation events
// sent by name to the animator's object.

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/render/animation.h"

namespace engine {

struct AnimatorState {
  AnimationClip clip;
  float speed = 1;
  std::string speedParameter;  // a float parameter that multiplies the speed
  std::string next;            // played when a non-looping clip ends
};

// The states an animator plays; shared by every animator that uses it.
class AnimatorController {
 public:
  std::string name;
  std::string defaultState;  // the first state added unless set
  AnimatorState& AddState(const std::string& stateName, AnimationClip clip);
  const AnimatorState* Find(const std::string& stateName) const;
  const std::map<std::string, AnimatorState>& states() const { return states_; }

 private:
  std::map<std::string, AnimatorState> states_;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // goes past 1 (and below 0 backwards)
  float length = 0;          // seconds
  float speed = 1;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Behaviour, public Tracked<Animator> {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator();

  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  bool useUnscaledTime = false;

  // Plays a state from a normalised time. Without one, a state already
  // playing carries on and another starts at 0. Layers other than 0 and -1
  // do not exist; an unknown state logs and changes nothing.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(const std::string& stateName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;

  void OnEnable() override;
  // Advances by the frame time (the engine does it after Update).
  void Advance(float dt);

 private:
  // A new controller starts in its default state.
  void StartWithController();
  const AnimatorState* Current() const;
  float StateSpeed(const AnimatorState& s) const;

  // The controller state_ belongs to. Held, not just compared: a controller
  // swapped out and freed could otherwise be mistaken for a new one made at
  // the same address.
  std::shared_ptr<const AnimatorController> played_;
  std::string state_;
  ClipPlayhead head_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
