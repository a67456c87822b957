#pragma once
// What the app shell needs from the screens above it (shop, wheel, friends,
// visits, ads). Each registers its step here; until one does, the step does nothing
// and a getter gives its stated default.
//
//   shell_links::Hooks().loadProductInfo = [] { DiamondShop::LoadProductInfo(); };
//   shell_links::Hooks().adDispStage = [] { return DiamondShop::AdDispStage(); };

#include <functional>

namespace shell_links {

struct Steps {
  // ---- higher subsystems
  std::function<void()> loadProductInfo;       // the server settings
  std::function<void()> loadRoulettePelorin;   // the prize-wheel list
  std::function<void()> strokeAnimal;          // strokes given on a visit, sent
  std::function<bool()> rouletteAnimationNow;  // false when unset
  std::function<bool()> visitMode;             // false when unset
  std::function<int()> adDispStage;            // 99999 when unset
  std::function<bool()> adManagerIsLoaded;     // false when unset
  std::function<void()> playTitleAd;           // the title's ad placement
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

// Calls a registered step, or gives `fallback` when none is registered.
template <class R, class... A>
R CallOr(const std::function<R(A...)>& fn, R fallback, A... args) {
  return fn ? fn(args...) : fallback;
}
template <class... A>
void CallIf(const std::function<void(A...)>& fn, A... args) {
  if (fn) fn(args...);
}

}  // namespace shell_links
