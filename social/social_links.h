#pragma once
// What the friends and visit screens need from the town, the house and the
// rankings above them. Each registers its step here; until one does, the
// step does nothing and a getter gives false.
//
//   social_links::Hooks().setFloorArrow = [](bool on) { ... };   // the house floors
//
// RegisterSocialLinks() puts the friends screens into the house and answers
// the shell's and the record's hooks; call it with the scenes, after every
// engine reset.

#include <functional>

namespace engine {
class GameObject;
}

namespace social_links {

// The town's help papers that the friend window shows.
enum class PaperTutorialType { Friend = 4, Post = 32 };

struct Steps {
  std::function<void(bool)> setRankingAutoOpen;              // the ranking window reopens at home
  std::function<void(bool)> setFloorArrow;                   // the house's floor arrows shown
  std::function<bool(PaperTutorialType)> paperFlag;          // that help paper was shown
  std::function<void(PaperTutorialType)> openPaperTutorial;  // shows it once
  // Sizes the footprint collider on a placed building's object, in tiles
  // along the lattice's two diagonals (the town's building collider).
  std::function<void(engine::GameObject&, int size1, int size2)> setFootprint;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

template <class R, class... A>
R CallOr(const std::function<R(A...)>& fn, R fallback, A... args) {
  return fn ? fn(args...) : fallback;
}
template <class... A>
void CallIf(const std::function<void(A...)>& fn, A... args) {
  if (fn) fn(args...);
}

}  // namespace social_links

void RegisterSocialLinks();
