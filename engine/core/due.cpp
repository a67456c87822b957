#include "engine/core/due.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine::due {
namespace {
struct Entry {
  DueSource* source;
  std::shared_ptr<LifeToken> life;
  bool removed = false;
};

// The sources in the order they were added, those of the tween slot apart.
struct Registry {
  std::vector<Entry> others, tweens;
};

Registry& Sources() {
  static auto* r = new Registry();  // sources of any lifetime may outlive it at exit
  return *r;
}

bool Usable(const Entry& e) {
  return !e.removed && (!e.life || e.life->alive);
}

void Prune() {
  for (auto* v : {&Sources().others, &Sources().tweens})
    std::erase_if(*v, [](const Entry& e) { return !Usable(e); });
}
}  // namespace

void Add(DueSource* source, std::shared_ptr<LifeToken> life, bool tweens) {
  if (source) (tweens ? Sources().tweens : Sources().others).push_back({source, std::move(life)});
}

void Remove(DueSource* source) {
  for (auto* v : {&Sources().others, &Sources().tweens})
    for (Entry& e : *v)
      if (e.source == source) e.removed = true;
}

int FramesToNext(int most) {
  Prune();
  // A frame time that changes (a new time scale, the smoothing catching up)
  // is stepped through frame by frame.
  const float next =
      std::min(Time::unscaledDeltaTime, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
  if (next != Time::deltaTime || Time::smoothDeltaTime != Time::deltaTime) return 1;
  int frames = DueSource::kNever;
  for (const auto* v : {&Sources().others, &Sources().tweens})
    for (const Entry& e : *v) {
      frames = std::min(frames, e.source->FramesUntilDue());
      if (frames <= 1) return 1;
    }
  // Nothing said to be coming: parts that are no sources may be busy.
  return frames == DueSource::kNever ? 1 : std::min(frames, most);
}

// By index: a quiet frame adds no source, but one may remove itself.
void RunQuietFrame() {
  for (auto* v : {&Sources().others, &Sources().tweens})
    for (size_t i = 0; i < v->size(); ++i)
      if (Usable((*v)[i])) (*v)[i].source->QuietFrame();
}

}  // namespace engine::due
