/*
 * Pairs SDL's counted subsystem start with a stop that ends SDL once no subsystem remains.
 */
#include "app/sdl_session.h"

#include <SDL.h>

bool StartSdl(uint32_t subsystems, std::string& error) {
  if (SDL_InitSubSystem(subsystems) == 0) return true;
  error = SDL_GetError();
  return false;
}

void StopSdl(uint32_t subsystems) {
  SDL_QuitSubSystem(subsystems);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
