#pragma once
// Gives the showroom's and the photo album's placed buildings the town's
// footprint collider (social/ cannot reach up to it), and the showroom its
// floor builder.
//
//   RegisterShowroomFootprint();   // with the game's scenes, after every reset

void RegisterShowroomFootprint();
