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
  bool tweens = false;
  bool removed = false;
};

std::vector<Entry>& Sources() {
  static auto* v = new std::vector<Entry>();  // sources of any lifetime may outlive it at exit
  return *v;
}

bool Usable(const Entry& e) {
  return !e.removed && (!e.life || e.life->alive);
}

void Prune() {
  std::erase_if(Sources(), [](const Entry& e) { return !Usable(e); });
}
}  // namespace

void Add(DueSource* source, std::shared_ptr<LifeToken> life, bool tweens) {
  if (source) Sources().push_back({source, std::move(life), tweens});
}

void Remove(DueSource* source) {
  for (Entry& e : Sources())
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
  for (const Entry& e : Sources()) {
    frames = std::min(frames, e.source->FramesUntilDue());
    if (frames <= 1) return 1;
  }
  // Nothing said to be coming: parts that are no sources may be busy.
  return frames == DueSource::kNever ? 1 : std::min(frames, most);
}

// By index: a quiet frame adds no source, but one may remove itself.
void RunQuietFrame() {
  auto& v = Sources();
  for (bool tweens : {false, true})
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].tweens == tweens && Usable(v[i])) v[i].source->QuietFrame();
}

}  // namespace engine::due
