#pragma once
// The open windows as the player sees them (the message windows and the
// stage's result window), and the screen a run ends on: the top-most open
// window, else the active scene, by name.
//
//   for (const OpenWindow& w : OpenWindows()) if (w.frame.Contains(p)) ...
//   std::printf("ends on %s\n", EndScreenName().c_str());

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

struct OpenWindow {
  const engine::GameObject* object;  // the window's own object, named as the window
  const engine::GameObject* body;    // what opens and closes
  engine::Rect frame;                // its largest widget on screen
  float cameraDepth = 0;
  int frameOrder = 0;  // the draw order of that widget
  int topOrder = 0;    // of its top-most widget
};

// Every window that is open with its body drawn, lowest first.
std::vector<OpenWindow> OpenWindows();

// The name of the top-most open window's object, or the active scene's name
// when no window is open.
std::string EndScreenName();
