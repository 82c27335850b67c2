// Must not compile: game code links the engine, which keeps SDL's include path to itself.
// Built only by the LayerProbe test, which expects this build to fail.
#include <SDL.h>

int layerProbe() { return SDL_GetTicks() > 0; }
