/*
 * Stacks the content's children as rows and scrolls by moving the content's anchored y. Each
 * tick() lays out first, then either measures the speed of a running drag or glides on with the
 * speed the drag left. Layout is skipped while a hash of the rows' raw fields matches the one kept
 * from the last pass. Drags, wheel turns and glides all keep the position between 0 and
 * maxScroll().
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/FrameTicker.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/internal/ScreenSpace.h"
#include "platform/ui/UIRect.h"

namespace rz {

void ScrollView::onAttached() {
    UIControl::onAttached();
    if (!object().get<UIRect>()) object().add<UIRect>();
    object().get<UIRect>()->setClipsChildren(true);
    object().add<FrameTicker>([this](float dt) { tick(dt); });
}

void ScrollView::setContent(SceneObject* content) {
    content_ = content;
    if (!content_) return;
    UIRect* r = content_->get<UIRect>();
    if (!r) r = &content_->add<UIRect>();
    // Anchored to the top edge at full width with the pivot on top, the content rests at y 0 and a
    // growing y moves it up.
    r->setAnchors({0, 1}, {1, 1});
    r->setPivot({0.5f, 1});
    r->setAnchoredPosition({0, 0});
    r->setSizeDelta({0, 0});
}

float ScrollView::scrollPosition() const {
    const UIRect* r = content_ ? content_->get<UIRect>() : nullptr;
    return r ? r->anchoredPosition().y : 0;
}

float ScrollView::maxScroll() const {
    const UIRect* own = object().get<UIRect>();
    float view = own ? own->height() : 0;
    return std::max(0.0f, contentHeight_ - view);
}

void ScrollView::setScrollPosition(float y) {
    UIRect* r = content_ ? content_->get<UIRect>() : nullptr;
    if (!r) return;
    r->setAnchoredPosition({r->anchoredPosition().x, std::clamp(y, 0.0f, maxScroll())});
}

void ScrollView::resetScroll() {
    velocity_ = 0;
    dragging_ = false;
    setScrollPosition(0);
    // Keeps the jump to the start from counting as movement in the next speed measurement.
    lastTickPos_ = 0;
}

namespace {
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// Packs both floats' bit patterns into one value, x in the high half.
std::uint64_t bits(Vec2 v) { return (bits(v.x) << 32) | bits(v.y); }
}  // namespace

std::uint64_t ScrollView::rowsSignature() const {
    // The raw fields only (no rectangle is computed): a row's height is its sizeDelta once
    // placed, and its width follows the content through its anchors.
    std::uint64_t h = mix(0, bits(Vec2{def_.padding, def_.spacing}));
    for (const SceneObject* c : content_->children()) {
        h = mix(h, reinterpret_cast<std::uintptr_t>(c));
        h = mix(h, c->activeSelf());
        // A hidden row adds only its address and flag, so changing its rectangle causes no new
        // pass, but showing it does.
        if (!c->activeSelf()) continue;
        const UIRect* r = c->get<UIRect>();
        h = mix(h, reinterpret_cast<std::uintptr_t>(r));
        if (!r) continue;
        h = mix(h, bits(r->anchorMin()));
        h = mix(h, bits(r->anchorMax()));
        h = mix(h, bits(r->pivot()));
        h = mix(h, bits(r->anchoredPosition()));
        h = mix(h, bits(r->sizeDelta()));
        Vec3 p = c->localPosition();
        h = mix(h, bits(Vec2{p.x, p.y}));
    }
    if (const UIRect* cr = content_->get<UIRect>()) h = mix(h, bits(cr->sizeDelta()));
    return h;
}

void ScrollView::layoutShown(SceneObject& root) {
    for (SceneObject* c : root.children()) {
        if (!c->shownInHierarchy() || c->removalPending()) continue;
        // The outer view goes first because its pass sets the sizes of rows that may hold inner
        // views.
        if (ScrollView* view = c->get<ScrollView>()) view->layout();
        layoutShown(*c);
    }
}

void ScrollView::layout() {
    if (!content_) return;
    if (content_ == laidOutContent_ && rowsSignature() == rowsSignature_) {
        clampScroll();
        return;
    }
    ++layoutPasses_;
    float y = def_.padding;
    bool first = true;
    for (SceneObject* c : content_->children()) {
        if (!c->activeSelf()) continue;
        UIRect* r = c->get<UIRect>();
        if (!r) continue;
        if (!first) y += def_.spacing;
        first = false;
        // Read before the anchors change, since a rectangle's height can depend on them.
        float h = r->height();
        if (r->anchorMin() != Vec2{0, 1} || r->anchorMax() != Vec2{1, 1}) r->setAnchors({0, 1}, {1, 1});
        if (r->pivot() != Vec2{0.5f, 1}) r->setPivot({0.5f, 1});
        r->setSizeDelta({-2 * def_.padding, h});
        r->setAnchoredPosition({0, -y});
        Vec3 p = c->localPosition();
        if (p.x != 0 || p.y != 0) c->setLocalPosition({0, 0, p.z});
        y += h;
    }
    // With padding 10, spacing 5 and rows of 40 and 60, the rows start at 10 and 55 and the
    // content is 125 high.
    contentHeight_ = y + def_.padding;
    UIRect* cr = content_->get<UIRect>();
    cr->setSizeDelta({0, contentHeight_});
    laidOutContent_ = content_;
    // Hashed after placing, because the pass itself changes the hashed fields; an earlier hash
    // would not match on the next frame.
    rowsSignature_ = rowsSignature();
    clampScroll();
}

void ScrollView::clampScroll() {
    // dragTo() keeps its own position in range during a drag.
    if (dragging_) return;
    UIRect* cr = content_->get<UIRect>();
    float pos = cr->anchoredPosition().y, clamped = std::clamp(pos, 0.0f, maxScroll());
    if (pos != clamped) {
        cr->setAnchoredPosition({cr->anchoredPosition().x, clamped});
        velocity_ = 0;
    }
}

void ScrollView::tick(float dt) {
    layout();
    float pos = scrollPosition();
    if (dragging_) {
        // Smooths uneven pointer steps: from rest, 10 units in 0.02 s give 0.8 * 500 = 400, and
        // the same step again gives 480.
        if (dt > 0) velocity_ = 0.2f * velocity_ + 0.8f * (pos - lastTickPos_) / dt;
    } else if (velocity_ != 0 && dt > 0) {
        float next = pos + velocity_ * dt;
        // The power of dt makes the slowdown independent of the frame rate: a rate of 0.1 leaves a
        // tenth of the speed after one second, however many ticks that took.
        velocity_ *= std::pow(def_.decelerationRate, dt);
        // Ends the glide when it is slow or reaches either end; setScrollPosition() then clamps
        // the overshoot.
        if (std::fabs(velocity_) < 10 || next <= 0 || next >= maxScroll()) velocity_ = 0;
        setScrollPosition(next);
    }
    lastTickPos_ = scrollPosition();
}

// Converts a pixel difference, so only the linear part of the inverse transform applies. Returns 0
// without a frame or when the transform is flat and has no inverse.
float ScrollView::pixelsToUnits(Vec2 d) const {
    UiFrame f;
    if (!ScreenSpace::frameOf(object(), f)) return 0;
    Affine2 m = ScreenSpace::toPixels(f);
    if (m.a * m.d - m.b * m.c == 0) return 0;
    return m.inverse().applyLinear(d).y;
}

void ScrollView::beginDrag(Vec2 px) {
    dragging_ = true;
    velocity_ = 0;
    dragStartPx_ = px;
    // Each move is measured from this start rather than the previous move, so clamping at an end
    // builds up no error.
    dragStartPos_ = scrollPosition();
    lastTickPos_ = dragStartPos_;
}

void ScrollView::dragTo(Vec2 px) {
    if (!dragging_) return;
    UIRect* r = content_ ? content_->get<UIRect>() : nullptr;
    if (!r) return;
    // The content follows the finger: moving up (pixels decreasing) scrolls further on.
    float pos = std::clamp(dragStartPos_ + pixelsToUnits(px - dragStartPx_), 0.0f, maxScroll());
    r->setAnchoredPosition({r->anchoredPosition().x, pos});
}

void ScrollView::endDrag(Vec2 px) {
    // The last move must come before the flag is cleared, or dragTo() would ignore it.
    dragTo(px);
    dragging_ = false;
}

void ScrollView::onWheel(float lines) {
    velocity_ = 0;
    // Positive lines go back towards the start: one line at a step of 120 takes 300 to 180.
    setScrollPosition(scrollPosition() - lines * def_.wheelStep);
}

}  // namespace rz
