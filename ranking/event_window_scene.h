#pragma once
// Builds the event window of one kind under a UI root: the window with its
// tabs, play and close buttons, the version-up window, the balloon and the
// locks over the header's event button. The window is handed to the header.
//
//   EventRankingWindow* w = BuildEventWindow(ui, EventKind::WeeklyEvent, header, selectObject);
//
// `playTarget` gets "PlayEndlessEvent" after the play set-up (the stage
// select); without one the play button only sets the event up.

#include "engine/core/game_object.h"
#include "ranking/event_kind.h"

class EventRankingWindow;
class Header;

EventRankingWindow* BuildEventWindow(engine::GameObject* uiRoot, EventKind kind, Header* header,
                                     engine::GameObject* playTarget);
