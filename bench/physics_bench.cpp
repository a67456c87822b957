// The cost of one frame's contact step with many 2D colliders spread over a
// field, most at rest and one in ten moving (range: how many colliders).

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"

namespace {

void BM_Contacts(benchmark::State& state) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  engine::Random::Seed(1);
  int n = int(state.range(0));
  float side = 3 * std::sqrt(float(n));  // about one neighbour each
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < n; ++i) {
    auto* go = engine::GameObject::Create("c");
    go->transform().set_position(
        {engine::Random::Range(0.0f, side), engine::Random::Range(0.0f, side), 0});
    if (i % 2)
      go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    else
      go->AddComponent<engine::CircleCollider2D>()->radius = 1;
    if (i % 10 == 0) movers.push_back(&go->transform());
  }
  engine::Engine::Step();
  float dir = 0.1f;
  for (auto _ : state) {
    for (engine::Transform* t : movers) t->Translate({dir, 0, 0});
    dir = -dir;
    engine::Physics2D::UpdateContacts();
  }
  state.SetItemsProcessed(state.iterations() * n);
  engine::Engine::Reset();
}
BENCHMARK(BM_Contacts)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
