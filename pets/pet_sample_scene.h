#pragma once
// "PetSample": three pets on floor 2 of the town with its neighbours, the
// floors' purchase window, the level-up window and the pet info window.
// Opened on its own it brings up the player record first.
//
//   RegisterPetSampleScene();
//   engine::Scenes::LoadScene(kPetSampleSceneName);

inline constexpr const char* kPetSampleSceneName = "PetSample";

void RegisterPetSampleScene();
