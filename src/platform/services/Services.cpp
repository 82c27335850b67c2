#include "platform/services/Services.h"

#include <SDL.h>

namespace rz {

void Services::openURL(const std::string& url) {
    opened_.push_back(url);
    if (!headless_) SDL_OpenURL(url.c_str());
}

void Services::setClipboard(const std::string& text) {
    clipboard_ = text;
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Services::clipboard() const {
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    return clipboard_;
}

}  // namespace rz
