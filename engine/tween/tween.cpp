#include "engine/tween/tween.h"

#include <memory>
#include <unordered_map>

#include "engine/core/due.h"
#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"

namespace engine::tween {
namespace {

enum class Kind { Move, Scale, Rotate };
enum class Mode { To, From, By };

struct Tween {
  Ref<GameObject> target;
  int targetId = 0;
  Kind kind = Kind::Move;
  Mode mode = Mode::To;
  TweenArgs args;
  MessageName onComplete;  // args.onComplete, interned once
  bool hasCompleteTarget = false;
  bool axes[3] = {false, false, false};
  Vector3 from, to;
  std::vector<Vector3> points;  // a path, its first point the start
  std::vector<float> reach;     // path length up to each point
  ProgressClock clock;
  float duration = 0;
  int createdFrame = 0;
  bool begun = false;
  bool dead = false;
  // Fast-forward's forecast, kept while the frame time stays the same: the
  // frames to the next due one as counted `forecastTicks` clock moves ago.
  int ticks = 0;  // moves of the clock so far
  double forecastDt = -1;
  int forecastTicks = 0;
  int forecastFrames = 0;
};

struct Registry {
  std::vector<std::unique_ptr<Tween>> all;  // in creation order
  std::unordered_map<int, std::vector<Tween*>> byObject;
};

Registry& Tweens() {
  return ServiceState<Registry>();
}

void Advance();
const FrameSlot kSlot(Slot::Tweens, &Advance, &ResetServiceState<Registry>);

Vector3 Read(Transform& t, Kind kind, bool local) {
  switch (kind) {
    case Kind::Move:
      return local ? t.localPosition() : t.position();
    case Kind::Scale:
      return t.localScale();
    case Kind::Rotate:
      return local ? t.localEulerAngles() : t.eulerAngles();
  }
  return {};
}

void Write(Transform& t, Kind kind, bool local, Vector3 v) {
  switch (kind) {
    case Kind::Move:
      local ? t.set_localPosition(v) : t.set_position(v);
      return;
    case Kind::Scale:
      t.set_localScale(v);
      return;
    case Kind::Rotate:
      local ? t.set_localEulerAngles(v) : t.set_eulerAngles(v);
      return;
  }
}

bool IsLocal(const Tween& tw) {
  return tw.kind == Kind::Scale || tw.args.isLocal;
}

// The animated axes of `v` take the values of `by`; the others stay.
Vector3 Masked(const Tween& tw, Vector3 v, Vector3 by) {
  float* out[3] = {&v.x, &v.y, &v.z};
  const float in[3] = {by.x, by.y, by.z};
  for (int i = 0; i < 3; ++i)
    if (tw.axes[i]) *out[i] = in[i];
  return v;
}

Vector3 ArgsVector(const TweenArgs& a) {
  return {a.x.value_or(0), a.y.value_or(0), a.z.value_or(0)};
}

void Unlink(const Tween& tw) {
  auto it = Tweens().byObject.find(tw.targetId);
  if (it == Tweens().byObject.end()) return;
  std::erase(it->second, &tw);
  if (it->second.empty()) Tweens().byObject.erase(it);
}

void Kill(Tween& tw) {
  if (tw.dead) return;
  tw.dead = true;
  Unlink(tw);
}

Vector3 PathPoint(const Tween& tw, float eased) {
  const auto& p = tw.points;
  const auto& reach = tw.reach;
  float total = reach.back();
  if (total <= 0) return p.back();
  float d = eased * total;
  // Past either end (overshooting curves) continue along the end segment.
  size_t i = 1;
  while (i + 1 < p.size() && reach[i] < d) ++i;
  float segment = reach[i] - reach[i - 1];
  float u = segment > 0 ? (d - reach[i - 1]) / segment : 1;
  return p[i - 1] + (p[i] - p[i - 1]) * u;
}

void Begin(Tween& tw, GameObject& go) {
  tw.begun = true;
  // A newer tween of the same kind takes the object over.
  if (auto it = Tweens().byObject.find(tw.targetId); it != Tweens().byObject.end()) {
    std::vector<Tween*> others = it->second;
    for (Tween* o : others)
      if (o != &tw && o->begun && o->kind == tw.kind) Kill(*o);
  }
  Vector3 cur = Read(go.transform(), tw.kind, IsLocal(tw));
  float distance = 0;
  if (tw.mode == Mode::From) {
    distance = (tw.to - tw.from).magnitude();
  } else if (!tw.args.path.empty()) {
    tw.axes[0] = tw.axes[1] = tw.axes[2] = true;
    tw.points.push_back(cur);
    tw.points.insert(tw.points.end(), tw.args.path.begin(), tw.args.path.end());
    tw.reach.push_back(0);
    for (size_t i = 1; i < tw.points.size(); ++i)
      tw.reach.push_back(tw.reach.back() + (tw.points[i] - tw.points[i - 1]).magnitude());
    tw.from = cur;
    tw.to = tw.points.back();
    distance = tw.reach.back();
  } else {
    tw.from = cur;
    tw.to = tw.mode == Mode::By ? Masked(tw, cur, cur + ArgsVector(tw.args))
                                : Masked(tw, cur, ArgsVector(tw.args));
    distance = (tw.to - tw.from).magnitude();
  }
  tw.duration = tw.args.speed && *tw.args.speed > 0 ? distance / *tw.args.speed : tw.args.time;
}

Vector3 ValueAt(const Tween& tw, float progress) {
  float eased = Ease(tw.args.easeType, progress);
  if (!tw.points.empty()) return PathPoint(tw, eased);
  return tw.from + (tw.to - tw.from) * eased;
}

void Complete(Tween& tw) {
  Kill(tw);
  if (tw.onComplete.id() == 0) return;
  GameObject* receiver = tw.hasCompleteTarget ? tw.args.onCompleteTarget.get() : tw.target.get();
  if (receiver) receiver->SendMessage(tw.onComplete, tw.args.onCompleteParams);
}

void Step(Tween& tw, float dt) {
  GameObject* go = tw.target.get();
  if (!go) {
    Kill(tw);  // destroyed: no completion
    return;
  }
  if (!go->activeInHierarchy()) return;
  ++tw.ticks;
  std::optional<double> played = tw.clock.Wait(dt, tw.args.delay);
  if (!played) return;
  if (!tw.begun) Begin(tw, *go);
  ProgressClock::Tick tick = tw.clock.Run(*played, tw.duration, tw.args.loopType);
  Transform& t = go->transform();
  bool local = IsLocal(tw);
  if (tick == ProgressClock::Tick::Ended) {
    Write(t, tw.kind, local, Masked(tw, Read(t, tw.kind, local), tw.to));
    Complete(tw);
    return;
  }
  Write(t, tw.kind, local,
        Masked(tw, Read(t, tw.kind, local), ValueAt(tw, float(tw.clock.factor()))));
}

void Advance() {
  auto& all = Tweens().all;
  const int frame = Time::frameCount;
  // Tweens made during the walk wait a frame.
  const size_t count = all.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& tw = *all[i];
    if (!tw.dead && tw.createdFrame != frame) Step(tw, Time::deltaTime);
  }
  std::erase_if(all, [](const std::unique_ptr<Tween>& tw) { return tw->dead; });
}

// Frames until a single play is next due: the frame it begins (its delay
// over) or the frame it ends. The clock moves by the same time each frame, so
// a count made once holds until that frame comes; it is made again after, or
// for another frame time. Counts past `kMostAhead` frames stop there, early.
int FramesUntilDue(Tween& tw, double dt) {
  constexpr int kMostAhead = 4096;
  if (tw.forecastDt == dt) {
    const int left = tw.forecastFrames - (tw.ticks - tw.forecastTicks);
    if (left >= 1) return left;
  }
  ProgressClock clock = tw.clock;
  const int frames = FramesUntil(kMostAhead, [&] {
    const std::optional<double> played = clock.Wait(dt, tw.args.delay);
    if (!played) return false;
    return !tw.begun ||
           clock.Run(*played, tw.duration, tw.args.loopType) == ProgressClock::Tick::Ended;
  });
  tw.forecastDt = dt;
  tw.forecastTicks = tw.ticks;
  tw.forecastFrames = frames;
  return frames;
}

// Fast-forward: a single play is due in the frame it begins and in the frame
// it ends; the frames between only move its object.
class TweenEnds : public DueSource {
 public:
  TweenEnds() { due::Add(this, nullptr, true); }
  int FramesUntilDue() const override {
    if (Time::timeScale <= 0) return kNever;  // a stopped clock holds every tween
    const double dt = Time::deltaTime;
    int frames = kNever;
    for (const auto& p : Tweens().all) {
      Tween& tw = *p;
      if (tw.dead || tw.args.loopType != LoopType::None) continue;
      const GameObject* go = tw.target.get();
      if (!go) return 1;  // ends unseen, but ends
      if (!go->activeInHierarchy()) continue;
      if (dt <= 0) return 1;
      frames = std::min(frames, tween::FramesUntilDue(tw, dt));
      if (frames <= 1) return 1;
    }
    return frames;
  }
  void QuietFrame() override { Advance(); }
};
const TweenEnds kEnds;

void Start(GameObject* go, Kind kind, Mode mode, const TweenArgs& args) {
  if (!IsAlive(go)) return;
  auto tw = std::make_unique<Tween>();
  tw->target = go;
  tw->targetId = go->GetInstanceID();
  tw->kind = kind;
  tw->mode = mode;
  tw->args = args;
  tw->onComplete = MessageName(args.onComplete);
  tw->hasCompleteTarget = static_cast<bool>(args.onCompleteTarget);
  tw->axes[0] = args.x.has_value();
  tw->axes[1] = args.y.has_value();
  tw->axes[2] = args.z.has_value();
  tw->createdFrame = Time::frameCount;
  Tween& ref = *tw;
  Tweens().all.push_back(std::move(tw));
  Tweens().byObject[ref.targetId].push_back(&ref);
  if (mode == Mode::From) {
    // The object jumps to the source now and returns to where it was.
    Transform& t = go->transform();
    bool local = IsLocal(ref);
    ref.to = Read(t, kind, local);
    ref.from = Masked(ref, ref.to, ArgsVector(args));
    Write(t, kind, local, ref.from);
  }
  if (args.delay <= 0) Begin(ref, *go);
}

TweenArgs Whole(Vector3 v, float time) {
  TweenArgs a;
  a.Set(v).time = time;
  return a;
}

}  // namespace

