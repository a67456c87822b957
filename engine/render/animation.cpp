/*
 * Plays sprite clips in normalised time, where 1 is one pass. An advance moves a ClipPlayhead,
 * shows the frame for the new time through AnimationClip::Apply, then sends the events between the
 * old and new positions. Handlers and sampling functions may destroy what is being played, so refs
 * are tested after them. Step runs animators, then sprite animations, then particle systems, so a
 * SpriteAnimation has the last word on a renderer it shares with an Animator.
 */
#include "engine/render/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

AnimationClip AnimationClip::FromSprites(std::string name, const std::vector<std::string>& sprites,
                                         float frameTime, bool loop) {
  AnimationClip c;
  c.name = std::move(name);
  for (const auto& s : sprites) c.frames.push_back(Sprites::Load(s));
  c.length = std::max(frameTime, 0.0f) * float(sprites.size());
  c.loop = loop;
  return c;
}

int AnimationClip::FrameAt(float time) const {
  if (frames.empty()) return -1;
  // Without a length there is nothing to divide by, so the first frame stands for the whole clip.
  if (length <= 0) return 0;
  int n = int(frames.size());
  // The very end would give n, hence the clamp: 3 frames over 0.3 s show frame 2 at 0.25 s and
  // still at 0.3 s.
  return std::clamp(int(std::floor(time / length * float(n))), 0, n - 1);
}

void AnimationClip::Apply(GameObject& target, float time) const {
  int f = FrameAt(time);
  if (f >= 0)
    if (auto* r = target.GetComponent<SpriteRenderer>()) r->sprite = frames[size_t(f)];
  if (sample) sample(target, time);
}

void AnimationClip::FireEvents(GameObject& target, double from, double to,
                               bool includeStart) const {
  if (events.empty() || length <= 0) return;
  double lo = std::min(from, to), hi = std::max(from, to);
  if (!loop) {
    // A step wholly past the end leaves lo above hi: 1.2 to 1.5 becomes 1.2 to 1.
    lo = std::max(lo, 0.0);
    hi = std::min(hi, 1.0);
    if (lo > hi) return;
  }
  struct Due {
    double at;
    const AnimationEvent* e;
  };
  std::vector<Due> due;
  for (const auto& e : events) {
    double n = e.time / length;
    // The bounds are rounded outwards and filtered below: for an event at 0.5 and play from 0.25
    // to 2.25, k runs from -1 to 2 and 0.5 and 1.5 are kept.
    for (double k = std::floor(lo - n); k <= std::ceil(hi - n); ++k) {
      if (!loop && k != 0) continue;
      double at = n + k;
      // An event exactly on the start was sent by the step that ended there.
      if (at < lo || at > hi || (at == from && !includeStart)) continue;
      due.push_back({at, &e});
    }
  }
  std::stable_sort(due.begin(), due.end(), [&](const Due& a, const Due& b) {
    return from <= to ? a.at < b.at : a.at > b.at;
  });
  Ref<GameObject> alive(&target);
  for (const auto& d : due) {
    if (!alive) return;
    target.SendMessage(d.e->functionName, d.e->parameter);
  }
}

float ClipPlayhead::ClipTime(const AnimationClip& clip) const {
  double n = normalizedTime;
  // In a loop 1.25 wraps to 0.25 and -0.25 to 0.75.
  n = clip.loop ? n - std::floor(n) : std::clamp(n, 0.0, 1.0);
  return float(n) * std::max(clip.length, 0.0f);
}

void ClipPlayhead::Advance(const AnimationClip& clip, GameObject& target, float seconds) {
  double from = normalizedTime;
  if (clip.length > 0)
    normalizedTime += seconds / clip.length;
  else if (seconds != 0)
    normalizedTime = seconds > 0 ? std::max(1.0, normalizedTime) : std::min(0.0, normalizedTime);
  // Cleared before the handlers run, so a Restart from one of them keeps its own flag.
  bool includeStart = fresh;
  fresh = false;
  Ref<GameObject> alive(&target);
  clip.Apply(target, ClipTime(clip));
  if (alive) clip.FireEvents(target, from, normalizedTime, includeStart);
}

SpriteAnimation::SpriteAnimation() = default;

void SpriteAnimation::OnEnable() {
  if (playOnAwake && !started_) Play();
}

void SpriteAnimation::Play() {
  started_ = true;
  playing_ = true;
  head_.Restart();
  if (gameObject()) clip.Apply(*gameObject(), 0);
}

void SpriteAnimation::Stop() {
  playing_ = false;
}

void SpriteAnimation::Advance(float dt) {
  if (!playing_ || !gameObject()) return;
  Ref<SpriteAnimation> self(this);
  head_.Advance(clip, *gameObject(), dt * speed);
  // Backward play ends only below 0, since 0 is also where a fresh start stands.
  if (self && !clip.loop && (head_.normalizedTime >= 1 || head_.normalizedTime < 0))
    playing_ = false;
}

namespace animation {
namespace {
// Handlers of animation events may destroy animations (only marked until the
// frame's release) or make new ones (advanced from the next frame on); the
// walk reads the live list in place and allocates nothing.
template <class T, class Fn>
void EachRunning(Fn fn) {
  Tracked<T>::ForEachExisting([&](T* a) {
    if (a->alive() && a->gameObject() && a->isActiveAndEnabled()) fn(a);
  });
}
}  // namespace

void Step() {
  EachRunning<Animator>([](Animator* a) {
    a->Advance(a->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
  EachRunning<SpriteAnimation>([](SpriteAnimation* a) {
    a->Advance(a->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
  // A stopped system with no particles left has nothing to advance.
  Tracked<ParticleSystem>::ForEachExisting([](ParticleSystem* p) {
    if (p->isStopped() || !p->alive() || !p->gameObject() || !p->isActiveAndEnabled()) return;
    p->Advance(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
}
}  // namespace animation

}  // namespace engine
