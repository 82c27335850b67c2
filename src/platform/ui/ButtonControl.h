// A button control: click handlers added in code, press and release handlers, an enabled
// flag (a disabled button takes no taps and is drawn faded) and pressed-state feedback (its
// subtree darkens and shrinks a little while the pointer holds it). A press that moves more
// than a few pixels inside a scroll view becomes a drag of the view and clicks nothing.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIControl.h"
#include "platform/draw/VisualEffect.h"

namespace rz {

class ButtonControl : public UIControl, public VisualEffect {
public:
    using Handler = std::function<void()>;

    void addClickHandler(Handler h) { click_.push_back(std::make_shared<Handler>(std::move(h))); }
    void addPressHandler(Handler h) { press_.push_back(std::make_shared<Handler>(std::move(h))); }
    void addReleaseHandler(Handler h) { release_.push_back(std::make_shared<Handler>(std::move(h))); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; if (!on) pressed_ = false; }
    bool pressed() const { return pressed_; }
    // Calls the click handlers as a tap would (for code that "clicks" a button).
    void click();

    bool interactable() const override { return enabled_; }
    void onPress(Vec2 px) override;
    void onDrag(Vec2 px) override;
    void onRelease(Vec2 px) override;
    void onClick() override;
    void onShownChanged(bool shown) override { if (!shown) pressed_ = false; }

    float effectScale() const override;
    Color effectTint() const override;

    void describe(nlohmann::json& out) const override;

private:
    // Shared so a handler that changes the list while it runs stays alive and keeps its state.
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    static void fire(const Handlers& handlers);
    Handlers click_, press_, release_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    bool handedOff_ = false;
    Vec2 pressAt_{};
};

}  // namespace rz
