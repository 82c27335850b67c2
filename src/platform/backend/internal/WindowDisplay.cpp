#include "platform/backend/internal/WindowDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/backend/Renderer.h"

namespace rz {

namespace {

bool offscreenDriver(const std::string& name) { return name == "offscreen" || name == "dummy"; }

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

std::string WindowDisplay::missingDisplay() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string chosen = driver ? driver : "";
    if (!chosen.empty() && chosen != "x11" && chosen != "wayland" && !offscreenDriver(chosen)) return "";
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
        return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
               "use --headless --script FILE to run without one";
#endif
    return "";
}

std::unique_ptr<WindowDisplay> WindowDisplay::open(const SpriteLibrary& sprites, int width, int height,
                                                   std::string& error) {
    std::unique_ptr<WindowDisplay> d(new WindowDisplay());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    d->videoInit_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && offscreenDriver(driver)) {
        // Asked for by name, or what SDL falls back to when no window system answers.
        if (envSet("SDL_VIDEODRIVER"))
            error = std::string("cannot open a window: SDL_VIDEODRIVER=") + driver +
                    " shows nothing on screen (it is for --headless runs)";
        else
            error = "cannot open a window: no X11 or Wayland display answered (DISPLAY=" +
                    std::string(envSet("DISPLAY") ? std::getenv("DISPLAY") : "") + ", WAYLAND_DISPLAY=" +
                    std::string(envSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "") + ")";
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // The page's only renderer draws with WebGL: a window made for it at once is not made
    // again by the renderer (which resizes the canvas twice more).
    constexpr Uint32 drawnWith = SDL_WINDOW_OPENGL;
#else
    constexpr Uint32 drawnWith = 0;
#endif
    d->window_ = SDL_CreateWindow("razuvad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | drawnWith);
    if (!d->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    d->sdl_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                     SDL_RENDERER_TARGETTEXTURE);
    if (!d->sdl_) d->sdl_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!d->sdl_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(d->window_, 180, 320);
    d->renderer_ = std::make_unique<Renderer>(d->sdl_, sprites);
    return d;
}

WindowDisplay::~WindowDisplay() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDisplay::pollEvents(Engine& engine) {
    engine_ = &engine;
    pump_.pump(engine, window_, sdl_);
}

bool WindowDisplay::draw(Engine& engine, bool mustDraw) {
    engine_ = &engine;
    // After a present the back buffer is undefined, so an unchanged frame is not presented
    // at all: the window keeps showing the last one.
    if (!renderer_->drawFrame(engine, mustDraw)) return false;
    SDL_RenderPresent(sdl_);
    return true;
}

bool WindowDisplay::applyFullscreen(bool on) {
    // the desktop's own size, so the canvas and the camera follow without a mode change
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

int WindowDisplay::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int WindowDisplay::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

TextureCache* WindowDisplay::textures() { return &renderer_->textures(); }

bool WindowDisplay::saveScreenshot(const std::string& path, std::string& error) {
    if (!engine_) {
        error = "nothing drawn yet";
        return false;
    }
    // The back buffer is undefined after presenting: draw the frame again and read it back.
    renderer_->drawFrame(*engine_, true);
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace rz
