#include "engine/core/engine.h"

#include <array>
#include <vector>

#include "engine/core/due.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct EngineState {
  std::vector<std::function<void()>> resets;  // statics outside the schedule
  bool paused = false;
  bool quit = false;
};
EngineState& Flags() {
  static EngineState e;
  return e;
}

double g_fixedClock = 0;  // scaled time reached by physics steps

// Physics steps of fixedDeltaTime until they catch up with scaled time; while
// one runs, deltaTime reads as the step's length. The quiet frames of
// fast-forward have none.
void RunFixedSteps() {
  if (Time::fixedDeltaTime <= 0) return;
  World& w = World::Get();
  float frameDelta = Time::deltaTime;
  int budget = int(Time::maximumDeltaTime / Time::fixedDeltaTime) + 1;
  g_fixedClock += Time::lastSkip;  // quiet frames have no physics steps
  while (g_fixedClock + Time::fixedDeltaTime <= Time::TimeExact() + 1e-9 && budget-- > 0) {
    g_fixedClock += Time::fixedDeltaTime;
    Time::fixedTime = static_cast<float>(g_fixedClock);
    Time::deltaTime = Time::fixedDeltaTime;
    w.RunFixedUpdates();
  }
  if (budget < 0) g_fixedClock = Time::TimeExact();  // too far behind: drop the rest
  Time::deltaTime = frameDelta;
}

void RunStarts() {
  World::Get().RunStarts();
}
void RunUpdates() {
  World::Get().RunUpdates();
}
void RunLateUpdates() {
  World::Get().RunLateUpdates();
}
void Release() {
  World::Get().Release();
}
void ResetFixedClock() {
  g_fixedClock = 0;
}
void ClearWorld() {
  World::Get().Clear();
}

// The schedule. Slots run by the engine itself carry their steps here; a
// service's slot is filled by its own FrameSlot. Constant-initialised, so
// FrameSlots of any source file may fill it before main.
constinit std::array<SlotRow, kSlotCount> g_rows{{
    {Slot::SceneLoads, "scene loads", true, &Scenes::ApplyPending, &Scenes::Reset},
    {Slot::Input, "input", true},
    {Slot::UiEvents, "UI events", true},
    {Slot::HttpDeliveries, "HTTP deliveries", true},
    {Slot::JavaDeliveries, "Java deliveries", true},
    {Slot::NextFrameCalls, "next-frame calls", true},
    {Slot::Audio, "audio", true},
    {Slot::Start, "Start", true, &RunStarts},
    {Slot::FixedUpdate, "FixedUpdate", true, &RunFixedSteps, &ResetFixedClock},
    {Slot::Update, "Update", true, &RunUpdates},
    {Slot::Routines, "routines", true, &routines::RunAfterUpdate, &routines::Clear},
    {Slot::Tweens, "tweens", true},
    {Slot::Animation, "animation", true},
    {Slot::Contacts, "contacts", true},
    {Slot::LateUpdate, "LateUpdate", true, &RunLateUpdates},
    {Slot::WidgetOrder, "widget order", true},
    {Slot::Render, "render", true},
    {Slot::EndOfFrameRoutines, "end of frame", true, &routines::RunEndOfFrame},
    {Slot::Capture, "capture", true},
    {Slot::Release, "release", true, &Release, &ClearWorld},
    {Slot::Pause, "pause", false},
    {Slot::Quit, "quit", false},
}};

// The slots the engine runs itself; services may not take them.
bool EngineOwned(Slot s) {
  switch (s) {
    case Slot::SceneLoads:
    case Slot::Start:
    case Slot::FixedUpdate:
    case Slot::Update:
    case Slot::Routines:
    case Slot::LateUpdate:
    case Slot::EndOfFrameRoutines:
    case Slot::Release:
      return true;
    default:
      return false;
  }
}

void RunSlot(Slot s) {
  if (SlotFunction step = g_rows[size_t(s)].step) step();
}

// Index loops: a handler may create objects (they are visited too) or
// destroy them (only marked until the walk ends; skipped once dead).
template <class Fn>
void ForEachAwakeComponent(Fn fn) {
  World::Walk walk;
  auto& objects = World::Get().objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* g = objects[i].get();
    if (!g->alive() || !g->activeInHierarchy()) continue;
    for (size_t j = 0; j < g->components().size(); ++j) {
      Component* c = g->components()[j].get();
      if (c->alive() && c->isActiveAndEnabled()) fn(c);
    }
  }
}
}  // namespace

std::span<const SlotRow> Schedule::Rows() {
  return g_rows;
}

const SlotRow& Schedule::Row(Slot slot) {
  return g_rows[size_t(slot)];
}

void Schedule::Fill(Slot slot, SlotFunction step, SlotFunction reset) {
  SlotRow& row = g_rows[size_t(slot)];
  if (EngineOwned(slot) || row.step || row.reset) {
    log::Error(std::string("frame schedule: slot \"") + std::string(row.name) +
               "\" is taken already");
    return;
  }
  row.step = step;
  row.reset = reset;
}

void Engine::Step(float realDelta) {
  World& w = World::Get();
  w.set_inFrame(true);
  if (Time::fastForward) {
    // The frames before the next due one, with only the sources' own work.
    constexpr int kMostQuiet = 60 * 60;
    const int frames = due::FramesToNext(kMostQuiet);
    for (int i = 1; i < frames; ++i) {
      Time::AdvanceQuiet(realDelta);
      due::RunQuietFrame();
    }
  }
  Time::Advance(realDelta);
  // The table is fixed once main runs: a plain walk, nothing copied.
  for (const SlotRow& row : g_rows)
    if (row.inFrame && row.step) row.step();
  w.set_inFrame(false);
}

void Engine::StepFrames(int n, float realDelta) {
  for (int i = 0; i < n && !Flags().quit; ++i) Step(realDelta);
}

void Engine::SetApplicationPause(bool paused) {
  if (Flags().paused == paused) return;
  Flags().paused = paused;
  World::Walk walk;  // the pause slot's handlers too
  ForEachAwakeComponent([paused](Component* c) { c->OnApplicationPause(paused); });
  RunSlot(Slot::Pause);
}

bool Engine::IsPaused() {
  return Flags().paused;
}

void Engine::Quit() {
  if (Flags().quit) return;
  Flags().quit = true;
  World::Walk walk;  // the quit slot's handlers too
  ForEachAwakeComponent([](Component* c) { c->OnApplicationQuit(); });
  RunSlot(Slot::Quit);
}

bool Engine::QuitRequested() {
  return Flags().quit;
}

void Engine::OnReset(std::function<void()> fn) {
  Flags().resets.push_back(std::move(fn));
}

void Engine::Reset() {
  for (size_t i = g_rows.size(); i-- > 0;)
    if (SlotFunction reset = g_rows[i].reset) reset();
  Time::Reset();
  Random::Seed(0);
  Clock::UseRealClock();
  Flags().paused = false;
  Flags().quit = false;
  for (auto& f : Flags().resets) f();
}

}  // namespace engine
