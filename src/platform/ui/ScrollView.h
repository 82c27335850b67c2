// A vertical scroll view: its object's UI rectangle is the viewport (children are clipped to
// it) and `content` is a child whose children are laid out top to bottom in child order,
// full width, with spacing. Dragging (or a drag that starts on a button inside and moves
// more than DragSlop pixels) and the mouse wheel scroll it; a released drag keeps gliding
// and slows down. The scroll position is the content's anchored y (0: the start), which code
// may set directly; it is kept between 0 and the content's overhang.
#pragma once
#include <cstdint>

#include "platform/ui/UIControl.h"
#include "platform/ui/UiStyle.h"

namespace rz {

class SceneObject;

struct ScrollViewDef {
    float spacing = UiStyle::Spacing / 2;
    float padding = 0;            // above the first child, below the last and at the sides
    float wheelStep = 120;        // canvas units per wheel line
    float decelerationRate = 0.1f;  // speed kept after one second of gliding
};

class ScrollView : public UIControl {
public:
    static constexpr float DragSlop = 8.0f;  // pixels

    explicit ScrollView(ScrollViewDef def = {}) : def_(def) {}
    void onAttached() override;

    SceneObject* content() const { return content_; }
    void setContent(SceneObject* content);

    float scrollPosition() const;
    void setScrollPosition(float y);
    void resetScroll();           // back to the start, gliding stops
    float maxScroll() const;
    float contentHeight() const { return contentHeight_; }
    float velocity() const { return velocity_; }

    // Places the content's children and sizes the content (each frame, and before drawing).
    // The rows are placed again only when the content's children, their shown flags or their
    // rectangles changed since the last pass: scrolling moves the content, not the rows, so
    // a scrolling frame only keeps the scroll position in range.
    void layout();
    // The layout pass before a frame is drawn: every shown scroll view under `root` that is not
    // on its way out, outer ones before those inside them.
    static void layoutShown(SceneObject& root);
    // Passes that placed the rows (for tests: unchanged frames add none).
    unsigned long long layoutPasses() const { return layoutPasses_; }
    void tick(float dt);

    // Pointer input (also handed over by buttons inside that turn a tap into a drag).
    void beginDrag(Vec2 px);
    void dragTo(Vec2 px);
    void endDrag(Vec2 px);
    void onPress(Vec2 px) override { beginDrag(px); }
    void onDrag(Vec2 px) override { dragTo(px); }
    void onRelease(Vec2 px) override { endDrag(px); }
    void onWheel(float lines) override;

private:
    float pixelsToUnits(Vec2 deltaPx) const;  // vertical drag in viewport units
    std::uint64_t rowsSignature() const;      // what the rows' placement depends on
    void clampScroll();
    ScrollViewDef def_;
    SceneObject* content_ = nullptr;
    float contentHeight_ = 0;
    bool dragging_ = false;
    Vec2 dragStartPx_{};
    float dragStartPos_ = 0;
    float lastTickPos_ = 0;
    float velocity_ = 0;  // canvas units per second
    std::uint64_t rowsSignature_ = 0;
    const SceneObject* laidOutContent_ = nullptr;
    unsigned long long layoutPasses_ = 0;
};

}  // namespace rz
