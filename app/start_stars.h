#pragma once
// The runner's --stars: the Normal world's first stages cleared with the
// given stars, written to the player's record in the data directory before
// the first scene.
//
//   WriteStartStars({3, 2, 1});   // stages 1 to 3 cleared

#include <vector>

// Opens the game's databases and the record owner when there is none, then
// stores entry n - 1 as stage n's stars. False (nothing written) when the
// record has no database to write to.
bool WriteStartStars(const std::vector<int>& stars);

class SaveData;
// The record owner of the data directory, made (with the app-wide manager)
// when there is none; nullptr when it has no database.
SaveData* OpenStartOwner();
