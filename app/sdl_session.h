#pragma once
// SDL is started one subsystem at a time by the window and the sound. The
// last of them to stop shuts SDL down fully (SDL_Quit), whichever closes
// first, so nothing SDL set up outlives them.

#include <cstdint>
#include <string>

// SDL_InitSubSystem; false with SDL's message in `error`.
bool StartSdl(uint32_t subsystems, std::string& error);
void StopSdl(uint32_t subsystems);
