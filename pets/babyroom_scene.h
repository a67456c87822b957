#pragma once
// "BabyRoom": the nursery scene, with the baby, the seed button, the care
// gauge, the pet list and the end-of-care windows.
//
//   RegisterBabyroomScene();   // with the game's scenes, after every reset
//   SceneManager2::Load(kBabyroomSceneName);

inline constexpr const char* kBabyroomSceneName = "BabyRoom";

void RegisterBabyroomScene();
