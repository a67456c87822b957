#pragma once
// The town's diamond lattice and the depth rule that pets and buildings
// share on it: a tile is 79 wide and 40 high, its centres are the points
// (39.5 i, 20 j) with i + j odd, and the lower an object stands, the nearer
// it draws.
//
//   engine::Vector2 at = TileDepth::Snap(p, offset);   // the diamond holding p
//   const int order = TileDepth::SortingOrder(p.y);    // RoundToInt(-y) / 10
//   p.z = TileDepth::Depth(order, held);               // -600 - order, -999 held

#include "engine/core/math.h"

namespace TileDepth {

constexpr float TileScaleX = 79, TileScaleY = 40;
constexpr float HalfX = TileScaleX / 2, HalfY = TileScaleY / 2;
constexpr float BaseDepth = -600;
constexpr float HeldDepth = -999;
// Flat objects draw this many orders under everything standing.
constexpr int BottomOrder = 500;

// The integer nearest to -y (halves to even), divided by 10 toward zero.
int SortingOrder(float y);
// The same, 500 lower for an object lying flat.
int SortingOrder(float y, bool bottom);
// -600 - order, or -999 while the player holds the object.
float Depth(int sortingOrder, bool held);

// True when segment a1-a2 meets segment b1-b2 (touching counts).
bool SegmentsMeet(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1, engine::Vector2 b2);
// The lattice point (i, j) whose diamond holds p; a point on an edge goes
// to the candidate one column over.
void LatticePoint(engine::Vector2 p, int& i, int& j);
// Where an object whose footprint is offset by `offset` tiles (x by 79, y by
// 40) is drawn when p is snapped: the lattice point plus the offset.
engine::Vector2 Snap(engine::Vector2 p, engine::Vector2 offset);

}  // namespace TileDepth
