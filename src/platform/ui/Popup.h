// How a popup is dismissed, put on its root (usually the full-screen veil behind its panel).
// While the popup is open the back key closes the topmost open popup before anything else sees
// the key (Input, frame step 4), and a tap on the root's own rectangle that reaches no child
// (the dimmed area around the panel) closes it too. What open and close mean is the popup's:
// by default open is "shown", and close is the function it was given.
#pragma once
#include <functional>

#include "platform/ui/UIControl.h"

namespace rz {

class Engine;

struct PopupDef {
    std::function<void()> close;
    std::function<bool()> isOpen;  // empty: open while shown
    bool closesOnBack = true;
    bool closesOnTap = true;  // false for a panel without a dimmed area around it
};

class Popup : public UIControl {
public:
    explicit Popup(PopupDef def) : def_(std::move(def)) {}
    // Open while shown, closed by the back key and a tap on the veil with `close`.
    explicit Popup(std::function<void()> close) { def_.close = std::move(close); }

    bool open() const;
    void close();
    bool closesOnBack() const { return def_.closesOnBack; }
    bool closesOnTap() const { return def_.closesOnTap; }  // false: no veil, the screen stays in reach

    // The open popup drawn on top (a higher canvas first, then the later in the hierarchy);
    // with `forBack`, only among those that the back key closes.
    static Popup* topmost(Engine& engine, bool forBack);

    bool containsScreenPoint(Vec2 px) const override;
    bool interactable() const override { return open(); }
    bool takesActions() const override { return false; }  // scripts aim at the panel's controls
    void onClick() override { close(); }

private:
    PopupDef def_;
};

}  // namespace rz
