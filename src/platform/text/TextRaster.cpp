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
    // Blended text comes as ARGB8888: its coverage is read from the pixels as they are.
    SDL_Surface* argb = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? drawn
                            : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != drawn) SDL_FreeSurface(drawn);
    if (!argb) return {};
    // Crop to the ink: the rows and columns with any coverage.
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    auto alphaAt = [argb](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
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
    SDL_FreeSurface(argb);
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
