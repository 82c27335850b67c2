// Something a component draws: sprite displays, text meshes, mesh displays and the UI
// controls that show pictures or text. The renderer hands each one its object's transform to
// pixels and, under a canvas, its UI rectangle; drawables never walk the hierarchy.
#pragma once
#include <cstdint>

#include "platform/core/Affine2.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

namespace rz {

class DrawContext;

struct DrawItem {
    Affine2 toPixels;            // object's local space to screen pixels (y down)
    Rect rect;                   // the object's UI rectangle in local space (UI only)
    Color tint = Color::white(); // multiplier from effects of the object and its parents
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(DrawContext& ctx, const DrawItem& item) const = 0;
    // Bounds in the object's local space, for cached groups; empty when unknown.
    virtual Rect localBounds(DrawContext& /*ctx*/, const DrawItem& /*item*/) const { return {}; }
    // Names ahead of drawing the pictures `draw` will ask for (TextureCache::want), so a cached
    // group that shows many new ones has them painted together.
    virtual void wantPictures(DrawContext& /*ctx*/, const DrawItem& /*item*/) const {}

    // World drawables are sorted by draw order, then hierarchy order.
    int drawOrder() const { return drawOrder_; }
    void setDrawOrder(int order) { drawOrder_ = order; touch(); }
    // Changes whenever what is drawn changes (cached groups and the frame's signature compare it).
    std::uint64_t version() const { return version_; }
    // What is drawn also depends on something outside this drawable (a mesh it shows): its
    // version mixed in. By default the drawable's own version.
    virtual std::uint64_t drawnVersion() const { return version_; }
    // True while the picture changes with time alone (a blinking caret): frames keep being
    // drawn even when nothing else changed.
    virtual bool animating() const { return false; }

protected:
    void touch() { ++version_; }

private:
    int drawOrder_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace rz
