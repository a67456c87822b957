#pragma once
// The fortune teller in the scene "Cage": its building in the town (a tap
// opens the offer, or the waiting window while it rests; it shows "On" when
// ready and "Off" while resting) and its five windows: the offer, the
// waiting window with both gauges, the reading, the result and the active
// fortune.
//
//   FortuneTellingManager* teller = AddFortuneTelling(city, ui);
//   teller->gameObject()->SendMessage("OpenEffect");   // the header's icon

#include "engine/core/game_object.h"

class FortuneTellingManager;

FortuneTellingManager* AddFortuneTelling(engine::GameObject* city, engine::GameObject* ui);
