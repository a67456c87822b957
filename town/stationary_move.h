#pragma once
// Stand-in of a building's drag-and-place companion, with only what the house
// reads and hooks: the shared touch-message flag, the held building, the drag
// actions and the wall reset. The buildings' screens bring the real one.
//
//   if (StationaryMove::TouchMessage()) return;   // a message button was hit
//   bed->stationaryMove->catchAction = [](engine::Vector3 d) { ... };

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class StationaryMove : public engine::Behaviour {
 public:
  // Set in the frame a touch goes down on an in-world message button;
  // cleared at the end of every frame (TouchMessageReset). False at reset.
  static bool& TouchMessage();
  // The building being dragged, or none.
  static engine::Ref<StationaryMove>& NowStationaryMove();
  // Wires TouchMessage::TouchDownHook to the flag.
  static void RegisterTouchHook();

  bool catchFlag = false;
  float WallYUnderGap = 0;
  std::function<void(engine::Vector3)> catchAction, throwAction, stopAction;
  int wallResets = 0;  // counted by the stand-in's InitWallReset

  // Re-reads the walls from the gaps; the stand-in only counts.
  void InitWallReset() { ++wallResets; }
};

// Clears StationaryMove::TouchMessage after every frame of its scene.
class TouchMessageReset : public engine::Behaviour {
 public:
  void LateUpdate() override { StationaryMove::TouchMessage() = false; }
};
