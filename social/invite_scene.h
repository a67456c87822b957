#pragma once
// The invite window's scene data in the house: the window with the share
// button, the invite-code button and window, and the reward window with
// its row template and meter. The top bar's invite button opens it.
//
//   BuildInviteWindow(uiRoot);   // one of the house's window builders

#include "engine/core/game_object.h"

class InviteManager;

InviteManager* BuildInviteWindow(engine::GameObject* uiRoot);
