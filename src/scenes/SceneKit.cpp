/*
 * Turns positions, sizes and texts into the canvas objects and pointer colliders the scenes are
 * made of. The layout functions only fill a UIRectDef; the builders pass it to rectObject and then
 * add pictures, controls and labels, the larger ones by calling the smaller ones. They hand back
 * references or pointers to what they made, for the caller to wire up. Only the result hint keeps
 * working after it is built, through a ticker that compares the wheel on the screen with the one
 * it saw last.
 */
#include "scenes/SceneKit.h"

#include <memory>
#include <optional>

#include "platform/ui/ButtonControl.h"
#include "platform/core/Engine.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/FrameTicker.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/physics/TriggerCollider.h"
#include "platform/ui/FitInParent.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "wheel/screen/CheckSound.h"
#include "wheel/screen/PointerName.h"
#include "wheel/screen/WheelSounds.h"

using namespace rz;

namespace SceneKit {

// The ticker keeps plain pointers to the row, the name label and the hint, so these must live as
// long as the row's parent ticks.
void resultHint(Engine& e, const std::string& name, SceneObject& result, UITextLabel& nameLabel,
                const std::string& text, std::function<int()> shownWheel) {
    constexpr const char* Nothing = "wheel/result-none";
    // The sprite library may already hold this picture from an earlier call, as each result row
    // asks for it under the same key.
    if (!e.sprites().has(Nothing)) e.sprites().addPainted(Nothing, [] { return Image(4, 4); });
    // The row may carry either kind of picture, so both are tried.
    if (auto* img = result.get<UIImage>()) img->setSprite(Sprite(Nothing));
    if (auto* d = result.get<SpriteDisplay>()) d->setSprite(Sprite(Nothing));
    // across the row: the picture is its left end, the row is the screen's middle
    const float rowOffset = -result.get<UIRect>()->anchoredPosition().x;
    // The offset undoes the picture's own shift: a picture at x = -300 gives a hint at +300 from
    // it, which is the middle again.
    UITextLabel& hint = textObject(e, name, &result, at({rowOffset, 0}, {900, 130}), text, UiStyle::BodySize,
                                   UiStyle::TextMuted, FontFace::Bold);
    hint.setBacking(UiStyle::TextPlate);  // it lies over the background picture
    SceneObject* hintObject = &hint.object();
    UITextLabel* label = &nameLabel;
    SceneObject* row = &result;
    // Empty until the first tick, which therefore records the wheel without clearing anything. It
    // is shared so that copies of the ticker's function see the same value.
    auto seen = std::make_shared<std::optional<int>>();
    // on the row's parent, which stays shown while the row's own mode is hidden
    SceneObject* watcher = result.parent() ? result.parent() : &result;
    watcher->add<FrameTicker>([hintObject, label, row, seen, shownWheel = std::move(shownWheel)](float) {
        // Without a shownWheel function the number stays 0 and the row is never cleared.
        const int now = shownWheel ? shownWheel() : 0;
        if (seen->has_value() && **seen != now) {
            label->setText("");
            if (auto* img = row->get<UIImage>()) img->setSprite(Sprite(Nothing));
            if (auto* d = row->get<SpriteDisplay>()) d->setSprite(Sprite(Nothing));
        }
        *seen = now;
        // The name label decides: the hint shows exactly while it is empty. Because the clearing
        // above comes first, a change of wheel brings the hint back in the same tick.
        const bool hint = label->text().empty();
        if (hintObject->activeSelf() != hint) hintObject->setActive(hint);
    });
}

// Both anchors are the same point, so the size stays fixed whatever the parent's size.
UIRectDef at(Vec2 pos, Vec2 size, Vec2 anchor) {
    UIRectDef d;
    d.anchorMin = anchor;
    d.anchorMax = anchor;
    d.anchoredPosition = pos;
    d.sizeDelta = size;
    return d;
}

// With the anchors on the parent's corners, sizeDelta is added to the parent's size: an inset of
// 12 gives -24 on each axis.
UIRectDef stretch(float inset) {
    UIRectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.sizeDelta = {-2 * inset, -2 * inset};
    return d;
}

// For offsets {10, 20} and {-30, -40} the size changes by {-40, -60} and the centre moves by {-10,
// -10}. Halving the sums is right only with the pivot in the centre, hence the explicit pivot.
UIRectDef stretch(Vec2 offsetMin, Vec2 offsetMax) {
    UIRectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.pivot = {0.5f, 0.5f};
    d.sizeDelta = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    d.anchoredPosition = {(offsetMin.x + offsetMax.x) * 0.5f, (offsetMin.y + offsetMax.y) * 0.5f};
    return d;
}

UITextLabel& textObject(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def,
                        const std::string& text, float size, Color color, FontFace face, HAlign align) {
    return label(rectObject(e, name, parent, def), text, size, color, face, align);
}

ButtonControl& roundedButton(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def,
                             Color colour, float corner) {
    SceneObject& b = rectObject(e, name, parent, def);
    rounded(b, colour, corner);
    return b.add<ButtonControl>();
}

ButtonControl& button(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& def,
                      const std::string& text, Color colour, Color textColour, float textSize, float corner) {
    ButtonControl& ctl = roundedButton(e, name, parent, def, colour, corner);
    textObject(e, name + "Text", &ctl.object(), stretch(12), text, textSize, textColour, FontFace::Bold);
    return ctl;
}

// The insets make the rings: at size 250 the face is 222 across, leaving a 14 unit rim, and the
// caption gets 182.
SpinHub spinHub(Engine& e, const std::string& name, SceneObject* parent, float hubY, float size,
                const std::string& captionName, const std::string& caption) {
    SceneObject& spin = rectObject(e, name, parent, at({0, 0}, {size, size}, {0.5f, hubY}));
    UIImageDef hub;
    hub.sprite = Sprite(ShapePainter::DiscKey);
    hub.tint = UiStyle::Panel;
    spin.add<UIImage>(hub);
    ButtonControl& control = spin.add<ButtonControl>();
    SceneObject& face = rectObject(e, name + "Face", &spin, stretch(14));
    UIImageDef faceImg;
    faceImg.sprite = Sprite(ShapePainter::DiscKey);
    faceImg.tint = UiStyle::Accent;
    // The face covers most of the button, so it must let taps through to the disc that carries the
    // control.
    faceImg.blocksTaps = false;
    face.add<UIImage>(faceImg);
    UITextLabel& text =
        textObject(e, captionName, &spin, stretch(34), caption, UiStyle::BodySize, UiStyle::Background, FontFace::Bold);
    return SpinHub{&spin, &control, &text};
}

// outRoot is written without a check, so it must not be null. The root is left active.
SceneObject& popup(Engine& e, const std::string& name, SceneObject* parent, Vec2 panelSize, const std::string& title,
                   SceneObject** outRoot) {
    SceneObject& root = rectObject(e, name, parent, stretch());
    UIImageDef veil;
    veil.tint = Color{8, 11, 15, 200};
    root.add<UIImage>(veil);
    SceneObject& panel = rectObject(e, name + "Panel", &root, at({0, 0}, panelSize));
    panel.add<FitInParent>();  // a short window shows all of it, smaller
    rounded(panel, UiStyle::Panel);
    textObject(e, name + "Title", &panel, topBand(UiStyle::Padding, UiStyle::Padding, 40, 90), title,
               UiStyle::TitleSize, UiStyle::Text, FontFace::Bold);
    *outRoot = &root;
    return panel;
}

SceneObject& pointerImage(Engine& e, const std::string& name, SceneObject* parent, const Sprite& sprite) {
    UIRectDef def = at({0, 0}, {74, 102});
    // The pivot lies 0.08 * 102 = 8.16 units above the lower edge, so placing or turning the
    // pointer works from there and not from its middle.
    def.pivot = {0.5f, 0.08f};
    SceneObject& pointer = rectObject(e, name, parent, def);
    UIImageDef img;
    img.sprite = sprite;
    img.blocksTaps = false;
    pointer.add<UIImage>(img);
    return pointer;
}

// The label starts empty and gets a PointerName component, which is told the wheel kind and keeps
// the address of `turning`; that object must outlive the label.
UITextLabel& pointerName(Engine& e, SceneObject& pointer, const SceneObject& turning, bool customWheel) {
    // Above the pointer's top, as wide as a phone's screen allows; long names shrink to fit.
    UITextLabel& text = textObject(e, "PointerName", &pointer, at({0, 34}, {900, 54}, {0.5f, 1}), "",
                                   UiStyle::SmallSize, UiStyle::Text, FontFace::Bold);
    PointerName& name = text.object().add<PointerName>();
    name.wheel = customWheel ? PointerName::Wheel::Custom : PointerName::Wheel::Default;
    name.turning = &turning;
    return text;
}

// Both output pointers are set on return, kim1 to the left collider and kim2 to the right one.
void tickColliders(Engine& e, SceneObject& anchor, const std::string& suffix, CheckSound*& kim1, CheckSound*& kim2) {
    for (int k = 1; k <= 2; ++k) {
        SceneObject& o = e.createObject("Kim" + std::to_string(k) + suffix, &anchor);
        // Centres at -0.1 and 0.1 with radius 0.05 leave a gap of 0.1 between the circles, in the
        // anchor's units.
        o.setLocalPosition({k == 1 ? -0.1f : 0.1f, 0, 0});
        o.add<TriggerCollider>().setCircle(0.05f);
        CheckSound& cs = o.add<CheckSound>();
        cs.SoundSpin = WheelSounds::tick(e.sounds());
        cs.CanPlaySound = true;
        (k == 1 ? kim1 : kim2) = &cs;
    }
}

}  // namespace SceneKit
