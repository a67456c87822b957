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
#include <string>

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
  // The house's visiting pet (its pet manager): shown with its owner's name, hidden.
  std::function<void(int kind, const std::string& ownerName)> createVisitorCat;
  std::function<void()> deleteVisitorCat;
  std::function<int()> tableNum;  // tables placed in the town
  // Sizes the footprint collider on a placed building's object, in tiles
  // along the lattice's two diagonals (the town's building collider).
  std::function<void(engine::GameObject&, int size1, int size2)> setFootprint;
  // The showroom: the floor builder fills its floors from the loaded list;
  // its shared building and pet templates; a pet figure shown as that kind,
  // not the player's, with its owner's name above it when there is one.
  std::function<void(engine::GameObject* builder)> fillShowroomFloors;
  std::function<engine::GameObject*()> showroomBuildingBase, showroomCatBase;
  std::function<void(engine::GameObject& pet, int kind, const std::string* ownerName)>
      showShowroomPet;
  // The photo album's finish after a share (AlbumManager.FinishShare on the
  // given album object); until the album registers it, the calls are counted.
  std::function<void(engine::GameObject*)> finishShare;
  int finishShareCalls = 0;
};

// Calls the album's finish, or counts the call while none is registered.
void FinishShare(engine::GameObject* albumManager);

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
