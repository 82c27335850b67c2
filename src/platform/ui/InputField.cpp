/*
 * Edits and draws one line of UTF-8 text. Focus gates the input: onFocus() opens and closes the
 * system's text entry, and onText() and onKey() do nothing without it. Edits go straight into the
 * definition's text, then ask for a redraw and call the change handlers, while losing focus calls
 * the end-of-editing ones.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/draw/DrawContext.h"
#include "platform/core/Engine.h"
#include "platform/text/FontLibrary.h"
#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/text/internal/TextLayout.h"
#include "platform/draw/TextureCache.h"

namespace rz {

namespace {
// Counts code points, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx).
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// The copied pointers keep each function alive through the loop. A handler added meanwhile is
// first called by the next fire, and every handler in this round gets the same text.
void InputField::fire(const Handlers& handlers, const std::string& text) {
    Handlers copy = handlers;  // a handler may add handlers while it runs
    std::string value = text;  // and may change the text
    for (auto& h : copy)
        if (*h) (*h)(value);
}

void InputField::onFocus(bool focused) {
    // A repeated notice of the same state must not reopen the entry or call the end handlers
    // twice.
    if (focused == focused_) return;
    focused_ = focused;
    if (focused_) {
        focusedAt_ = engine().clock().time();
        engine().input().openTextEntry(def_.text);
    } else {
        engine().input().closeTextEntry();
        fire(endEdit_, def_.text);
    }
    touch();
}

void InputField::onShownChanged(bool shown) {
    if (!shown && focused_) engine().input().setFocus(nullptr);
}

void InputField::onText(const std::string& utf8) {
    if (!focused_ || !enabled_) return;
    std::string add = TextLayout::printable(utf8);
    if (def_.characterLimit > 0) {
        // Text set from code may already exceed the limit; the comparison keeps the unsigned
        // subtraction from wrapping.
        std::size_t room = def_.characterLimit > characters(def_.text) ? def_.characterLimit - characters(def_.text) : 0;
        std::string cut;
        std::size_t n = 0;
        for (std::size_t i = 0; i < add.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(add[i]);
            // Stops only at the first byte of a character, so none is cut in half: with room for
            // 2, "añb" keeps "añ", three bytes.
            if ((c & 0xC0) != 0x80 && n++ == room) break;
            cut += add[i];
        }
        add = cut;
    }
    if (add.empty()) return;
    def_.text += add;
    touch();
    fire(change_, def_.text);
}

void InputField::onKey(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace) {
        if (TextLayout::dropLastCharacter(def_.text)) {
            touch();
            fire(change_, def_.text);
        }
    } else if (key == Key::Return) {
        engine().input().setFocus(nullptr);  // ends editing through onFocus(false)
    }
}

void InputField::draw(DrawContext& ctx, const DrawItem& item) const {
    const Affine2& m = item.toPixels;
    // Pixels per local unit, from the area the transform gives a unit square. The text is made at
    // pixel size, and its measures are divided by this to return to local units.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 0) return;
    Rect inner{item.rect.x0 + def_.padding, item.rect.y0, item.rect.x1 - def_.padding, item.rect.y1};
    if (inner.empty()) return;
    bool empty = def_.text.empty();
    const std::string& shown = empty ? def_.placeholder : def_.text;
    Color color = DrawContext::multiply(empty ? def_.placeholderColor : def_.textColor, item.tint);
    int px = static_cast<int>(std::lround(def_.fontSize * scale));
    float endX = inner.x0;
    ctx.pushClip(m, inner);
    if (const TextureInfo* tex = ctx.textures().text(shown, def_.face, px)) {
        float tw = tex->width / scale, th = tex->height / scale;
        float x = inner.x0;
        if (!empty && tw > inner.width()) x = inner.x1 - tw;  // keep the end in view
        float y = inner.center().y - th * 0.5f;
        ctx.texturedQuad(*tex, m, Rect{x, y, x + tw, y + th}, color);
        // Over a placeholder the caret stays at the left edge.
        if (!empty) endX = x + tw;
    }
    if (focused_ && std::fmod(ctx.time() - focusedAt_, 1.0) < 0.5) {
        float h = def_.fontSize * 1.1f;
        float cy = inner.center().y;
        // At least 3 units wide, and at least 2 pixels on a small scale: at 0.5 it takes 4 units.
        Rect caret{endX + 2, cy - h * 0.5f, endX + 2 + std::max(3.0f, 2.0f / scale), cy + h * 0.5f};
        ctx.solidQuad(m, caret, DrawContext::multiply(def_.textColor, item.tint));
    }
    ctx.popClip();
}

}  // namespace rz
