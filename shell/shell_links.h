#pragma once
// What the app shell needs from the screens above it (shop, wheel, friends,
// visits, ads). Each registers its step here; until one does, the step does nothing
// and a getter gives its stated default.
//
//   shell_links::Hooks().loadProductInfo = [] { DiamondShop::LoadProductInfo(); };
//   shell_links::Hooks().adDispStage = [] { return DiamondShop::AdDispStage(); };

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell_links {

// A diamond pack of the catalogue.
struct DiamondInfo {
  std::string productId;
  int num = 0;      // the diamonds it credits
  int valueJP = 0;  // its price in yen
};

struct Steps {
  // ---- higher subsystems
  std::function<void()> loadProductInfo;        // the server settings
  std::function<void()> loadRoulettePelorin;    // the prize-wheel list
  std::function<void()> strokeAnimal;           // strokes given on a visit, sent
  std::function<bool()> rouletteAnimationNow;   // false when unset
  std::function<bool()> visitMode;              // false when unset
  std::function<int()> adDispStage;             // 99999 when unset
  std::function<bool()> adManagerIsLoaded;      // false when unset
  std::function<void()> playTitleAd;            // the title's ad placement
  std::function<int(int)> getItemNum;           // master items of a grant category; 0 when unset
  std::function<std::string(int)> getItemPost;  // compact upload key of a grant category
  std::function<bool()> adUserCheck;            // the ad-user group; false when unset
  std::function<bool()> getUnityAdsActiveAll;   // a video refill is offered; false when unset
  std::function<bool()> rouletteBonusFlag;      // the wheel's bonus is on; false when unset
  // Reports a diamond pack bought (product id, yen) to analytics and attribution.
  std::function<void(const std::string&, int)> reportPurchase;

  // Counts the play-lock wait down by the given seconds; nothing when unset.
  std::function<void(float)> stagePlayLockTimer;
  // The diamond pack of a product id; nothing when unset.
  std::function<std::optional<DiamondInfo>(const std::string&)> getDiamondInfo;
  // Makes the title's More button the promotion icon's tap; nothing when unset.
  std::function<void(engine::GameObject*)> wireTitleMore;
  // The house's windows of the screens above, built under its UI root in
  // the order they were added; each subsystem appends its builder.
  std::vector<std::function<void(engine::GameObject*)>> buildCageWindows;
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
