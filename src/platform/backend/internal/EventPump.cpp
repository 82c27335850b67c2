/*
 * Drains SDL's event queue once per call and passes what matters on to the engine: pointer, wheel,
 * key and text events go into its input queue, while quit and redraw requests go to the engine
 * itself. Mouse and touch positions reach the queue in renderer pixels, each by its own
 * conversion. The finger that drives the pointer is remembered between calls, since a touch
 * usually lasts over many of them.
 */
#include "platform/backend/internal/EventPump.h"

#include <SDL.h>

#include <optional>

#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace rz {

namespace {
// Letters, digits and function keys are mapped by their distance from the first of the run: SDLK_c
// is 2 past SDLK_a and so becomes Key::A + 2. This needs the matching Key values to stay
// consecutive and in the same order. Keys without a counterpart give nullopt and are dropped by
// pump.
std::optional<Key> keyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}
}  // namespace

void EventPump::pump(Engine& engine, SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // Mouse events come in window units: with a window 540 wide and an output of 1080 pixels the
    // factor is 2, and x = 100 becomes 200. A window size of 0 falls back to 1 instead of dividing
    // by zero.
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    Input& in = engine.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A press or a key is the gesture a browser wants before a page may make sound.
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_KEYDOWN) engine.sound().openDevice();
        switch (e.type) {
            case SDL_QUIT:
                engine.requestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes from touches are skipped, because the same touch
                // also arrives as a finger event and would press twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseX_ = e.button.x * sx;
                mouseY_ = e.button.y * sy;
                in.queuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                 {mouseX_, mouseY_}, 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                mouseX_ = e.motion.x * sx;
                mouseY_ = e.motion.y * sy;
                // Only a drag with the left button held is queued; plain hovering sends nothing.
                if (e.motion.state & SDL_BUTTON_LMASK) in.queuePointer({PointerEvent::Kind::Move, {mouseX_, mouseY_}, 0});
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports its amount with the opposite sign, so 0.5 becomes -0.5
                // here and both settings scroll alike. preciseY keeps the fractions of smooth
                // wheels and touchpads.
                in.queuePointer({PointerEvent::Kind::Wheel, {e.wheel.mouseX * sx, e.wheel.mouseY * sy},
                                 e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, not window units, so they are
                // multiplied by the full output size: 0.5 of 1080 gives 540.
                Vec2 p{e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph)};
                long long id = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    if (finger_ >= 0) break;  // one pointer: later fingers are ignored
                    finger_ = id;
                    in.queuePointer({PointerEvent::Kind::Down, p, 0});
                } else if (id == finger_) {
                    if (e.type == SDL_FINGERUP) {
                        // Frees the pointer for the next finger that goes down. One that was
                        // already touching is not taken over, as its later events do not match.
                        finger_ = -1;
                        in.queuePointer({PointerEvent::Kind::Up, p, 0});
                    } else {
                        in.queuePointer({PointerEvent::Kind::Move, p, 0});
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const std::optional<Key> k = keyOf(e.key.keysym.sym);
                // only the editing keys repeat while held
                const bool repeats = k == Key::Backspace || k == Key::Delete;
                // SDL marks only repeated presses, so a release gets through for each mapped key.
                // An unmapped key is an empty optional, which equals neither editing key.
                if (k && (!e.key.repeat || repeats)) in.queueKey(*k, down);
                break;
            }
            case SDL_TEXTINPUT:
                // Text comes apart from the key events, so typing a letter can queue both its key
                // and its text.
                in.queueText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // uncovered, shown again or resized: the window needs its picture again
                engine.requestRedraw();
                break;
            default:
                break;
        }
    }
}

}  // namespace rz
