#pragma once
// The depth rule that pets and buildings share on the town's lattice: the
// lower an object stands, the nearer it draws.
//
//   const int order = TileDepth::SortingOrder(p.y);  // RoundToInt(-y) / 10
//   p.z = TileDepth::Depth(order, held);             // -600 - order, -999 held

namespace TileDepth {

constexpr float BaseDepth = -600;
constexpr float HeldDepth = -999;

// The integer nearest to -y (halves to even), divided by 10 toward zero.
int SortingOrder(float y);
// -600 - order, or -999 while the player holds the object.
float Depth(int sortingOrder, bool held);

}  // namespace TileDepth
