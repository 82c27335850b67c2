// Every screen of the app laid out at phone, landscape and desktop sizes: no two shown controls
// overlap (a tap must land on the one it was aimed at), and every control lies inside the
// window. Controls in a scrolled list are left out (their list clips them), as are a control's
// own children. Screens that need saved wheels (teams on the custom wheel and in the editor's
// panel, a fight down to its last team) get them written as an earlier run would have.
// In a wide window the wheel stands beside the controls and the winner card beside the wheel
// (over it while a party draw's board fills the column); the editor keeps rows a finger can hit,
// opened wide or turned with the phone.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/App.h"
#include "platform/backend/HeadlessDisplay.h"
#include "platform/core/Engine.h"
#include "platform/draw/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/InputField.h"
#include "platform/input/PointerTarget.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScrollView.h"
#include "platform/services/Files.h"
#include "catalogue/TeamNumber.h"
#include "scenes/SceneSetup.h"
#include "shell/AdsManager.h"
#include "shell/WheelSceneFixture.h"
#include "state/PartyPlayers.h"
#include "state/SavedWheel.h"
#include "state/SavedWheelFile.h"

namespace {

struct Size {
    int width, height;
};
// What a screen needs on disk before the app starts.
enum class Saved { Nothing, Teams, TeamsInAFight, LastTeamInAFight, Players };
struct Screen {
    const char* name;
    const char* open;  // script lines that show it
    Saved saved = Saved::Nothing;
};
struct LayoutCase {
    Size size;
    Screen screen;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) {
        *os << c.screen.name << " at " << c.size.width << " x " << c.size.height;
    }
};

constexpr float MinGap = 2.0f;  // pixels between two controls

template <std::size_t NSizes, std::size_t NScreens>
std::vector<LayoutCase> everyScreenAtEverySize(const Size (&sizes)[NSizes], const Screen (&screens)[NScreens]) {
    std::vector<LayoutCase> out;
    for (const Size& s : sizes)
        for (const Screen& sc : screens) out.push_back({s, sc});
    return out;
}
std::string caseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string n = info.param.screen.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + "_" + std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
}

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
    // The controls a tap can reach: with a popup open over a veil, only those on it.
    std::vector<std::pair<const rz::SceneObject*, Box>> controls() {
        std::vector<std::pair<const rz::SceneObject*, Box>> out;
        const rz::Popup* top = rz::Popup::topmost(*engine, false);
        if (top && !top->closesOnTap()) top = nullptr;
        for (rz::PointerTarget* t : engine->pointerTargets()) {
            const rz::SceneObject& o = t->object();
            const bool control = o.get<rz::ButtonControl>() == t || o.get<rz::InputField>() == t;
            if (!control || !o.shownInHierarchy() || !t->interactable() || inScrollView(o) || inClosedPopup(o)) continue;
            if (top && &top->object() != &o && !isAncestor(&top->object(), &o)) continue;
            Box b;
            if (boxOf(o, b)) out.push_back({&o, b});
        }
        return out;
    }
    // The shown wheel's rim: its centre on the screen and its radius in pixels.
    std::pair<rz::Vec2, float> wheelOnScreen() const {
        const rz::Camera* cam = engine->mainCamera();
        const std::string name = state().WheelModeScenes == 0 ? "WheelControllerDefault" : "WheelControllerCustom";
        return {cam->worldToScreenPoint(find(name)->worldPosition()), 2.49f * state().scaleObject * cam->pixelsPerUnit()};
    }
    static bool boxOf(const rz::SceneObject& o, Box& out) {
        const nlohmann::json j = rz::ObjectDump::of(o);
        if (!j.contains("screenRect")) return false;
        const auto& r = j["screenRect"];
        const float x = r["x"].get<float>(), y = r["y"].get<float>();
        out = Box{o.name(), x, y, x + r["width"].get<float>(), y + r["height"].get<float>()};
        return true;
    }
    void writeWheel(int slot, int teams) {
        rz::SavedWheel w;
        for (int i = 1; i <= teams; ++i) w.Add(rz::TeamNumber::write(i * 7));
        rz::Files files(dir.path());
        ASSERT_TRUE(rz::SavedWheelFile::BinarySerialize(files, w, rz::SavedWheelFile::fileNameOfSlot(slot)));
    }
    void startAt(Size size, Saved saved, bool drawn = false) {
        if (saved == Saved::Teams || saved == Saved::Players) writeWheel(1, 12);
        if (saved == Saved::TeamsInAFight) {
            writeWheel(1, 12);
            setPref("FightModeState", 1);
        }
        if (saved == Saved::Players) {
            // a party of eight, the most the popup takes
            rz::Files files(dir.path());
            const std::string text =
                rz::PartyPlayers::encode({"Alex", "Sam", "Jo", "Kim", "Lee", "Max", "Noa", "Ola"});
            ASSERT_TRUE(files.writeAtomic(rz::PartyPlayers::FileName, {text.begin(), text.end()}).ok);
        }
        if (saved == Saved::LastTeamInAFight) {
            writeWheel(1, 1);
            setPref("FightModeState", 1);
        }
        rz::EngineOptions o = options();
        o.ads = "none";
        o.width = size.width;
        o.height = size.height;
        engine.reset();
        engine = std::make_unique<rz::Engine>(o);
        if (drawn) rz::App::attachDisplay(*engine);  // a display that can be resized
        registerScenes(*engine);
        engine->loadSceneNow(0);
        engine->runFrame();
    }
};

