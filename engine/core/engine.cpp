#include "engine/core/engine.h"

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {
struct Hook {
  HookPhase phase;
  std::string name;
  std::function<void()> fn;
};
struct EngineState {
  std::vector<Hook> hooks;
  std::vector<std::function<void()>> resets;
  bool paused = false;
  bool quit = false;
};
EngineState& E() {
  static EngineState e;
  return e;
}

double g_fixedClock = 0;  // scaled time reached by physics steps

// Physics steps of fixedDeltaTime until they catch up with scaled time; while
// one runs, deltaTime reads as the step's length.
void RunFixedSteps(World& w) {
  if (Time::fixedDeltaTime <= 0) return;
  float frameDelta = Time::deltaTime;
  int budget = int(Time::maximumDeltaTime / Time::fixedDeltaTime) + 1;
  while (g_fixedClock + Time::fixedDeltaTime <= Time::TimeExact() + 1e-9 && budget-- > 0) {
    g_fixedClock += Time::fixedDeltaTime;
    Time::fixedTime = static_cast<float>(g_fixedClock);
    Time::deltaTime = Time::fixedDeltaTime;
    w.RunFixedUpdates();
  }
  if (budget < 0) g_fixedClock = Time::TimeExact();  // too far behind: drop the rest
  Time::deltaTime = frameDelta;
}

void RunHooks(HookPhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<std::function<void()>> fns;
  for (auto& h : E().hooks)
    if (h.phase == phase) fns.push_back(h.fn);
  for (auto& f : fns) f();
}

template <class Fn>
void ForEachAwakeComponent(Fn fn) {
  auto& objects = World::Get().objects;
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

void Engine::Step(float realDelta) {
  World& w = World::Get();
  Time::Advance(realDelta);
  Scenes::ApplyPending();
  RunHooks(HookPhase::PreUpdate);
  w.RunStarts();
  RunFixedSteps(w);
  w.RunUpdates();
  routines::RunPhase(false);
  RunHooks(HookPhase::PostUpdate);
  w.RunLateUpdates();
  RunHooks(HookPhase::Render);
  routines::RunPhase(true);
  RunHooks(HookPhase::EndOfFrame);
  w.ProcessDestroys();
}

void Engine::StepFrames(int n, float realDelta) {
  for (int i = 0; i < n && !E().quit; ++i) Step(realDelta);
}

void Engine::AddHook(HookPhase phase, const std::string& name, std::function<void()> fn) {
  RemoveHook(name);
  E().hooks.push_back({phase, name, std::move(fn)});
}

void Engine::RemoveHook(const std::string& name) {
  std::erase_if(E().hooks, [&](const Hook& h) { return h.name == name; });
}

void Engine::SetApplicationPause(bool paused) {
  if (E().paused == paused) return;
  E().paused = paused;
  ForEachAwakeComponent([paused](Component* c) { c->OnApplicationPause(paused); });
  RunHooks(HookPhase::Pause);
}

bool Engine::IsPaused() {
  return E().paused;
}

void Engine::Quit() {
  if (E().quit) return;
  E().quit = true;
  ForEachAwakeComponent([](Component* c) { c->OnApplicationQuit(); });
  RunHooks(HookPhase::Quit);
}

bool Engine::QuitRequested() {
  return E().quit;
}

void Engine::OnReset(std::function<void()> fn) {
  E().resets.push_back(std::move(fn));
}

void Engine::Reset() {
  World::Get().Clear();
  Scenes::Reset();
  Time::Reset();
  g_fixedClock = 0;
  Random::Seed(0);
  Clock::UseRealClock();
  E().paused = false;
  E().quit = false;
  for (auto& f : E().resets) f();
}

}  // namespace engine
