#pragma once
// The shop's windows as the scenes have them: the diamond shop, the coin
// exchange with its confirmation and success dialogs, the shared buy window
// and the not-enough prompt. Built under a UI root beside the top bar, they
// take over the bar's diamond and coin windows and its "DiamondShopButton",
// and every not-enough prompt of the scene is led to them.
//
//   BuildShopWindows(uiRoot);   // after BuildTopBar(uiRoot)

#include "engine/core/game_object.h"

class DiamondShop;

DiamondShop* BuildShopWindows(engine::GameObject* uiRoot);
