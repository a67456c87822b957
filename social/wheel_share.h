#pragma once
// The collection wheel's share: the share button the wheel's result window
// holds posts the wheel's text to Twitter and, once posted, tells the wheel
// ("TwitterSuccsess", a spin of the share wheel); without the app a note
// says so.
//
//   BuildWheelShare(uiRoot);   // among the house's windows, after the wheel's

#include "engine/core/game_object.h"

// Nothing when the house has no collection wheel or it has no share button.
void BuildWheelShare(engine::GameObject* uiRoot);