TEST_P(Layout, ShownControlsDoNotOverlapAndStayInTheWindow) {
    const LayoutCase c = GetParam();
    startAt(c.size, c.screen.saved);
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
            // two controls side by side keep a finger's edge apart: touching edges are a fault too
            const bool touching = a.x0 < b.x1 + MinGap && b.x0 < a.x1 + MinGap && a.y0 < b.y1 + MinGap && b.y0 < a.y1 + MinGap;
            if (overlap)
                faults << a.name << " overlaps " << b.name << "; ";
            else if (touching)
                faults << a.name << " touches " << b.name << "; ";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

std::vector<LayoutCase> layoutCases() {
    const Size sizes[] = {{360, 640}, {390, 844}, {844, 390}, {540, 1170}, {1280, 800}, {1920, 1080}};
    const Screen screens[] = {
        {"the default wheel", ""},
        {"the default wheel's winner", "tap SpinButtonDefault\nrest WheelControllerDefault 30\n"},
        {"the custom wheel empty", "tap CustomButtonScenes\nframes 2\n"},
        {"the custom wheel", "tap CustomButtonScenes\nframes 2\n", Saved::Teams},
        {"the custom wheel's winner", "tap CustomButtonScenes\nframes 2\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n",
         Saved::Teams},
        {"a fight's winner with its undo",
         "tap CustomButtonScenes\nframes 2\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n", Saved::TeamsInAFight},
        {"Spin on the empty wheel", "tap CustomButtonScenes\nframes 2\ntap SpinButtonCustom\n"},
        {"the add-group panel", "tap CustomButtonScenes\nframes 2\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n",
         Saved::LastTeamInAFight},
        {"the party's players", "tap CustomButtonScenes\nframes 2\ntap PartyButton\n", Saved::Players},
        {"a party draw", "tap CustomButtonScenes\nframes 2\ntap PartyButton\ntap StartPartyButton\nframes 2\n",
         Saved::Players},
        {"a finished party draw",
         "tap CustomButtonScenes\nframes 2\ntap PartyButton\ntap StartPartyButton\nframes 2\n"
         "rotate WheelControllerCustom 10\n"
         "tap SpinButtonCustom\nrest WheelControllerCustom 30\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n"
         "tap SpinButtonCustom\nrest WheelControllerCustom 30\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n"
         "tap SpinButtonCustom\nrest WheelControllerCustom 30\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n"
         "tap SpinButtonCustom\nrest WheelControllerCustom 30\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n"
         "seconds 5\n",
         Saved::Players},
        {"settings", "tap ButtonSetting\n"},
        {"backgrounds", "tap ButtonBackground\n"},
        {"history", "tap SpinButtonDefault\nrest WheelControllerDefault 30\nseconds 5\ntap HistoryButton\n"},
        {"share", "tap ButtonShare\n"},
        {"the exit panel", "key back down\nkey back up\n"},
        {"the editor's leagues", "tap ButtonEdit\nframes 2\n", Saved::Teams},
        {"a league's teams", "tap ButtonEdit\nframes 2\ntap \"League Serie A\"\n", Saved::Teams},
        {"the editor's search", "tap ButtonEdit\nframes 2\ntype inputTeamName munchen\n"},
        {"the editor's group choice", "tap ButtonEdit\nframes 2\ntap SelectGroup\n"},
        {"the editor's clear question", "tap ButtonEdit\nframes 2\ntap ClearWheelButton\n", Saved::Teams},
    };
    return everyScreenAtEverySize(sizes, screens);
}
INSTANTIATE_TEST_SUITE_P(EachScreenAndSize, Layout, ::testing::ValuesIn(layoutCases()), caseName);

// A wide window: the winner card opens beside the wheel, inside the window, and the wheel is
// as tall as the room above the banner lets it be.
class WideWindow : public Layout {};

TEST_P(WideWindow, TheWinnerCardStandsBesideTheWheel) {
    const LayoutCase c = GetParam();
    startAt(c.size, c.screen.saved);
    run(std::string(c.screen.open) + "frames 30\n");
    const rz::SceneObject* card = find("WinnerCard");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->shownInHierarchy()) << "the card is open";
    Box box;
    ASSERT_TRUE(boxOf(*card, box));
    const float w = static_cast<float>(c.size.width), h = static_cast<float>(c.size.height);
    EXPECT_GE(box.x0, 0.0f);
    EXPECT_GE(box.y0, 0.0f);
    EXPECT_LE(box.x1, w);
    EXPECT_LE(box.y1, h);
    const auto [centre, r] = wheelOnScreen();
    const float banner = state().registered.adsManager ? state().registered.adsManager->GetBannerHeight() : 0.0f;
    EXPECT_GE(2 * r, 0.8f * (h - banner)) << "the wheel fills the height above the banner";
    EXPECT_GE(box.x0, centre.x + r) << "the card covers the wheel";
}

