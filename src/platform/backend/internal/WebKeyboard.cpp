#include "platform/backend/internal/WebKeyboard.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace rz {

namespace {
Engine* keyboardEngine = nullptr;  // the page's one app
}  // namespace

void WebKeyboard::attach(Engine& engine) {
    keyboardEngine = &engine;
    engine.input().setTextEntry([](bool open, const std::string& text) {
        if (open)
            EM_ASM({ if (window.razuvad && window.razuvad.keyboard) window.razuvad.keyboard.open(UTF8ToString($0)); },
                   text.c_str());
        else
            EM_ASM({ if (window.razuvad && window.razuvad.keyboard) window.razuvad.keyboard.close(); });
    });
}

}  // namespace rz

// The page's text entry points (see tools/web/page/razuvad-keyboard.js); they queue for the
// next frame, like the window's own events.
extern "C" {

// Text typed or composed into the page's input, as UTF-8.
EMSCRIPTEN_KEEPALIVE void razuvad_text(const char* utf8) {
    if (rz::keyboardEngine && utf8) rz::keyboardEngine->input().queueText(utf8);
}

// An editing key of the page's input: 0 Backspace, 1 Return.
EMSCRIPTEN_KEEPALIVE void razuvad_text_key(int which) {
    if (!rz::keyboardEngine) return;
    const rz::Key k = which == 0 ? rz::Key::Backspace : rz::Key::Return;
    rz::keyboardEngine->input().queueKey(k, true);
    rz::keyboardEngine->input().queueKey(k, false);
}

// The page's input lost its focus without the app asking (the keyboard was dismissed).
EMSCRIPTEN_KEEPALIVE void razuvad_text_closed() {
    if (rz::keyboardEngine) rz::keyboardEngine->input().queueEndEditing();
}

}  // extern "C"
