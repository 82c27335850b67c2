/*
 * Passes addresses, texts and files to SDL or, in a browser build, to functions the page keeps on
 * window.razuvad. openURL and openMailDraft check their text and then share open(), which records
 * it before handing it over. Sharing and file transfer exist only in the browser branch and
 * elsewhere report that nothing was done. headless_ holds back the calls to SDL and the page,
 * while opened_ and clipboard_ still keep what was asked for.
 */
#include "platform/services/Services.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cctype>
#include <string_view>

#include "platform/core/DebugLog.h"

namespace rz {

namespace {
// Only s is lowered, so prefix must be given in lower case. The cast matters because tolower is
// undefined for a negative char.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
// Bytes from 0x80 up pass, so UTF-8 text does not get an address refused.
bool hasSpaceOrControl(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return true;
    return false;
}
}  // namespace

bool Services::isWebAddress(const std::string& url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://")) rest = 8;
    else if (startsWithNoCase(url, "http://")) rest = 7;
    else return false;
    // a host must follow: not "https://" alone, nor "https:///etc/passwd"
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    return !hasSpaceOrControl(url);
}

bool Services::openURL(const std::string& url, const std::string& source) {
    if (!isWebAddress(url)) {
        log_.write("not opening " + source + ": \"" + url + "\" is not a web address (http:// or https://)");
        return false;
    }
    open(url);
    return true;
}

bool Services::openMailDraft(const std::string& mailto) {
    // Subject and body must be percent-encoded beforehand, since a raw space or line break refuses
    // the draft. A missing recipient, as in "mailto:?subject=Hi", passes.
    if (!startsWithNoCase(mailto, "mailto:") || hasSpaceOrControl(mailto)) {
        log_.write("not opening the mail draft: \"" + mailto + "\" is not a mailto: address");
        return false;
    }
    open(mailto);
    return true;
}

// SDL hands the address to the desktop's opener (xdg-open on Linux) by fork and exec, as one
// argument and without a shell; an address that starts with its scheme cannot be an option.
void Services::open(const std::string& url) {
    opened_.push_back(url);
    // The result is not looked at, so true from openURL means the address was accepted, not that a
    // browser showed it.
    if (!headless_) SDL_OpenURL(url.c_str());
}

bool Services::shareText(const std::string& subject, const std::string& text) {
    if (headless_) return false;
#ifdef __EMSCRIPTEN__
    // The strings cross as pointers, which UTF8ToString turns into JavaScript strings during the
    // call. A page without the function yields 0, so the caller sees false.
    return EM_ASM_INT({
        var share = window.razuvad && window.razuvad.share;
        return share ? share(UTF8ToString($0), UTF8ToString($1)) : 0;
    }, subject.c_str(), text.c_str()) != 0;
#else
    (void)subject;
    (void)text;
    return false;
#endif
}

Services::HandOff Services::sharePicture(const std::string& path, const std::string& downloadName,
                                         const std::string& title) {
    if (headless_) return HandOff::None;
#ifdef __EMSCRIPTEN__
    const int how = EM_ASM_INT({
        var share = window.razuvad && window.razuvad.sharePicture;
        return share ? share(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)) : 0;
    }, path.c_str(), downloadName.c_str(), title.c_str());
    // Any answer but 1 or 2, including the 0 for a missing function, counts as None.
    return how == 1 ? HandOff::Shared : how == 2 ? HandOff::Downloaded : HandOff::None;
#else
    (void)path;
    (void)downloadName;
    (void)title;
    return HandOff::None;
#endif
}

bool Services::canTransferFiles() const {
#ifdef __EMSCRIPTEN__
    return !headless_;
#else
    return false;
#endif
}

void Services::exportFile(const std::string& path, const std::string& downloadName) {
    if (!canTransferFiles()) return;
#ifdef __EMSCRIPTEN__
    EM_ASM({ window.razuvad.exportFile(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(), downloadName.c_str());
#else
    (void)path;
    (void)downloadName;
#endif
}

void Services::importFile(const std::string& path) {
    if (!canTransferFiles()) return;
#ifdef __EMSCRIPTEN__
    EM_ASM({ window.razuvad.importFile(UTF8ToString($0)); }, path.c_str());
#else
    (void)path;
#endif
}

void Services::setClipboard(const std::string& text) {
    // Kept in every case, because clipboard() falls back on it when headless, when SDL's video is
    // not up or when SDL has no text.
    clipboard_ = text;
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
#ifdef __EMSCRIPTEN__
    // SDL keeps a browser build's clipboard to itself; the page's is what the user pastes from.
    if (!headless_)
        EM_ASM({
            var t = UTF8ToString($0);
            if (navigator.clipboard && navigator.clipboard.writeText)
                navigator.clipboard.writeText(t).catch(function (e) { console.warn('razuvad: clipboard', e && e.name); });
        }, text.c_str());
#endif
}

void Services::forgetOpenedLink() {
    // Makes a repeated call do nothing, so the page is told once at most.
    if (openedLink_.empty()) return;
    openedLink_.clear();
#ifdef __EMSCRIPTEN__
    if (!headless_) EM_ASM({ if (window.razuvad && window.razuvad.forgetLink) window.razuvad.forgetLink(); });
#endif
}

std::string Services::pageAddress() const {
#ifdef __EMSCRIPTEN__
    if (headless_) return {};
    // The length is asked first and excludes the closing zero that stringToUTF8 writes. The buffer
    // is therefore one byte longer and cut back afterwards: 20 bytes of address take a buffer of
    // 21.
    const int length = EM_ASM_INT({ return lengthBytesUTF8(location.origin + location.pathname); });
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    EM_ASM({ stringToUTF8(location.origin + location.pathname, $0, $1); }, out.data(), length + 1);
    out.resize(static_cast<std::size_t>(length));
    return out;
#else
    return {};
#endif
}

std::string Services::clipboard() const {
    if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        // SDL allocates this text for the caller, so it is copied and then released with SDL_free.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    return clipboard_;
}

}  // namespace rz
