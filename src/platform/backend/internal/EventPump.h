// The window's event pump: turns SDL events into the engine's input. Mouse and the first
// touching finger become pointer events in renderer pixels (so high-density screens agree
// with drawing), the wheel scrolls, Escape and Android's back key are the back key, the
// other keys become the engine's keys (see Key.h), typed text goes to the focused field, and
// closing the window quits.
#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace rz {

class Engine;

class EventPump {
public:
    void pump(Engine& engine, SDL_Window* window, SDL_Renderer* renderer);

private:
    long long finger_ = -1;  // the finger that drives the pointer, -1 when none
    float mouseX_ = 0, mouseY_ = 0;
};

}  // namespace rz
