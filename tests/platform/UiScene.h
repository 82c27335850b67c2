// A headless engine with an off-screen display and one canvas, plus small builders for the
// drawing and UI tests: rectangles, buttons that count their clicks, pixel reads and taps.
#pragma once
#include <memory>
#include <string>

#include "platform/backend/App.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

namespace rztest {

inline rz::UIRectDef rectAt(rz::Vec2 pos, rz::Vec2 size) {
    rz::UIRectDef d;
    d.anchoredPosition = pos;
    d.sizeDelta = size;
    return d;
}

struct UiScene {
    TempDir dir;
    std::unique_ptr<rz::Engine> engine;
    rz::HeadlessDisplay* display = nullptr;
    rz::SceneObject* canvas = nullptr;

    explicit UiScene(int w = 540, int h = 960) {
        rz::EngineOptions o = testOptions(dir);
        o.width = w;
        o.height = h;
        engine = std::make_unique<rz::Engine>(o);
        rz::App::attachDisplay(*engine);
        display = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
        canvas = &engine->createObject("Canvas");
        canvas->add<rz::Canvas>();
    }

    rz::SceneObject& rect(const std::string& name, rz::SceneObject* parent, const rz::UIRectDef& def) {
        rz::SceneObject& o = engine->createObject(name, parent ? parent : canvas);
        o.add<rz::UIRect>(def);
        return o;
    }
    // A button with a plain coloured image that counts its clicks in `clicks`.
    rz::ButtonControl& button(const std::string& name, rz::SceneObject* parent, rz::Vec2 pos, rz::Vec2 size,
                              int* clicks, rz::Color color = {200, 60, 60}) {
        rz::SceneObject& o = rect(name, parent, rectAt(pos, size));
        rz::UIImageDef img;
        img.tint = color;
        o.add<rz::UIImage>(img);
        rz::ButtonControl& b = o.add<rz::ButtonControl>();
        if (clicks) b.addClickHandler([clicks] { ++*clicks; });
        return b;
    }
    void pointer(rz::PointerEvent::Kind kind, rz::Vec2 px) { engine->input().queuePointer({kind, px, 0}); }
    void tapAt(rz::Vec2 px) {
        pointer(rz::PointerEvent::Kind::Down, px);
        pointer(rz::PointerEvent::Kind::Up, px);
        engine->runFrame();
    }
    rz::Color pixel(int x, int y) { return display->pixel(x, y); }
    // Canvas point to pixel on a 540 x 960 screen (canvas 1080 x 1920, factor 0.5).
    static rz::Vec2 px(float cx, float cy) { return {270 + cx * 0.5f, 480 - cy * 0.5f}; }
};

inline bool near(rz::Color a, rz::Color b, int tol = 12) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace rztest
