/*
 * Builds the whole scene in one pass: a camera, a wheel in world space, then a canvas of controls
 * and an exit panel. Parents are created before their children, because each child is given its
 * parent at creation. Several controls report through one shared status label, while per-frame
 * tickers move the wheel, the fills and the panel flag. The handlers hold references to the engine
 * and to scene components, so those must outlive them.
 */
#include "ShowcaseScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/AnimationFlags.h"
#include "platform/ui/ButtonControl.h"
#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameTicker.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "scenes/SceneKit.h"

using namespace rz;
using namespace SceneKit;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A rounded button with a bold caption in a child NAME + " Text", padded at the sides.
ButtonControl& button(Engine& e, const std::string& name, SceneObject* parent, const std::string& text, Vec2 pos,
                      Vec2 size, Color color, Color textColor = UiStyle::Text) {
    ButtonControl& ctl = roundedButton(e, name, parent, at(pos, size), color);
    UIRectDef fill = stretch();
    // The negative width delta makes the caption narrower than the button by one padding on each
    // side, and it keeps following the button's size.
    fill.sizeDelta = {-2 * UiStyle::Padding, 0};
    textObject(e, name + " Text", &ctl.object(), fill, text, UiStyle::BodySize, textColor, FontFace::Bold);
    return ctl;
}

// A disc of n equal sectors fanned from the centre, 150 triangles, one sub-mesh per sector.
void pieMesh(MeshHolder& mesh, int n, float radius) {
    // Integer division: six sectors get 25 triangles each. n must be from 1 to 150, as zero would
    // divide by zero and more than 150 gives no triangles. A count that does not divide 150 still
    // closes the disc: 7 gives 21 each, 147 in all, and the angles below divide by that product.
    const int total = 150, per = total / n;
    std::vector<Vec3> v;
    mesh.clear();
    mesh.setSubMeshCount(n);
    std::vector<std::vector<int>> tris(static_cast<std::size_t>(n));
    for (int t = 0; t < per * n; ++t) {
        float a0 = 2 * Pi * t / (per * n), a1 = 2 * Pi * (t + 1) / (per * n);
        // Triangles share no vertices, so base is 3 * t and 150 triangles use 450 vertices.
        int base = static_cast<int>(v.size());
        v.push_back({0, 0, 0});
        v.push_back({radius * std::cos(a0), radius * std::sin(a0), 0});
        v.push_back({radius * std::cos(a1), radius * std::sin(a1), 0});
        // With 25 per sector, triangle 24 goes to list 0 and triangle 25, which starts at 60
        // degrees, to list 1. The loop bound keeps this index below n.
        auto& list = tris[static_cast<std::size_t>(t / per)];
        list.insert(list.end(), {base, base + 1, base + 2});
    }
    // All sub-meshes index into this one vertex list, so the indices count from its start and not
    // from the start of a sector.
    mesh.setVertices(std::move(v));
    for (int s = 0; s < n; ++s) mesh.setTriangles(tris[static_cast<std::size_t>(s)], s);
}

}  // namespace

