#pragma once
// Every scene of the game by name, as the pelorin binary registers them;
// benchmarks register the same to draw real screens.
//
//   RegisterGameScenes();
//   engine::Scenes::LoadScene("Start");

void RegisterGameScenes();
// The game's whole start-up: the scenes, and the hooks that live for the
// process beyond them (the play lock's wait, the pets' and the town's).
void RegisterGameStart();
