/*
 * Draws through two layers over a surface in memory: SDL's software renderer, and the Renderer
 * above it. create() makes the three in that order and destroy() ends them in reverse, for the
 * constructor, the destructor and resize() alike. A frame that draw() skips leaves the surface
 * alone, so saveScreenshot() and pixel() read the last one drawn.
 */
#include "platform/backend/HeadlessDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/backend/Renderer.h"

namespace rz {

HeadlessDisplay::HeadlessDisplay(const SpriteLibrary& sprites, int width, int height)
    : sprites_(sprites), width_(width), height_(height) {
    create();
}

HeadlessDisplay::~HeadlessDisplay() { destroy(); }

void HeadlessDisplay::create() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make the off-screen surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_, sprites_);
}

void HeadlessDisplay::destroy() {
    // First, while sdl_ still exists: the Renderer's destructor destroys textures that belong to
    // it.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared so that destroy() can run again, as when create() throws in resize() and the
    // destructor follows.
    sdl_ = nullptr;
    surface_ = nullptr;
}

void HeadlessDisplay::resize(int width, int height) {
    destroy();  // the new renderer draws its first frame whatever the last one showed
    width_ = width;
    height_ = height;
    create();
}

void HeadlessDisplay::pollEvents(Engine& /*engine*/) {
    // Nothing arrives off screen: scripts and tests queue their input directly.
}

bool HeadlessDisplay::draw(Engine& engine, bool mustDraw) {
    if (!renderer_->drawFrame(engine, mustDraw)) return false;
    // SDL may hold drawing commands in a queue; presenting carries them out, so the surface is
    // complete when read.
    SDL_RenderPresent(sdl_);
    return true;
}

TextureCache* HeadlessDisplay::textures() { return &renderer_->textures(); }

bool HeadlessDisplay::saveScreenshot(const std::string& path, std::string& error) {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

Color HeadlessDisplay::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Rows lie pitch bytes apart, which can be more than the width times four, so the row is found
    // in bytes before x counts pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace rz
