// Opens the app's fonts (DejaVu Sans from fonts-dejavu-core, cut down by the build to the
// characters the app shows) once per face and pixel size, and measures text. Owned by the texture cache; the one user of SDL_ttf. Each
// face's file is read once and every size opened from memory.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace rz {

class FontLibrary {
public:
    static constexpr const char* RegularFile = RAZUVAD_BUILT_ASSET_DIR "/fonts/DejaVuSans.ttf";
    static constexpr const char* BoldFile = RAZUVAD_BUILT_ASSET_DIR "/fonts/DejaVuSans-Bold.ttf";
    static constexpr int MinPixels = 4;
    static constexpr int MaxPixels = 256;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // nullptr when the font file cannot be opened (reported once per face).
    TTF_Font* font(FontFace face, int pixels);
    // Width of one line of UTF-8 text in pixels; 0 without a font.
    int lineWidth(FontFace face, int pixels, const std::string& utf8);
    int lineHeight(FontFace face, int pixels);
    // The process's own fonts, apart from any engine's, for code that measures or rasterises
    // text without one (painters run on other threads). Used only while holding sharedLock().
    static FontLibrary& shared();
    static std::mutex& sharedLock();
    static int clampPixels(int px) { return px < MinPixels ? MinPixels : (px > MaxPixels ? MaxPixels : px); }

private:
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    bool failed_[2] = {false, false};
    std::vector<unsigned char> files_[2];  // the faces' font files, read when first needed
    bool initialised_ = false;
};

}  // namespace rz
