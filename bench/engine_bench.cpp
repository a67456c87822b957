// Frame cost with many live components, the cost of a by-name send: from
// text, interned, and through the game's call record (target 20 ns), and of
// the lookups by type that scene builds and handlers make.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "shell/call_method.h"

namespace {

class Trivial : public engine::Behaviour {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

// Has no per-frame step: should cost nothing per frame.
class Idle : public engine::Behaviour {};

class Receiver : public engine::Behaviour {
 public:
  void Hit(int n) { total += n; }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Hit", &Receiver::Hit)});
    return &table;
  }
  int total = 0;
};

void BM_Frame(benchmark::State& state) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  int n = int(state.range(0));
  for (int i = 0; i < n / 10; ++i) {
    auto* g = engine::GameObject::Create("g");
    for (int k = 0; k < 10; ++k) g->AddComponent<Trivial>();
    g->AddComponent<Idle>();
  }
  engine::Engine::Step();
  for (auto _ : state) engine::Engine::Step();
  state.SetItemsProcessed(state.iterations() * n);
  engine::Engine::Reset();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SendMessageByName(benchmark::State& state) {
  engine::Engine::Reset();
  auto* g = engine::GameObject::Create("target");
  auto* r = g->AddComponent<Receiver>();
  g->AddComponent<Idle>();
  engine::Value one(1);
  for (auto _ : state) g->SendMessage("Hit", one);
  benchmark::DoNotOptimize(r->total);
  engine::Engine::Reset();
}
BENCHMARK(BM_SendMessageByName);

void BM_SendMessageInterned(benchmark::State& state) {
  engine::Engine::Reset();
  auto* g = engine::GameObject::Create("target");
  auto* r = g->AddComponent<Receiver>();
  const engine::MessageName hit("Hit");
  engine::Value one(1);
  for (auto _ : state) g->SendMessage(hit, one);
  benchmark::DoNotOptimize(r->total);
  engine::Engine::Reset();
}
BENCHMARK(BM_SendMessageInterned);

// The game's call record, as hook lists send it: a name fixed where the
// record is made.
void BM_CallMethodSend(benchmark::State& state) {
  engine::Engine::Reset();
  auto* g = engine::GameObject::Create("target");
  auto* r = g->AddComponent<Receiver>();
  const CallMethod hook(g, "Hit", "");
  for (auto _ : state) hook.Send();
  benchmark::DoNotOptimize(r->total);
  engine::Engine::Reset();
}
BENCHMARK(BM_CallMethodSend);

// Lookup classes a few levels deep, as the game's windows are.
class BaseWindow : public engine::Behaviour {};
class Dialog : public BaseWindow {};
class ShopDialog : public Dialog {};
class Decoration : public engine::Behaviour {};

// A tree of 1,000 objects with two components each and the wanted one on
// the last leaf: GetComponentInChildren by a base class walks all of it.
void BM_GetComponentInChildren(benchmark::State& state) {
  engine::Engine::Reset();
  auto* root = engine::GameObject::Create("root");
  for (int i = 0; i < 100; ++i) {
    auto* branch = engine::GameObject::Create("branch", &root->transform());
    for (int k = 0; k < 9; ++k) {
      auto* leaf = engine::GameObject::Create("leaf", &branch->transform());
      leaf->AddComponent<Decoration>();
      leaf->AddComponent<Idle>();
    }
  }
  engine::GameObject::Create("last", &root->transform())->AddComponent<ShopDialog>();
  for (auto _ : state) benchmark::DoNotOptimize(root->GetComponentInChildren<BaseWindow>());
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::Engine::Reset();
}
BENCHMARK(BM_GetComponentInChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
