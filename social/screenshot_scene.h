#pragma once
// The screenshot's scene data in the house: the preview window with its
// picture, zoom filter and share button, the top bar as the front panel
// moved out of the picture, and the bar's "btn_screenshot" calling it.
//
//   BuildScreenShotWindow(uiRoot);   // one of the house's window builders

#include "engine/core/game_object.h"

class ScreenShotButton;

ScreenShotButton* BuildScreenShotWindow(engine::GameObject* uiRoot);
