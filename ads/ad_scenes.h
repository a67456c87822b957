#pragma once
// The ads on screen: the app-wide placements and the video holder beside
// the app-wide manager (made once, kept through scene loads), and the
// house's video button and TV.
//
//   BuildAppAds();               // once the app-wide manager exists
//   BuildCageAds(uiRoot);        // among the house's windows

#include "engine/core/game_object.h"

// The AdManager, the special and referrer interstitials, the video holder
// and the banner switch, handed to the app-wide manager; nothing when they
// exist or there is no manager.
void BuildAppAds();
// The life video button and the TV, under the house's UI root.
void BuildCageAds(engine::GameObject* uiRoot);
