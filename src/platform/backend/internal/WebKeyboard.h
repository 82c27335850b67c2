// The browser's text entry (built only for WebAssembly): the canvas takes no text, so a phone
// shows no keyboard for it. While a field of the app is being edited, the page focuses a
// visually hidden text input (tools/web/page/razuvad-keyboard.js) and passes what is typed,
// composed or deleted there to the field through the entry points below; the field's end of
// editing blurs it again. WebHost attaches it after the display.
#pragma once

namespace rz {

class Engine;

class WebKeyboard {
public:
    static void attach(Engine& engine);
};

}  // namespace rz
