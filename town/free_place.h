#pragma once
// Where a new building starts its move: the lattice point nearest a wanted
// spot whose footprint stands on the floors and clears every other building
// under the same parent, so the player does not begin on top of something.
//
//   engine::Vector3 at = free_place::Nearest(building, snappedCentre);

#include "engine/core/math.h"

class FurnitureManager;

namespace free_place {

// `start` is a lattice point in the building's parent space. Returns the
// nearest free point within a few screens of it (`start` itself when it is
// free), or `start` when none is free or the building has no master row.
engine::Vector3 Nearest(const FurnitureManager* building, engine::Vector3 start);

// Whether two buildings' footprints, diamonds of size × size tiles about
// their local positions, overlap by more than an edge.
bool FootprintsOverlap(engine::Vector3 a, float sizeA, engine::Vector3 b, float sizeB);

}  // namespace free_place