std::vector<LayoutCase> wideCases() {
    const Size sizes[] = {{844, 390}, {1280, 800}, {1920, 1080}};
    const Screen screens[] = {
        {"the default wheel", "tap SpinButtonDefault\nrest WheelControllerDefault 30\n"},
        {"the custom wheel", "tap CustomButtonScenes\nframes 2\ntap SpinButtonCustom\nrest WheelControllerCustom 30\n",
         Saved::Teams},
    };
    return everyScreenAtEverySize(sizes, screens);
}
INSTANTIATE_TEST_SUITE_P(WideSizes, WideWindow, ::testing::ValuesIn(wideCases()), caseName);

// A phone turned while the editor is open: the editor is laid out again for the wide window,
// on the wheel it was editing, with rows a finger can hit and its controls apart and inside.
class Rotation : public Layout {};

TEST_F(Rotation, TheEditorFollowsAPhoneTurnedOnItsSide) {
    startAt({390, 844}, Saved::Teams, true);
    run("tap ButtonEdit\nframes 2\ntap SelectGroup\ntap SelectGroup2\nframes 2\n");
    ASSERT_EQ(textOf("groupButtonText"), "Wheel 2");
    Box before;
    ASSERT_TRUE(boxOf(*find("League Serie A"), before));
    auto* display = dynamic_cast<rz::HeadlessDisplay*>(engine->display());
    ASSERT_NE(display, nullptr);
    display->resize(844, 390);
    run("frames 3\n");
    EXPECT_EQ(textOf("groupButtonText"), "Wheel 2") << "the same wheel after the turn";
    EXPECT_TRUE(shown("ButtonCustomWheel"));
    Box row;
    ASSERT_TRUE(boxOf(*find("League Serie A"), row));
    EXPECT_GE(row.y1 - row.y0, 36.0f) << "a league row a finger can hit";
    EXPECT_LE(row.x1, 422.0f + 1) << "the leagues keep to the left half";
    for (const auto& [o, b] : controls()) {
        EXPECT_GE(b.x0, -1.0f) << b.name;
        EXPECT_LE(b.x1, 845.0f) << b.name;
        EXPECT_LE(b.y1, 391.0f) << b.name;
    }
    display->resize(390, 844);
    run("frames 3\n");
    Box back;
    ASSERT_TRUE(boxOf(*find("League Serie A"), back));
    EXPECT_FLOAT_EQ(back.y1 - back.y0, before.y1 - before.y0) << "turned back, as it was";
}

// Opened in a wide window, the editor's rows and buttons keep the size they have on a phone
// held upright of the same height, not the width's.
TEST_F(Rotation, TheEditorOpenedInAWideWindowHasRowsAFingerCanHit) {
    for (const Size size : {Size{844, 390}, Size{1280, 800}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        startAt(size, Saved::Nothing);
        run("tap ButtonEdit\nframes 2\n");
        Box row, spin;
        ASSERT_TRUE(boxOf(*find("League Serie A"), row));
        ASSERT_TRUE(boxOf(*find("ButtonCustomWheel"), spin));
        EXPECT_GE(row.y1 - row.y0, 0.09f * static_cast<float>(size.height)) << "a league row";
        EXPECT_GE(spin.y1 - spin.y0, 0.09f * static_cast<float>(size.height)) << "Spin ›";
    }
}

// A party draw of eight in a wide window: the board fills the column, so the winner card lies
// over the wheel instead, clear of every row of the board (the one just filled among them).
class PartyInAWideWindow : public Layout {};

TEST_F(PartyInAWideWindow, TheWinnerCardLeavesTheBoardsRowsInView) {
    for (const Size size : {Size{844, 390}, Size{1280, 800}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        startAt(size, Saved::Players);
        run("tap CustomButtonScenes\nframes 2\ntap PartyButton\ntap StartPartyButton\nframes 2\n"
            "tap SpinButtonCustom\nrest WheelControllerCustom 30\nframes 30\n");
        const rz::SceneObject* card = find("WinnerCard");
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->shownInHierarchy());
        Box c;
        ASSERT_TRUE(boxOf(*card, c));
        EXPECT_GE(c.y0, 0.0f);
        EXPECT_LE(c.y1, static_cast<float>(size.height));
        int rows = 0;
        for (const auto& [o, b] : controls()) {
            if (b.name != "PartyRow") continue;
            ++rows;
            const bool covered = c.x0 < b.x1 && b.x0 < c.x1 && c.y0 < b.y1 && b.y0 < c.y1;
            EXPECT_FALSE(covered) << "the card covers row " << rows;
        }
        EXPECT_EQ(rows, 8);
        // the draw ended, the card stands beside the wheel again
        run("seconds 5\ntap EndPartyButton\nframes 2\ntap SpinButtonCustom\nrest WheelControllerCustom 30\nframes 30\n");
        ASSERT_TRUE(boxOf(*card, c));
        const auto [centre, r] = wheelOnScreen();
        EXPECT_GE(c.x0, centre.x + r);
    }
}

}  // namespace
