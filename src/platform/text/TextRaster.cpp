#include "platform/text/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/text/FontLibrary.h"

namespace rz {

namespace {

Image render(const std::string& utf8, FontFace face, int pixels) {
    if (utf8.empty()) return {};
    std::lock_guard<std::mutex> held(FontLibrary::sharedLock());
    TTF_Font* font = FontLibrary::shared().font(face, pixels);
    if (!font) return {};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    // Crop to the ink: the rows and columns with any coverage.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    auto alphaAt = [rgba](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Image out;
    if (right >= left && bottom >= top) {
        out = Image(right - left + 1, bottom - top + 1, Color{255, 255, 255, 0});
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) out.set(x - left, y - top, Color{255, 255, 255, alphaAt(x, y)});
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

Image TextRaster::ink(const std::string& utf8, FontFace face, int pixels) {
    return render(utf8, face, FontLibrary::clampPixels(pixels));
}

Image TextRaster::fitted(const std::string& utf8, FontFace face, int maxWidth, int maxHeight) {
    if (maxWidth <= 0 || maxHeight <= 0) return {};
    // Capitals stand about 0.73 of the font size; start there and shrink until the ink fits.
    int pixels = FontLibrary::clampPixels(static_cast<int>(static_cast<float>(maxHeight) / 0.73f) + 1);
    for (;;) {
        Image img = render(utf8, face, pixels);
        if (img.empty() || (img.width <= maxWidth && img.height <= maxHeight)) return img;
        if (pixels <= FontLibrary::MinPixels) return {};
        // Scale straight to the size the overflow suggests, then step down by one.
        const float scale = std::min(static_cast<float>(maxWidth) / static_cast<float>(img.width),
                                     static_cast<float>(maxHeight) / static_cast<float>(img.height));
        pixels = std::max(FontLibrary::MinPixels, std::min(pixels - 1, static_cast<int>(static_cast<float>(pixels) * scale)));
    }
}

}  // namespace rz
