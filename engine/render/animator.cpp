#include "engine/render/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AnimatorState& AnimatorController::AddState(const std::string& stateName, AnimationClip clip) {
  if (defaultState.empty()) defaultState = stateName;
  AnimatorState& s = states_[stateName];
  if (clip.name.empty()) clip.name = stateName;
  s.clip = std::move(clip);
  return s;
}

const AnimatorState* AnimatorController::Find(const std::string& stateName) const {
  auto it = states_.find(stateName);
  return it == states_.end() ? nullptr : &it->second;
}

Animator::Animator() = default;

void Animator::OnEnable() {
  StartWithController();
}

void Animator::StartWithController() {
  if (runtimeAnimatorController.get() == played_) return;
  played_ = runtimeAnimatorController.get();
  state_.clear();
  if (played_ && !played_->defaultState.empty()) Play(played_->defaultState, 0, 0);
}

const AnimatorState* Animator::Current() const {
  if (!runtimeAnimatorController || runtimeAnimatorController.get() != played_) return nullptr;
  return runtimeAnimatorController->Find(state_);
}

bool Animator::HasState(const std::string& stateName) const {
  return runtimeAnimatorController && runtimeAnimatorController->Find(stateName);
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0 : it->second;
}

float Animator::StateSpeed(const AnimatorState& s) const {
  float k = speed * s.speed;
  if (!s.speedParameter.empty()) k *= GetFloat(s.speedParameter);
  return k;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer > 0) {
    log::Warning("Animator.Play: there is no layer " + std::to_string(layer));
    return;
  }
  const AnimatorState* s =
      runtimeAnimatorController ? runtimeAnimatorController->Find(stateName) : nullptr;
  if (!s) {
    log::Warning("Animator.Play: no state \"" + stateName + "\" on " + name());
    return;
  }
  if (normalizedTime == kKeepTime) {
    if (state_ == stateName) return;
    normalizedTime = 0;
  }
  played_ = runtimeAnimatorController.get();
  state_ = stateName;
  head_.Restart(normalizedTime);
  if (gameObject()) s->clip.Apply(*gameObject(), head_.ClipTime(s->clip));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (const AnimatorState* s = Current()) {
    info.name = state_;
    info.normalizedTime = float(head_.normalizedTime);
    info.length = s->clip.length;
    info.speed = StateSpeed(*s);
    info.loop = s->clip.loop;
  }
  return info;
}

void Animator::Advance(float dt) {
  StartWithController();  // a controller set or changed since the last frame
  const AnimatorState* s = Current();
  if (!s || !gameObject()) return;
  Ref<Animator> self(this);
  std::string playing = state_;
  head_.Advance(s->clip, *gameObject(), dt * StateSpeed(*s));
  // An event may have changed the state or destroyed the animator.
  if (!self || state_ != playing) return;
  if (!s->clip.loop && !s->next.empty() && head_.normalizedTime >= 1) Play(s->next, 0, 0);
}

}  // namespace engine
