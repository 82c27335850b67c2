// What the frame loop needs from a display: collect the window's events into Input (frame
// step 2) and draw the frame (step 8) when it differs from the last one shown. The window and
// the headless off-screen surface are both implementations; an engine without a display runs
// logic only. F11 toggles full screen (the engine asks the display; one that has no full
// screen only remembers the wish).
#pragma once
#include <string>

namespace rz {

class Engine;
class TextureCache;

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    virtual void pollEvents(Engine& engine) = 0;
    // Draws and shows the frame; false when it was left out as unchanged (see Engine.h).
    virtual bool draw(Engine& engine, bool mustDraw) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on) {
        if (on != fullscreen_ && applyFullscreen(on)) fullscreen_ = on;
    }
    // The pictures it draws with (none for a display that draws nothing).
    virtual TextureCache* textures() { return nullptr; }
    // Writes the last drawn frame as PNG; false (with a reason in `error`) when it cannot.
    virtual bool saveScreenshot(const std::string& /*path*/, std::string& error) {
        error = "this display cannot save screenshots";
        return false;
    }

protected:
    // Makes the change; false when the system refused it.
    virtual bool applyFullscreen(bool /*on*/) { return true; }

private:
    bool fullscreen_ = false;
};

}  // namespace rz
