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
  if (runtimeAnimatorController == played_) return;
  played_ = runtimeAnimatorController;
  state_.clear();
  if (played_ && !played_->defaultState.empty()) Play(played_->defaultState, 0, 0);
}

const AnimatorState* Animator::Current() const {
  if (!runtimeAnimatorController || runtimeAnimatorController != played_) return nullptr;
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
  played_ = runtimeAnimatorController;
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
  // An event may swap the controller or destroy the animator, which would
  // free the controller and with it `s` and the clip being played: hold it
  // for the step.
  std::shared_ptr<const AnimatorController> controller = played_;
  Ref<Animator> self(this);
  std::string playing = state_;
  head_.Advance(s->clip, *gameObject(), dt * StateSpeed(*s));
  // A changed state or controller wins over the state that follows; a new
  // controller starts in its default state on the next frame.
  if (!self || state_ != playing || played_ != controller ||
      runtimeAnimatorController != controller)
    return;
  if (!s->clip.loop && !s->next.empty() && head_.normalizedTime >= 1) Play(s->next, 0, 0);
}

}  // namespace engine
