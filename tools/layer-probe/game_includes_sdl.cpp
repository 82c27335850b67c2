// Must not compile: game code links the engine, which keeps SDL's include path to itself.
// Built only by the LayerProbe test (expect-no-sdl.cmake), which expects this build to fail
// for want of SDL.h.
#include <SDL.h>

int layerProbe() { return SDL_GetTicks() > 0; }
