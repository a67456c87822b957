#pragma once
// What the shop and the screens beside it need from the stage, the ads, the
// pets and the town above them: each registers its step here; until one
// does, the banner reads not force-hidden and the other steps do nothing.

#include <functional>

namespace shop_hooks {

// The town's starter missions that features below the town feed, numbered
// as the town numbers them.
enum class CityMissionType { RequestPost = 6, SendStamp = 7, PlayRoulette = 8, Login = 9 };
// The town's help papers, numbered as the town numbers them.
enum class PaperTutorialType { Roulette = 8, Collection = 128 };

struct Steps {
  std::function<bool()> bannerForceHide;  // the stage banner is force-hidden; false
  std::function<void()> hideStageBanner;  // remembers the force-hide state, hides the banner
  std::function<void(CityMissionType, int)> cityMissionProgress;  // counts a starter mission
  std::function<void(PaperTutorialType)> openPaperTutorial;       // shows a help paper once
  std::function<void(PaperTutorialType)> showPaperTutorial;       // shows a help paper again
  std::function<void(bool)> setAlbumReward;  // offers (true) the album's share reward
};

// Back to none at the engine reset.
Steps& Hooks();

template <class... A>
void CallIf(const std::function<void(A...)>& fn, A... args) {
  if (fn) fn(args...);
}

}  // namespace shop_hooks
