#pragma once
// The runner's --pets: a pet of each kind put in the player's house (use
// flag 0) before the first scene, with the house's room raised to hold them.
//
//   WriteStartPets({1, 2, 3});

#include <vector>

// False (nothing written) without a record to write to or for a kind the
// pet list does not have. A kind already owned is moved into the house.
bool WriteStartPets(const std::vector<int>& kinds);
