// The window display: a resizable portrait window with an accelerated, vsynced renderer when
// the system has one (software otherwise). The screen size is the renderer's output size in
// pixels, so the camera's aspect ratio and the canvas follow the window as it is resized.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DisplayBackend.h"
#include "platform/backend/internal/EventPump.h"

struct SDL_Window;
struct SDL_Renderer;

namespace rz {

class Renderer;
class SpriteLibrary;

class WindowDisplay : public DisplayBackend {
public:
    // Why no window can be opened, known before trying (no X11 or Wayland display to talk to);
    // empty when there is one, or when SDL_VIDEODRIVER names another window system.
    static std::string missingDisplay();
    // nullptr with a reason in `error` when no window can be opened, SDL's off-screen video
    // drivers included: they show nothing, and are for headless runs only.
    static std::unique_ptr<WindowDisplay> open(const SpriteLibrary& sprites, int width, int height, std::string& error);
    ~WindowDisplay() override;

    void pollEvents(Engine& engine) override;
    bool draw(Engine& engine, bool mustDraw) override;
    int width() const override;
    int height() const override;
    bool saveScreenshot(const std::string& path, std::string& error) override;
    TextureCache* textures() override;

protected:
    bool applyFullscreen(bool on) override;

private:
    WindowDisplay() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    EventPump pump_;
    Engine* engine_ = nullptr;
    bool videoInit_ = false;
};

}  // namespace rz
