#pragma once
// Every scene of the game by name, as the pelorin binary registers them;
// benchmarks register the same to draw real screens.
//
//   RegisterGameScenes();
//   engine::Scenes::LoadScene("Start");

void RegisterGameScenes();
