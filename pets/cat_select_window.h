#pragma once
// Stand-in for the house's pet selection window until the pets work lands:
// only its start flag, which screens set before they load the house.
//
//   CatSelectWindow::CatSelectOpenFlag() = true;   // open it once in "Cage"

class CatSelectWindow {
 public:
  // When set, the house's pet selection opens once at its first frame and
  // clears the flag. False again at every engine reset.
  static bool& CatSelectOpenFlag();
};