void MoveTo(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Move, Mode::To, args);
}
void MoveFrom(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Move, Mode::From, args);
}
void MoveBy(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Move, Mode::By, args);
}
void ScaleTo(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Scale, Mode::To, args);
}
void ScaleFrom(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Scale, Mode::From, args);
}
void RotateTo(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Rotate, Mode::To, args);
}
void RotateFrom(GameObject* target, const TweenArgs& args) {
  Start(target, Kind::Rotate, Mode::From, args);
}

void MoveTo(GameObject* target, Vector3 position, float time) {
  MoveTo(target, Whole(position, time));
}
void ScaleTo(GameObject* target, Vector3 scale, float time) {
  ScaleTo(target, Whole(scale, time));
}
void RotateTo(GameObject* target, Vector3 degrees, float time) {
  RotateTo(target, Whole(degrees, time));
}

bool IsRunning(const GameObject* target) {
  return target && Tweens().byObject.contains(target->GetInstanceID());
}

void Stop(const GameObject* target) {
  if (!target) return;
  auto it = Tweens().byObject.find(target->GetInstanceID());
  if (it == Tweens().byObject.end()) return;
  std::vector<Tween*> tweens = std::move(it->second);
  Tweens().byObject.erase(it);
  for (Tween* tw : tweens) tw->dead = true;
}

void StopAll() {
  for (auto& tw : Tweens().all) tw->dead = true;
  Tweens().byObject.clear();
}

}  // namespace engine::tween
