#pragma once
// The town screen's layers, bottom to top, as panel depths: a widget draws
// by its panel's depth, then its own (engine/ui/widget.h), so each layer is
// a band of panel depths.
//
//   town    the widgets that follow the town, the bars, their entrances
//           and badges (no panel of their own, or panels near 0)
//   windows every window the town opens, with its own panels lifted by
//           kWindows so none of the bars shows through it
//   tutorial the tutorial's touch masks, then its box, finger and paper
//
// The scene builds its parts with depths inside a window, then lifts each
// window once:
//
//   cage_layers::LiftWindows(uiRoot);

#include "engine/core/game_object.h"

namespace cage_layers {

inline constexpr int kWindows = 300;
inline constexpr int kTutorialMasks = 800;
inline constexpr int kTutorial = 810;

// Moves every window under `uiRoot` into the window band: a child holding
// a MessageWindow, a window's dimming filter, the top bar's help papers,
// the gear's menu.
// Each gets a panel at kWindows when it has none, and kWindows added to each
// panel under it, so the order inside a window and between windows stays as
// built. A panel already in the tutorial's band or above stays where it is.
void LiftWindows(engine::GameObject* uiRoot);

}  // namespace cage_layers
