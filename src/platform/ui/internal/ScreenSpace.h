// Where objects land on the screen: the chain of UI rectangles from a canvas down to an
// object (its transform to canvas units, its rectangle, effects of the chain), world
// objects' transforms with effects, and the pixel hit test of UI objects with the clipping of
// scroll views. The renderer and the controls' hit testing both go through here, so a control
// is tapped exactly where it is drawn.
#pragma once
#include "platform/core/Affine2.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace rz {

class SceneObject;
class Canvas;
class Engine;

struct UiFrame {
    Affine2 toCanvas;        // object's local space to its canvas's space
    Rect rect;               // the object's rectangle in local space
    const Canvas* canvas = nullptr;
    Color tint = Color::white();
    bool hidden = false;     // an effect of the chain hides it
};

class ScreenSpace {
public:
    // The frame of an object under a canvas; false when no canvas is above it.
    static bool frameOf(const SceneObject& o, UiFrame& out);
    static UiFrame canvasFrame(const Canvas& canvas);
    static UiFrame childFrame(const UiFrame& parent, const SceneObject& child);
    // Local to pixels for a frame.
    static Affine2 toPixels(const UiFrame& f);

    // The effects of one object (scale about its origin, tint, hidden).
    static void effectsOf(const SceneObject& o, float& scale, Color& tint, bool& hidden);
    // A world object's local matrix with its effects.
    // The main camera's world-to-pixels, or the default view when there is no camera.
    static Affine2 worldToPixels(Engine& engine);

    // Hit test in pixels: inside the object's rectangle and inside every clipping parent.
    static bool containsScreenPoint(const SceneObject& o, Vec2 px);
    static Vec2 screenCenter(const SceneObject& o);
    // The pixel box around a UI object's rectangle as drawn (x, y of the top-left corner from
    // the screen's top-left, width, height); false when no canvas is above it.
    static bool screenBox(const SceneObject& o, Rect& out);
};

}  // namespace rz
