#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iostream>
#include <mutex>

namespace rz {

namespace {
// FreeType's library is shared by every font of the process (the engine's, and those that
// painters use on other threads): faces are opened and closed one at a time. Drawing with
// different faces at the same time is safe.
std::mutex& faceLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

std::mutex& FontLibrary::sharedLock() {
    static std::mutex lock;
    return lock;
}

FontLibrary::FontLibrary() {
    std::lock_guard<std::mutex> held(faceLock());
    initialised_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    std::lock_guard<std::mutex> held(faceLock());
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::font(FontFace face, int pixels) {
    pixels = clampPixels(pixels);
    auto key = std::make_pair(face, pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    int fi = face == FontFace::Bold ? 1 : 0;
    TTF_Font* f = nullptr;
    if (initialised_ && !failed_[fi]) {
        std::vector<unsigned char>& file = files_[fi];
        if (file.empty()) {
            // Read in one piece (its size first), not character by character.
            std::ifstream in(face == FontFace::Bold ? BoldFile : RegularFile, std::ios::binary | std::ios::ate);
            const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
            if (size > 0) {
                file.resize(static_cast<std::size_t>(size));
                in.seekg(0);
                if (!in.read(reinterpret_cast<char*>(file.data()), size)) file.clear();
            }
        }
        // An empty file fails to open and is reported as a missing one would be.
        SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        std::lock_guard<std::mutex> held(faceLock());
        f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
        if (!f) {
            failed_[fi] = true;
            std::cerr << "razuvad: cannot open font: " << TTF_GetError() << "\n";
        } else {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        }
    }
    fonts_[key] = f;
    return f;
}

int FontLibrary::lineWidth(FontFace face, int pixels, const std::string& utf8) {
    TTF_Font* f = font(face, pixels);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontLibrary::lineHeight(FontFace face, int pixels) {
    TTF_Font* f = font(face, pixels);
    return f ? TTF_FontLineSkip(f) : 0;
}

}  // namespace rz
