#include "town/tile_depth.h"

#include <cmath>

namespace TileDepth {

int SortingOrder(float y) {
  // nearbyint rounds in the default mode: halves go to the even neighbour.
  return int(std::nearbyint(-y)) / 10;
}

float Depth(int sortingOrder, bool held) {
  return held ? HeldDepth : BaseDepth - float(sortingOrder);
}

}  // namespace TileDepth
