/*
 * Maps points to diamond tiles and heights to drawing orders and depths. Snap gets its tile from
 * LatticePoint, which uses SegmentsMeet to choose between two neighbouring diamonds.
 */
#include "town/tile_depth.h"

#include <cmath>
#include <cstdlib>

namespace TileDepth {

int SortingOrder(float y) {
  // nearbyint rounds in the default mode: halves go to the even neighbour.
  return int(std::nearbyint(-y)) / 10;
}

int SortingOrder(float y, bool bottom) {
  return SortingOrder(y) - (bottom ? BottomOrder : 0);
}

float Depth(int sortingOrder, bool held) {
  return held ? HeldDepth : BaseDepth - float(sortingOrder);
}

namespace {
float Side(engine::Vector2 p, engine::Vector2 l1, engine::Vector2 l2) {
  return (p.y - l1.y) * (l1.x - l2.x) + (l1.x - p.x) * (l1.y - l2.y);
}
engine::Vector2 At(int i, int j) {
  return {HalfX * float(i), HalfY * float(j)};
}
}  // namespace

bool SegmentsMeet(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1, engine::Vector2 b2) {
  return Side(a1, b1, b2) * Side(a2, b1, b2) <= 0 && Side(b1, a1, a2) * Side(b2, a1, a2) <= 0;
}

void LatticePoint(engine::Vector2 p, int& i, int& j) {
  const int c = int(p.x / HalfX), d = int(p.y / HalfY);  // toward zero
  const int c2 = c + (p.x < 0 ? -1 : 1), d2 = d + (p.y < 0 ? -1 : 1);
  // Valid points have i + j odd, so two opposite corners of the grid cell qualify, and parity
  // tells which two. If the line from the first one to p crosses the diagonal between them, p
  // belongs to the other. The abs is needed because -3 % 2 is -1.
  if (std::abs(c % 2) == std::abs(d % 2)) {
    const bool meet = SegmentsMeet(At(c, d2), p, At(c, d), At(c2, d2));
    i = meet ? c2 : c;
    j = meet ? d : d2;
  } else {
    const bool meet = SegmentsMeet(At(c, d), p, At(c, d2), At(c2, d));
    i = meet ? c2 : c;
    j = meet ? d2 : d;
  }
}

engine::Vector2 Snap(engine::Vector2 p, engine::Vector2 offset) {
  int i = 0, j = 0;
  LatticePoint(p, i, j);
  return {TileScaleX * offset.x + HalfX * float(i), TileScaleY * offset.y + HalfY * float(j)};
}

}  // namespace TileDepth
