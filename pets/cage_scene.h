#pragma once
// The scene "Cage": the town's floors with the house's pets, the bare-floor
// receiver, the touch dispatch and the camera drag, the top bar and the
// house's dialogs and windows (other folders add theirs through the shell's
// buildCageWindows hook). Opened on its own it brings up the record first.
//
//   RegisterCageScene();   // after the shell's scenes
//   engine::Scenes::LoadScene("Cage");

void RegisterCageScene();
