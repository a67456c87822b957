#pragma once
// The guild window's scene data in the house: its entrance "GuildButton",
// the main window with its five panels and row templates, the message and
// check dialogs, and the naming dialog in its guild mode.
//
//   BuildGuildWindow(uiRoot);   // one of the house's window builders

#include "engine/core/game_object.h"

class GuildManager;

GuildManager* BuildGuildWindow(engine::GameObject* uiRoot);
