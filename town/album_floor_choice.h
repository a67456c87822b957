#pragma once
// The photo album's floor choice. The album itself lives with the pets; the
// flag sits here so the buildings, the pets and the window openers can read
// and clear it. False at reset.
//
//   if (AlbumFloorChoice::IsSelectingFloor()) return;   // touches wait

struct AlbumFloorChoice {
  static bool& IsSelectingFloor();
};
