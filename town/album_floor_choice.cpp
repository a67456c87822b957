/*
 * Hands out one shared flag by reference, held in ResetStatic storage.
 */
#include "town/album_floor_choice.h"

#include "framework/reset_static.h"

namespace {
struct Flag {
  bool selecting = false;
};
}  // namespace

bool& AlbumFloorChoice::IsSelectingFloor() {
  return ResetStatic<Flag>().selecting;
}
