// Every screen of the app laid out at phone, landscape and desktop sizes: no two shown controls
// overlap (a tap must land on the one it was aimed at), and every control lies inside the
// window. Controls in a scrolled list are left out (their list clips them), as are a control's
// own children.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/InputField.h"
#include "platform/input/PointerTarget.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScrollView.h"
#include "scenes/SceneSetup.h"
#include "shell/WheelSceneFixture.h"

namespace {

struct Size {
    int width, height;
};
struct Screen {
    const char* name;
    const char* open;  // script lines that show it
};
struct LayoutCase {
    Size size;
    Screen screen;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) {
        *os << c.screen.name << " at " << c.size.width << " x " << c.size.height;
    }
};

struct Box {
    std::string name;
    float x0, y0, x1, y1;
};

class Layout : public rztest::WheelSceneTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    static bool inScrollView(const rz::SceneObject& o) {
        for (const rz::SceneObject* p = o.parent(); p; p = p->parent())
            if (p->get<rz::ScrollView>()) return true;
        return false;
    }
    static bool isAncestor(const rz::SceneObject* a, const rz::SceneObject* b) {
        for (const rz::SceneObject* p = b->parent(); p; p = p->parent())
            if (p == a) return true;
        return false;
    }
    // Inside a popup that is closed (kept shown for its closing animation): not tappable.
    static bool inClosedPopup(const rz::SceneObject& o) {
        for (const rz::SceneObject* p = &o; p; p = p->parent())
            if (const auto* popup = p->get<rz::Popup>(); popup && !popup->open()) return true;
        return false;
    }
    // The controls a tap can reach: with a popup open, only those on it.
    std::vector<std::pair<const rz::SceneObject*, Box>> controls() {
        std::vector<std::pair<const rz::SceneObject*, Box>> out;
        const rz::Popup* top = rz::Popup::topmost(*engine, false);
        for (rz::PointerTarget* t : engine->pointerTargets()) {
            const rz::SceneObject& o = t->object();
            const bool control = o.get<rz::ButtonControl>() == t || o.get<rz::InputField>() == t;
            if (!control || !o.shownInHierarchy() || !t->interactable() || inScrollView(o) || inClosedPopup(o)) continue;
            if (top && &top->object() != &o && !isAncestor(&top->object(), &o)) continue;
            const nlohmann::json j = rz::ObjectDump::of(o);
            if (!j.contains("screenRect")) continue;
            const auto& r = j["screenRect"];
            const float x = r["x"].get<float>(), y = r["y"].get<float>();
            out.push_back({&o, Box{o.name(), x, y, x + r["width"].get<float>(), y + r["height"].get<float>()}});
        }
        return out;
    }
};

TEST_P(Layout, ShownControlsDoNotOverlapAndStayInTheWindow) {
    const LayoutCase c = GetParam();
    rz::EngineOptions o = options();
    o.ads = "none";
    o.width = c.size.width;
    o.height = c.size.height;
    engine.reset();
    engine = std::make_unique<rz::Engine>(o);
    registerScenes(*engine);
    engine->loadSceneNow(0);
    engine->runFrame();
    run(std::string(c.screen.open) + "seconds 1\n");
    const auto boxes = controls();
    ASSERT_FALSE(boxes.empty());
    std::ostringstream faults;
    const float slack = 1.0f;  // a pixel of rounding
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i].second;
        if (a.x0 < -slack || a.y0 < -slack || a.x1 > c.size.width + slack || a.y1 > c.size.height + slack)
            faults << a.name << " leaves the window; ";
        for (std::size_t k = i + 1; k < boxes.size(); ++k) {
            const Box& b = boxes[k].second;
            if (isAncestor(boxes[i].first, boxes[k].first) || isAncestor(boxes[k].first, boxes[i].first)) continue;
            const bool overlap = a.x0 < b.x1 - slack && b.x0 < a.x1 - slack && a.y0 < b.y1 - slack && b.y0 < a.y1 - slack;
            if (overlap) faults << a.name << " overlaps " << b.name << "; ";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

std::vector<LayoutCase> layoutCases() {
    const Size sizes[] = {{360, 640}, {390, 844}, {844, 390}, {540, 1170}, {1280, 800}, {1920, 1080}};
    const Screen screens[] = {
        {"the default wheel", ""},
        {"the custom wheel", "tap CustomButtonScenes\nframes 2\n"},
        {"settings", "tap ButtonSetting\n"},
        {"backgrounds", "tap ButtonBackground\n"},
        {"the exit panel", "key back down\nkey back up\n"},
        {"the editor's leagues", "tap ButtonEdit\nframes 2\n"},
        {"a league's teams", "tap ButtonEdit\nframes 2\ntap \"League Serie A\"\n"},
        {"the editor's group choice", "tap ButtonEdit\nframes 2\ntap SelectGroup\n"},
    };
    std::vector<LayoutCase> out;
    for (const Size& s : sizes)
        for (const Screen& sc : screens) out.push_back({s, sc});
    return out;
}
INSTANTIATE_TEST_SUITE_P(EachScreenAndSize, Layout, ::testing::ValuesIn(layoutCases()), [](const auto& info) {
    std::string n = info.param.screen.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + "_" + std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
});

}  // namespace
