#pragma once
// The first scene of a run, loaded as main() does it. A start at "Start"
// holds input through the loading scenes until the next scene (the title)
// is up, so a tap made while they load reaches it instead of being lost on
// the black loading screen.
//
//   LoadFirstScene(options->scene);
//   RunApp(*options);

#include <string>

// Loads `scene` before the next frame (the bundle loader's scene goes on to
// the title, as from "Start"); an unregistered name loads nothing, as
// engine::Scenes::LoadScene does.
void LoadFirstScene(const std::string& scene);
