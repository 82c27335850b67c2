// The headless display: SDL's software renderer drawing into an off-screen surface in memory
// (no window, no video or audio device). Frames are pure functions of the scene, so the same
// scene gives the same pixels; screenshots write the surface as PNG, and tests read pixels.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/DisplayBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace rz {

class Renderer;
class SpriteLibrary;

class HeadlessDisplay : public DisplayBackend {
public:
    HeadlessDisplay(const SpriteLibrary& sprites, int width, int height);
    ~HeadlessDisplay() override;

    void pollEvents(Engine& engine) override;
    bool draw(Engine& engine, bool mustDraw) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool saveScreenshot(const std::string& path, std::string& error) override;
    TextureCache* textures() override;

    // A new surface of this size (as a window resized by the user); textures are made again.
    void resize(int width, int height);
    Color pixel(int x, int y) const;  // of the last drawn frame
    Renderer& renderer() { return *renderer_; }

private:
    void create();
    void destroy();
    const SpriteLibrary& sprites_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rz
