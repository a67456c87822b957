/*
 * Advances sprite widgets through frames by adding up frame time and setting a new sprite name
 * when a period is over. In the pattern player, Start selects a pattern by name, Update counts
 * time and frames, and at a pattern's end it repeats, moves on, restarts the sequence or finishes.
 * Show turns the current pattern and frame index into a name, so both must be set before it is
 * called. The simple player walks a list of entries that each keep their own elapsed time, and
 * Reset is the step that displays one.
 */
#include "framework/widget_sprite_animation.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {
void Notify(const engine::Ref<engine::GameObject>& object, const std::string& message) {
  if (engine::GameObject* o = object.get(); o && !message.empty()) o->SendMessage(message);
}
}  // namespace

std::string WidgetSpriteAnimation::Pattern::FrameName(int index) const {
  return spriteName + std::to_string(index + 1);
}

void WidgetSpriteAnimation::Pattern::FinishSendMessage() const {
  Notify(finishSceneObject, finishSendMessage);
}

const WidgetSpriteAnimation::Pattern* WidgetSpriteAnimation::currentPattern() const {
  // `current` is -1 until a pattern has been chosen, and an entry may be absent. Both give null,
  // which makes Show and Update do nothing.
  if (current < 0 || current >= static_cast<int>(patternList.size())) return nullptr;
  const auto& p = patternList[static_cast<size_t>(current)];
  return p ? &*p : nullptr;
}

void WidgetSpriteAnimation::Show() {
  const Pattern* p = currentPattern();
  if (engine::ui::SpriteWidget* s = sprite.get(); s && p)
    s->set_spriteName(p->FrameName(animationCount));
}

void WidgetSpriteAnimation::ChangeAnimation(int index) {
  if (index < 0 || index >= static_cast<int>(patternList.size()) ||
      !patternList[static_cast<size_t>(index)])
    return;
  // Frame and time restart before Show, which reads them; otherwise the new pattern would begin at
  // the old one's frame index.
  animationCount = 0;
  animationSpeed = 0;
  current = index;
  Show();
}

int WidgetSpriteAnimation::ChangeAnimation(const std::string& name) {
  for (size_t i = 0; i < patternList.size(); ++i) {
    if (!patternList[i] || patternList[i]->patternName != name) continue;
    ChangeAnimation(static_cast<int>(i));
    return static_cast<int>(i);
  }
  return 0;
}

void WidgetSpriteAnimation::Play() {
  stop = false;
  pause = false;
  play = true;
}

void WidgetSpriteAnimation::Stop() {
  // Show is not called, so the old frame stays visible. After Play, the first advance goes from
  // index 0 to 1.
  animationCount = 0;
  animationSpeed = 0;
  stop = true;
}

void WidgetSpriteAnimation::SetRandomAnimationSpeed() {
  // Changes the time already counted, not the frame, so it shifts when the next advance comes.
  // ChangeAnimation sets that time to 0, so call this after it.
  if (const Pattern* p = currentPattern())
    animationSpeed = engine::CosmeticRandom::Range(0.0f, p->animationSpeed);
}

void WidgetSpriteAnimation::Start() {
  // `orderCount` starts at the found index, so an ordered sequence can begin partway through the
  // list.
  orderCount = ChangeAnimation(initAnimation);
}

void WidgetSpriteAnimation::Update() {
  const Pattern* p = currentPattern();
  if (!play || pause || stop || !p) return;
  animationSpeed += engine::Time::deltaTime;
  if (animationSpeed < p->animationSpeed) return;
  ++animationCount;
  // Time beyond the period is dropped. With a period of 0.25 and frames of 0.2 seconds, an advance
  // comes at 0.4, on every second frame.
  animationSpeed = 0;
  if (animationCount >= p->animationCount) {
    const int last = static_cast<int>(patternList.size()) - 1;
    // A pattern's own `roop` is tested first, so in ordered play a repeating pattern holds the
    // sequence until another is chosen.
    if (p->roop) {
      animationCount = 0;
    } else if (order && orderCount < last) {
      ++orderCount;
      p->FinishSendMessage();
      ChangeAnimation(orderCount);
      p = currentPattern();
    } else if (order && roop) {
      // The sequence starts again from its first pattern.
      orderCount = 0;
      p->FinishSendMessage();
      ChangeAnimation(orderCount);
      p = currentPattern();
    } else if (order) {
      // `play` and the frame are settled before the callback, so a callback may call Play or
      // ChangeAnimation without being overruled. With `play` off, later updates return early and
      // the end is reported once. The message sent here is the component's, not the last
      // pattern's.
      play = false;
      animationCount = p->animationCount - 1;
      if (finish) finish();
      Notify(finishSceneObject, finishSendMessage);
    } else {
      // Neither repeating nor ordered: the last frame stays.
      animationCount = p->animationCount - 1;
    }
  }
  if (p) Show();
}

bool WidgetSpriteSimpleAnimation::Status::TimeLimit() {
  // Each call adds a frame's time, so call it once per frame.
  _time += engine::Time::deltaTime;
  return time <= _time;
}

WidgetSpriteSimpleAnimation::Status* WidgetSpriteSimpleAnimation::Current() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(statusList.size())) return nullptr;
  auto& s = statusList[static_cast<size_t>(currentIndex)];
  return s ? &*s : nullptr;
}

void WidgetSpriteSimpleAnimation::Init() {
  // Starts at the first entry that is present. Enabling the component again therefore restarts the
  // animation.
  for (size_t i = 0; i < statusList.size(); ++i) {
    if (!statusList[i]) continue;
    currentIndex = static_cast<int>(i);
    statusList[i]->Init();
    Reset();
    return;
  }
}

void WidgetSpriteSimpleAnimation::Reset() {
  Status* s = Current();
  if (!s) return;
  // The entry's time restarts even when there is no widget to show it on.
  s->Init();
  engine::ui::SpriteWidget* w = sprite.get();
  if (!w) return;
  // Through "" and back, so the widget refreshes.
  const std::string previous = w->spriteName();
  w->set_spriteName("");
  w->set_spriteName(previous);
  w->set_spriteName(s->spriteName);
  if (makePixelPerfect) w->MakePixelPerfect();
}

void WidgetSpriteSimpleAnimation::Update() {
  Status* s = Current();
  if (!play || !sprite || statusList.empty() || !s) return;
  // Reached only past the checks above, so an entry's time stands still while `play` is off.
  if (!s->TimeLimit()) return;
  int next = currentIndex + 1;
  if (next >= static_cast<int>(statusList.size())) {
    if (!roop) return;
    next = 0;
  }
  // Steps over absent entries: from index 0 in {a, absent, c}, `next` goes from 1 to 2.
  while (next < static_cast<int>(statusList.size()) && !statusList[static_cast<size_t>(next)])
    ++next;
  currentIndex = next;
  Reset();
}
