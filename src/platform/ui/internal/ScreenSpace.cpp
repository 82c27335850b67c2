/*
 * Works out where UI objects land by walking from the canvas down to the object, building each
 * frame from its parent's. canvasChain gathers the objects, canvasFrame starts the walk and
 * childFrame adds one level of anchors, local transform and effects, so tint and hiding build up
 * on the way. Nothing is cached here, so a call costs more the deeper the object sits. The
 * canvas's own step to pixels comes last.
 */
#include "platform/ui/internal/ScreenSpace.h"

#include <vector>

#include "platform/draw/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/draw/DrawContext.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "platform/draw/VisualEffect.h"

namespace rz {

namespace {
// The translation stays as it is, so the object scales about its own origin and keeps its place in
// the parent.
Affine2 scaled(const Affine2& m, float s) { return {m.a * s, m.b * s, m.c * s, m.d * s, m.tx, m.ty}; }
}  // namespace

// Several effects on one object combine: scales of 0.9 and 0.5 give 0.45, tints multiply, and a
// single hiding effect is enough.
void ScreenSpace::effectsOf(const SceneObject& o, float& scale, Color& tint, bool& hidden) {
    scale = 1.0f;
    tint = Color::white();
    hidden = false;
    for (auto& c : o.components()) {
        if (auto* e = dynamic_cast<const VisualEffect*>(c.get())) {
            scale *= e->effectScale();
            tint = DrawContext::multiply(tint, e->effectTint());
            hidden = hidden || e->effectHides();
        }
    }
}

UiFrame ScreenSpace::canvasFrame(const Canvas& canvas) {
    UiFrame f;
    Vec2 s = canvas.size();
    // The canvas's origin is its centre: a size of 1080 by 1920 runs from -540 to 540 and from
    // -960 to 960.
    f.rect = {-s.x * 0.5f, -s.y * 0.5f, s.x * 0.5f, s.y * 0.5f};
    f.canvas = &canvas;
    float sc;
    effectsOf(canvas.object(), sc, f.tint, f.hidden);
    return f;
}

UiFrame ScreenSpace::childFrame(const UiFrame& parent, const SceneObject& child) {
    UiFrame f;
    f.canvas = parent.canvas;
    float s;
    Color t;
    bool h;
    effectsOf(child, s, t, h);
    f.tint = DrawContext::multiply(parent.tint, t);
    f.hidden = parent.hidden || h;
    Affine2 local = child.localMatrix();
    if (const UIRect* r = child.get<UIRect>()) {
        const Rect& pr = parent.rect;
        Vec2 amin = r->anchorMin(), amax = r->anchorMax(), piv = r->pivot();
        float bx0 = pr.x0 + amin.x * pr.width(), bx1 = pr.x0 + amax.x * pr.width();
        float by0 = pr.y0 + amin.y * pr.height(), by1 = pr.y0 + amax.y * pr.height();
        Vec2 sd = r->sizeDelta(), ap = r->anchoredPosition();
        float w = (bx1 - bx0) + sd.x, hgt = (by1 - by0) + sd.y;
        // With a parent from -540 to 540, anchors 0 and 1, pivot 0.5, sizeDelta.x -60 and
        // anchoredPosition.x 30, w is 1020 and px is 30, so the object covers -480 to 540 of its
        // parent.
        float px = bx0 + (bx1 - bx0) * piv.x + ap.x, py = by0 + (by1 - by0) * piv.y + ap.y;
        local.tx += px;
        local.ty += py;
        f.rect = {-piv.x * w, -piv.y * hgt, (1 - piv.x) * w, (1 - piv.y) * hgt};
    } else {
        f.rect = parent.rect;  // a plain object inside a canvas shares its parent's rectangle
    }
    if (s != 1.0f) local = scaled(local, s);
    f.toCanvas = parent.toCanvas * local;
    return f;
}

namespace {
// The canvas above `o` (or on it), and into `chain` the objects from `o` up to below it.
const Canvas* canvasChain(const SceneObject& o, std::vector<const SceneObject*>& chain) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        // Tested before the push, so the canvas itself stays out of the chain and the nearest
        // canvas wins. An object holding the canvas gets an empty chain and thus the canvas's own
        // frame.
        if (const Canvas* canvas = p->get<Canvas>()) return canvas;
        chain.push_back(p);
    }
    return nullptr;
}
}  // namespace

bool ScreenSpace::frameOf(const SceneObject& o, UiFrame& out) {
    std::vector<const SceneObject*> chain;
    const Canvas* canvas = canvasChain(o, chain);
    if (!canvas) return false;
    UiFrame f = canvasFrame(*canvas);
    // The chain runs from the object upwards, so it is read backwards to have each parent's frame
    // ready first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(f, **it);
    out = f;
    return true;
}

Affine2 ScreenSpace::toPixels(const UiFrame& f) { return f.canvas ? f.canvas->toPixels() * f.toCanvas : f.toCanvas; }

Affine2 ScreenSpace::worldToPixels(Engine& engine) {
    if (Camera* c = engine.mainCamera()) return c->worldToPixels();
    return Camera::worldToPixels({0, 0}, Camera::DefaultHalfHeight, engine.screenWidth(), engine.screenHeight());
}

namespace {
bool insideLocal(const Affine2& toPx, const Rect& r, Vec2 px) {
    float det = toPx.a * toPx.d - toPx.b * toPx.c;
    // A transform squashed to nothing has no inverse, so it cannot be hit.
    if (det == 0) return false;
    // Testing in local space keeps the hit exact for a rotated rectangle, where a pixel box would
    // also accept its empty corners.
    return r.contains(toPx.inverse().apply(px));
}
}  // namespace

bool ScreenSpace::containsScreenPoint(const SceneObject& o, Vec2 px) {
    std::vector<const SceneObject*> chain;
    const Canvas* canvas = canvasChain(o, chain);
    if (!canvas) return false;
    UiFrame f = canvasFrame(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        f = childFrame(f, **it);
        if (f.hidden) return false;
        const SceneObject* obj = *it;
        // Clipping applies to children, so the object's own flag is left out; each ancestor is
        // tested with its own frame, while f still holds it.
        if (obj != &o) {
            const UIRect* r = obj->get<UIRect>();
            if (r && r->clipsChildren() && !insideLocal(toPixels(f), f.rect, px)) return false;
        }
    }
    return insideLocal(toPixels(f), f.rect, px);
}

Vec2 ScreenSpace::screenCenter(const SceneObject& o) {
    UiFrame f;
    // Without a canvas the result is a default Vec2; frameOf or screenBox tell that case apart by
    // returning false.
    if (!frameOf(o, f)) return {};
    return toPixels(f).apply(f.rect.center());
}

bool ScreenSpace::screenBox(const SceneObject& o, Rect& out) {
    UiFrame f;
    if (!frameOf(o, f)) return false;
    Affine2 px = toPixels(f);
    out = px.bounds(f.rect);
    return true;
}

}  // namespace rz
