#pragma once
// "Showroom": other players' floors side by side, the builder that fills
// them, the owner window, the back button and the random pets; in "Cage"
// its entrance "ShowroomButton", through the window hub.
//
//   RegisterShowroomScene();   // with the game's scenes, after every reset

void RegisterShowroomScene();
