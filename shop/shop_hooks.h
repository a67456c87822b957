#pragma once
// What the shop needs from the stage and the ads above it: each registers
// its step here; until one does, the banner reads not force-hidden and
// hiding it does nothing.

#include <functional>

namespace shop_hooks {

struct Steps {
  std::function<bool()> bannerForceHide;  // the stage banner is force-hidden; false
  std::function<void()> hideStageBanner;  // remembers the force-hide state, hides the banner
};

// Back to none at the engine reset.
Steps& Hooks();

}  // namespace shop_hooks
