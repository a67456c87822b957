#pragma once
// What the pet icons and the info window ask of the house, the pet list and
// the skill-pet choice. Those windows are not built yet: each step does
// nothing (and answers false) until its window registers it.
//
//   pet_window_links::Hooks().changeCatAtlas = [](int k, int i, float s) { ... };

#include <functional>
#include <string>

class CatIcon;
class CatManager;

namespace pet_window_links {

struct Steps {
  // ---- house
  // Moves the pet into or out of the house; true when it moved.
  std::function<bool(int kind, int identity, float scale)> changeCatAtlas;
  // The house's notice window with a text; `buyButton` shows the list's buy button.
  std::function<void(const std::string& text, bool buyButton)> openNotice;
  // ---- pet list
  std::function<bool()> pairingMode;
  std::function<bool()> statusWindowOpen;
  std::function<bool()> pairingPlaceFree;
  std::function<void(CatIcon*)> addPairing, removePairing;
  std::function<void(int kindIndex)> setNewFlag;  // kind - 1
  std::function<float()> pulsingHeartScale;
  // ---- skill-pet choice
  std::function<void(int kind, int identity)> chooseSkillCat;
  std::function<void(CatIcon*)> openSkillUnlock;
  std::function<bool()> skillCatTapped;  // the unlock hint was seen
  // ---- nursery
  // The animals list opens on this kind when the house comes up next.
  std::function<void(int kind)> openAnimalListAt;
  // ---- naming
  std::function<void(int kind, int identity)> openCatNameInput;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

}  // namespace pet_window_links