void ShowcaseScene::build(Engine& e) {
    SceneObject& cam = e.createObject("Main Camera");
    cam.add<Camera>(Camera::DefaultHalfHeight);

    // The wheel: disc, names and hub are one cached group that turns as a whole.
    SceneObject& wheel = e.createObject("ShowcaseWheel");
    wheel.setLocalPosition({0, 1.6f, 0});
    // The colour list and the names below hold six entries to match. Raising this alone would
    // leave null pointers in names, which cannot be appended to a string.
    const int sectors = 6;
    const float radius = 2.3f;
    pieMesh(wheel.add<MeshHolder>(), sectors, radius);
    // One colour per sub-mesh, in sector order. Repeating three colours twice keeps neighbours
    // different, also where the last sector meets the first.
    wheel.add<MeshDisplay>(std::vector<Color>{UiStyle::On, UiStyle::Off, UiStyle::Highlight, UiStyle::On, UiStyle::Off,
                                              UiStyle::Highlight});
    wheel.add<CachedGroup>();
    const char* names[sectors] = {"Fenerbahçe", "Galatasaray", "Beşiktaş", "Trabzonspor", "Göztepe", "Başakşehir"};
    for (int i = 0; i < sectors; ++i) {
        // The middle of the sector in degrees, while pieMesh works in radians: 30 for the first,
        // 90 for the second, 330 for the last.
        float mid = 360.0f * (i + 0.5f) / sectors;
        SceneObject& n = e.createObject("WheelName" + std::to_string(i + 1), &wheel);
        n.setLocalRotation({0, 0, mid});
        TextMeshDef d;
        // The name starts at the wheel's centre, so the leading spaces push its letters outwards,
        // clear of the hub.
        d.text = std::string("      ") + names[i];
        d.size = 0.22f;
        d.anchor = {HAlign::Left, VAlign::Middle};
        d.color = UiStyle::Text;
        d.drawOrder = 1;
        n.add<TextMesh>(d);
    }
    SceneObject& hub = e.createObject("WheelHub", &wheel);
    SpriteDisplayDef hd;
    hd.sprite = Sprite(ShapePainter::DiscKey);
    hd.size = {0.55f, 0.55f};
    hd.tint = UiStyle::Accent;
    hd.drawOrder = 2;
    hub.add<SpriteDisplay>(hd);
    wheel.add<FrameTicker>([&wheel](float dt) {
        Vec3 r = wheel.localRotation();
        // 36 degrees a second is a full turn in ten seconds. The remainder keeps the angle small,
        // so a long run loses no float precision: 359.9 plus 0.36 becomes 0.26.
        wheel.setLocalRotation({0, 0, std::fmod(r.z + 36.0f * dt, 360.0f)});
    });
    // Has no parent, so it stays still while the wheel turns. Its centre is at 4.02, just above
    // the rim at 3.9, and its lower corner overlaps the rim.
    SceneObject& pointer = e.createObject("WheelPointer");
    pointer.setLocalPosition({0, 1.6f + radius + 0.12f, 0});
    pointer.setLocalRotation({0, 0, 45});
    SpriteDisplayDef pd;
    pd.sprite = Sprite(ShapePainter::RoundedKey);
    pd.size = {0.34f, 0.34f};
    pd.tint = UiStyle::Accent;
    pd.drawOrder = 3;
    pointer.add<SpriteDisplay>(pd);

    // The canvas.
    SceneObject& canvas = e.createObject("Canvas");
    canvas.add<Canvas>();

    SceneObject& title =
        rectObject(e, "textTitle", &canvas, topBand(UiStyle::Padding, UiStyle::Padding, 40, 110));
    label(title, "razuvad", UiStyle::TitleSize, UiStyle::Text, FontFace::Bold);

    SceneObject& status = rectObject(e, "textStatus", &canvas, at({0, -130}, {1000, 70}));
    UITextLabel& statusText = label(status, "Tap, type, scroll; Esc opens the exit panel", UiStyle::SmallSize,
                                    UiStyle::TextMuted);

    SceneObject& field = rectObject(e, "inputSearch", &canvas, at({0, -250}, {1000, 120}));
    rounded(field, UiStyle::Off);
    InputFieldDef fd;
    fd.placeholder = "Search teams";
    InputField& input = field.add<InputField>(fd);
    input.addChangeHandler([&statusText](const std::string& t) { statusText.setText("Typed: " + t); });

    ButtonControl& spin = button(e, "SpinButton", &canvas, "SPIN", {-255, -420}, {490, UiStyle::ButtonHeight},
                                 UiStyle::Accent, UiStyle::Background);
    int spins = 0;
    // The count is copied into the handler, and mutable lets that copy grow from click to click. A
    // reference to the local would dangle once build returns.
    spin.addClickHandler([&statusText, spins]() mutable { statusText.setText("Spins: " + std::to_string(++spins)); });
    ButtonControl& off = button(e, "ButtonDisabled", &canvas, "Disabled", {255, -420}, {490, UiStyle::ButtonHeight},
                                UiStyle::On);
    off.setEnabled(false);

    // A list of rows on the left, fills on the right.
    SceneObject& list = rectObject(e, "ScrollList", &canvas, at({-235, -735}, {530, 430}));
    rounded(list, UiStyle::Panel);
    ScrollView& sv = list.add<ScrollView>(ScrollViewDef{12, 12, 120, 0.1f});
    SceneObject& content = e.createObject("ListContent", &list);
    sv.setContent(&content);
    for (int i = 1; i <= 24; ++i) {
        std::string name = "Row " + std::to_string(i);
        ButtonControl& row = button(e, "ButtonRow" + std::to_string(i), &content, name, {0, 0}, {0, 96},
                                    i % 2 ? UiStyle::Off : UiStyle::On);
        // The name is captured by value because the string ends with each turn of the loop, while
        // the label lives on in the scene.
        row.addClickHandler([&statusText, name] { statusText.setText("Picked " + name); });
    }

    SceneObject& timer = rectObject(e, "timer", &canvas, at({270, -660}, {260, 260}));
    UIImageDef td;
    td.sprite = Sprite(ShapePainter::DiscKey);
    td.tint = UiStyle::Accent;
    td.fill = FillMethod::Radial;
    // Only a starting value: the ticker below overwrites it when it first runs.
    td.fillAmount = 0.3f;
    UIImage& dial = timer.add<UIImage>(td);
    SceneObject& bar = rectObject(e, "barForce", &canvas, at({270, -880}, {460, 44}));
    UIImageDef bd;
    bd.tint = UiStyle::Highlight;
    bd.fill = FillMethod::Horizontal;
    UIImage& barFill = bar.add<UIImage>(bd);
    timer.add<FrameTicker>([&dial, &barFill, &e](float) {
        // The phase comes from the app clock and not from summed frame times, and repeats every
        // four seconds. At 5 s it is 0.25, so the dial is a quarter full and the bar three
        // quarters.
        float t = static_cast<float>(std::fmod(e.clock().time() * 0.25, 1.0));
        dial.setFillAmount(t);
        barFill.setFillAmount(1.0f - t);
    });

    // The exit panel, opened by the back key.
    SceneObject& exitPanel = rectObject(e, "ExitPanel", &canvas, stretch({0, 0}, {0, 0}));
    UIImageDef veil;
    veil.tint = Color{UiStyle::Dim.r, UiStyle::Dim.g, UiStyle::Dim.b, 200};
    exitPanel.add<UIImage>(veil);
    // The handlers below must use this same flag name to open and close the panel.
    AnimationFlags& flags = exitPanel.add<AnimationFlags>("Open");
    SceneObject& box = rectObject(e, "ExitBox", &exitPanel, at({0, 0}, {860, 480}));
    rounded(box, UiStyle::Panel);
    SceneObject& q = rectObject(e, "textExit", &box, at({0, 90}, {760, 120}));
    label(q, "Leave the game?", UiStyle::TitleSize, UiStyle::Text, FontFace::Bold);
    ButtonControl& yes = button(e, "ButtonYes", &box, "Quit", {-200, -110}, {340, UiStyle::ButtonHeight}, UiStyle::On);
    yes.addClickHandler([&e] { e.requestQuit(); });
    ButtonControl& no = button(e, "ButtonNo", &box, "Stay", {200, -110}, {340, UiStyle::ButtonHeight}, UiStyle::Accent,
                               UiStyle::Background);
    no.addClickHandler([&flags] { flags.setBool("Open", false); });
    canvas.add<FrameTicker>([&flags, &e](float) {
        // The key only opens the panel, and holding it sets the flag again each frame. Closing is
        // left to the Stay button.
        if (e.input().keyHeld(Key::Back)) flags.setBool("Open", true);
    });
}
