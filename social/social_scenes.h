#pragma once
// The friends screens in the house, built under its UI root among the
// house's window builders: the friend entrance "FriendButton" and window,
// the visit header, the comment window and, while visiting, its bubble.
//
//   BuildSocialCageWindows(uiRoot);

#include "engine/core/game_object.h"

void BuildSocialCageWindows(engine::GameObject* uiRoot);
