/*
 * The offer lives in slot_: Offer sets it with the clock time, and Undo, Drop or an onFrame check
 * clears it. Each path runs show, which switches the two items on or off and places the visible
 * ones. Because onFrame does this every frame, they follow the wheel when the window changes.
 */
#include "wheel/custom/FightBar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/Camera.h"
#include "platform/ui/UIRect.h"
#include "state/GameState.h"
#include "wheel/custom/WheelController.h"

namespace rz {

void FightBar::Offer(int slot) {
    slot_ = slot;
    offeredAt_ = engine().clock().time();
    show();
}

void FightBar::Undo() {
    // Copied first because Drop zeroes slot_; with no offer open, the tap leaves the wheel alone.
    const int slot = slot_;
    Drop();
    if (slot != 0 && wheel) wheel->UndoRemoval(slot);
}

void FightBar::Drop() {
    slot_ = 0;
    show();
}

void FightBar::onFrame() {
    if (slot_ != 0) {
        const GameState& state = GameState::of(engine());
        // An offer made at 12.0 s ends on the first frame at 17.0 s or later, and show below hides
        // the button in that same frame.
        if (engine().clock().time() - offeredAt_ >= ShownSeconds || state.buttonStateInManual != slot_ ||
            !state.canUndoRemoval(slot_))
            slot_ = 0;
    }
    show();
}

void FightBar::show() {
    const bool fight = GameState::of(engine()).fightModeState == 1;
    if (badge && badge->activeSelf() != fight) badge->setActive(fight);
    const bool undo = slot_ != 0;
    if (undoButton && undoButton->activeSelf() != undo) undoButton->setActive(undo);
    if (fight) place(badge, -1);
    if (undo) place(undoButton, 1);
}

// Radius 284 at centre 0,0, a 100 by 40 box on the left, wide screen: the diagonal gives inner
// -216.8, the wheel's square pulls it to -200, so the lower edge rises to sqrt(300² - 200²) =
// 223.6 and the box's centre is (-250, 243.6).
Vec2 FightBar::cornerPlace(Vec2 centre, float radius, Vec2 size, int side, Vec2 screen) {
    const float s = side < 0 ? -1.0f : 1.0f;
    const float diagonal = radius * std::numbers::sqrt2_v<float> * 0.5f + Gap;
    // the inner edge a diagonal's width from the centre, the box kept inside the wheel's square
    // (beside it, in a wide window, stand the other controls) and inside the screen
    float inner = centre.x + s * diagonal;
    if (s < 0)
        inner = std::max({inner, centre.x - radius - Gap + size.x, -0.5f * screen.x + Gap + size.x});
    else
        inner = std::min({inner, centre.x + radius + Gap - size.x, 0.5f * screen.x - Gap - size.x});
    // the inner lower corner at least Gap from the rim
    const float dx = std::abs(inner - centre.x), clear = radius + Gap;
    // At dx of clear or more the corner is already beside the rim, and the root would be of a
    // negative number or zero.
    const float lower = centre.y + std::max(diagonal, dx < clear ? std::sqrt(clear * clear - dx * dx) : 0.0f);
    return {inner + s * 0.5f * size.x, lower + 0.5f * size.y};
}

void FightBar::place(SceneObject* item, int side) {
    if (!item || !wheel || !canvas || !cam) return;
    UIRect* own = item->get<UIRect>();
    const UIRect* area = canvas->get<UIRect>();
    if (!own || !area) return;
    const float w = area->width(), h = area->height();
    const Vec3 c = wheel->object().worldPosition();
    const float r = rimRadius * GameState::of(engine()).scaleObject;
    const Vec3 v = cam->worldToViewportPoint(c);
    // A point on the rim straight above the centre; its viewport distance times the canvas height
    // is the radius in canvas units.
    const Vec3 edge = cam->worldToViewportPoint({c.x, c.y + r, c.z});
    const Vec2 centre{(v.x - 0.5f) * w, (v.y - 0.5f) * h};
    const Vec2 at = cornerPlace(centre, (edge.y - v.y) * h, own->sizeDelta(), side, {w, h});
    if (std::abs(own->anchoredPosition().x - at.x) > 0.01f || std::abs(own->anchoredPosition().y - at.y) > 0.01f)
        own->setAnchoredPosition(at);
}

}  // namespace rz
