#include "engine/core/routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/due.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    log::Error("routine failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}
Routine::~Routine() {
  if (h_) h_.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = Wait{};
  h.promise().wait.frame = Time::frameCount;
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Wait{Wait::Kind::ScaledUntil, Time::TimeExact() + seconds, {}, {}};
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = Wait{Wait::Kind::RealUntil, Time::RealtimeExact() + seconds, {}, {}};
}

namespace {
struct Entry {
  int id;
  Routine::Handle handle;
  Component* owner;
  std::shared_ptr<LifeToken> ownerLife;
  Completion done;
  bool stopped = false;
  bool running = false;
};

struct Scheduler {
  std::vector<std::unique_ptr<Entry>> entries;
  int nextId = 1;
};
Scheduler& Running() {
  static Scheduler s;
  return s;
}

bool OwnerUsable(const Entry& e) {
  return e.ownerLife && e.ownerLife->alive && e.owner->gameObject() &&
         e.owner->gameObject()->activeInHierarchy();
}

void Finish(Entry& e) {
  e.stopped = true;
  e.done.Complete();
}

// Resumes one routine; marks it finished when its body has returned.
void Resume(Entry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.handle.done()) Finish(e);
}

bool Ready(const Wait& w, bool endOfFrame) {
  if (endOfFrame) return w.kind == Wait::Kind::EndOfFrame;
  switch (w.kind) {
    case Wait::Kind::NextFrame:
      return Time::frameCount > w.frame;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::ScaledUntil:
      return Time::TimeExact() >= w.until - 1e-9;
    case Wait::Kind::RealUntil:
      return Time::RealtimeExact() >= w.until - 1e-9;
    case Wait::Kind::Condition:
      return w.condition && w.condition();
    case Wait::Kind::Completion:
      return w.completion && w.completion->done();
  }
  return false;
}

void RunPhase(bool endOfFrame) {
  auto& v = Running().entries;
  size_t n = v.size();  // routines started during the phase wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *v[i];
    if (e.stopped) continue;
    if (!OwnerUsable(e)) {
      Finish(e);
      continue;
    }
    if (Ready(e.handle.promise().wait, endOfFrame)) Resume(e);
  }
}

// Frames until a clock that gains `step` a frame reaches `until`, as the
// engine adds it (float steps into a double); a frame early at worst. Before
// the first frame the step is not known yet.
int FramesUntilClock(double now, double until, float step, bool stopped) {
  if (stopped) return DueSource::kNever;
  if (step <= 0) return 1;
  const double left = until - 1e-9 - now;
  if (left <= 0) return 1;
  const double estimate = std::ceil(left / step);
  if (estimate > 4096) return int(std::min(estimate - 1, double(DueSource::kNever)));
  double t = now;
  return FramesUntil(int(estimate) + 2, [&] {
    t += step;
    return t >= until - 1e-9;
  });
}

// Fast-forward: a timed wait is due in the frame its clock reaches its end;
// frame waits and conditions are looked at every frame.
class RoutineWaits : public DueSource {
 public:
  RoutineWaits() { due::Add(this); }
  int FramesUntilDue() const override {
    int frames = kNever;
    for (const auto& e : Running().entries) {
      if (e->stopped || !OwnerUsable(*e)) continue;
      const Wait& w = e->handle.promise().wait;
      switch (w.kind) {
        case Wait::Kind::ScaledUntil:
          frames = std::min(frames, FramesUntilClock(Time::TimeExact(), w.until, Time::deltaTime,
                                                     Time::timeScale <= 0));
          break;
        case Wait::Kind::RealUntil:
          frames = std::min(frames, FramesUntilClock(Time::RealtimeExact(), w.until,
                                                     Time::unscaledDeltaTime, false));
          break;
        case Wait::Kind::Completion:
          break;  // whatever completes it is due itself
        default:
          return 1;
      }
    }
    return frames;
  }
};
const RoutineWaits kWaits;
}  // namespace

namespace routines {

Coroutine Start(Component* owner, Routine r) {
  auto h = r.Release();
  if (!h) return {};
  h.promise().owner = owner;
  auto e = std::make_unique<Entry>();
  e->id = Running().nextId++;
  e->handle = h;
  e->owner = owner;
  e->ownerLife = owner ? owner->life() : nullptr;
  Coroutine result(e->id, e->done);
  Entry* raw = e.get();
  Running().entries.push_back(std::move(e));
  if (!OwnerUsable(*raw)) {
    log::Warning("a routine cannot start on an inactive or destroyed component");
    Finish(*raw);
    return result;
  }
  // Started between frames, the routine may destroy its own object: that
  // waits until it reaches its first wait, and it does not resume again.
  World::Walk walk;
  Resume(*raw);
  return result;
}

void Stop(int id) {
  for (auto& e : Running().entries)
    if (e->id == id) Finish(*e);
}

void StopAll(const Component* owner) {
  for (auto& e : Running().entries)
    if (e->owner == owner) Finish(*e);
}

void RunAfterUpdate() {
  RunPhase(false);
}
void RunEndOfFrame() {
  RunPhase(true);
}

bool ReleaseFinished() {
  auto& v = Running().entries;
  for (auto& e : v)
    if (!e->stopped && !(e->ownerLife && e->ownerLife->alive)) Finish(*e);
  // Taken out of the list first: a frame's locals may start or stop
  // routines as they are destroyed.
  std::vector<std::unique_ptr<Entry>> finished;
  size_t keep = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i]->stopped && !v[i]->running)
      finished.push_back(std::move(v[i]));
    else if (keep++ != i)
      v[keep - 1] = std::move(v[i]);
  }
  v.resize(keep);
  for (auto& e : finished) e->handle.destroy();
  return !finished.empty();
}

void Clear() {
  for (auto& e : Running().entries) e->handle.destroy();
  Running().entries.clear();
}

int LiveCount() {
  int n = 0;
  for (auto& e : Running().entries) n += e->stopped ? 0 : 1;
  return n;
}

}  // namespace routines

bool Routine::Awaiter::await_ready() {
  return !child;
}

void Routine::Awaiter::await_suspend(Handle parent) {
  Coroutine c = routines::Start(parent.promise().owner, Routine(child));
  child = {};
  done = c.completion();
  parent.promise().wait = Wait{Wait::Kind::Completion, 0, {}, done};
}

Routine::Awaiter Routine::operator co_await() && {
  return Awaiter{Release(), {}};
}

}  // namespace engine
