// Per-frame cost of running value tweens, and of drawing a widget screen.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"

namespace {

namespace tw = engine::tween;

// Appends rather than "a" + b, which GCC 12 misreads under -Wrestrict.
std::string Numbered(std::string prefix, int i) {
  prefix += std::to_string(i);
  return prefix;
}

void Fresh() {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
}

// One frame with n objects, each moving back and forth for ever.
void BM_ValueTweens(benchmark::State& state) {
  Fresh();
  int n = int(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* go = engine::GameObject::Create(Numbered("t", i));
    tw::TweenArgs args;
    args.Set({float(i % 40), float(i / 40), 0});
    args.time = 0.5f + float(i % 7) * 0.1f;
    args.easeType = tw::EaseType::EaseOutBack;
    args.loopType = tw::LoopType::PingPong;
    tw::MoveTo(go, args);
  }
  engine::Engine::Step();
  for (auto _ : state) engine::Engine::Step();
  state.SetItemsProcessed(state.iterations() * n);
  Fresh();
}
BENCHMARK(BM_ValueTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same objects without tweens: what the frame costs by itself.
void BM_ValueTweensBaseline(benchmark::State& state) {
  Fresh();
  int n = int(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create(Numbered("t", i));
  engine::Engine::Step();
  for (auto _ : state) engine::Engine::Step();
  Fresh();
}
BENCHMARK(BM_ValueTweensBaseline)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A screen of n widgets in rows: a box, a label and a named sprite per row,
// inside a panel with alpha, at the default screen size.
void BuildScreen(int n) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
  engine::GameObject* window = engine::ui::CreateChild(root->gameObject(), "Window");
  window->AddComponent<engine::ui::Panel>()->alpha = 0.9f;
  constexpr int kColumns = 4, kPerCell = 3;
  const int cells = (n + kPerCell - 1) / kPerCell;
  const int rows = (cells + kColumns - 1) / kColumns;
  int made = 0;
  for (int c = 0; c < cells && made < n; ++c) {
    engine::GameObject* cell = engine::ui::CreateChild(window, Numbered("Cell ", c));
    float x = -165 + float(c % kColumns) * 110;
    float y = 380 - float(c / kColumns) * (760.0f / float(rows));
    cell->transform().set_localPosition({x, y, 0});
    engine::ui::SolidBox(cell, "Box", {0.3f, 0.4f, 0.6f, 1}, 104, 24)->depth = 1;
    if (++made == n) break;
    auto* label = engine::ui::AddChild<engine::ui::Label>(cell, "Text");
    label->fontSize = 18;
    label->SetDimensions(100, 20);
    label->depth = 2;
    label->set_text(Numbered("[ffcc00]Row[-] ", c));
    if (++made == n) break;
    auto* sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(cell, "Icon");
    sprite->set_spriteName(Numbered("icon_", c % 5));  // no picture: placeholders
    sprite->SetDimensions(20, 20);
    sprite->depth = 3;
    sprite->transform().set_localPosition({40, 0, 0});
    ++made;
  }
}

void BM_UiScreenDraw(benchmark::State& state) {
  Fresh();
  BuildScreen(int(state.range(0)));
  engine::Engine::Step();
  engine::Graphics::Render();  // warms the text layouts and sprite lookups
  for (auto _ : state) engine::Graphics::Render();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Fresh();
}
BENCHMARK(BM_UiScreenDraw)->Arg(200)->Unit(benchmark::kMicrosecond);

// A whole frame of that screen: steps, the event system and the drawing.
void BM_UiScreenFrame(benchmark::State& state) {
  Fresh();
  BuildScreen(int(state.range(0)));
  engine::Graphics::SetRenderEveryFrame(true);
  engine::Engine::Step();
  for (auto _ : state) engine::Engine::Step();
  engine::Graphics::SetRenderEveryFrame(false);
  Fresh();
}
BENCHMARK(BM_UiScreenFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
