// A one-line input field: a tap focuses it (and opens the system's text entry), typed
// UTF-8 text is appended, Backspace removes the last character, and each change calls the
// change handlers with the new text. Editing ends, calling the end-of-editing handlers once,
// on Return or when the field loses focus (a tap elsewhere). Empty, it shows its placeholder.
// The text is drawn inside its UI rectangle, its end kept in view, with a blinking caret.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/Drawable.h"
#include "platform/text/FontFace.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UiStyle.h"

namespace rz {

struct InputFieldDef {
    std::string text;
    std::string placeholder;
    float fontSize = UiStyle::BodySize;
    FontFace face = FontFace::Regular;
    Color textColor = UiStyle::Text;
    Color placeholderColor = UiStyle::TextMuted;
    std::size_t characterLimit = 0;  // 0: no limit
    float padding = UiStyle::Padding;
};

class InputField : public UIControl, public Drawable {
public:
    using TextHandler = std::function<void(const std::string&)>;

    InputField() = default;
    explicit InputField(InputFieldDef def) : def_(std::move(def)) {}

    const std::string& text() const { return def_.text; }
    // Sets the text from code; no change handlers are called.
    void setText(std::string t) { def_.text = std::move(t); touch(); }
    const std::string& placeholder() const { return def_.placeholder; }
    void setPlaceholder(std::string p) { def_.placeholder = std::move(p); touch(); }
    void addChangeHandler(TextHandler h) { change_.push_back(std::make_shared<TextHandler>(std::move(h))); }
    void addEndEditHandler(TextHandler h) { endEdit_.push_back(std::make_shared<TextHandler>(std::move(h))); }
    bool focused() const { return focused_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; touch(); }

    bool interactable() const override { return enabled_; }
    bool focusable() const override { return true; }
    void onFocus(bool focused) override;
    void onText(const std::string& utf8) override;
    void onKey(Key key) override;
    void onShownChanged(bool shown) override;

    const std::string* shownText() const override { return &def_.text; }
    void draw(DrawContext& ctx, const DrawItem& item) const override;
    bool animating() const override { return focused_; }  // the caret blinks

private:
    using Handlers = std::vector<std::shared_ptr<TextHandler>>;
    static void fire(const Handlers& handlers, const std::string& text);
    InputFieldDef def_;
    Handlers change_, endEdit_;
    bool focused_ = false;
    bool enabled_ = true;
    double focusedAt_ = 0;
};

}  // namespace rz
