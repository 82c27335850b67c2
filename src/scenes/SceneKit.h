// Builders shared by the scene set-ups: canvas rectangles, rounded panels, labels, buttons,
// the spin button on a wheel's hub and the pointer's tick colliders. Each returns what it made
// so a scene can wire it up; the looks are the call sites' own (colours, sizes, names).
#pragma once
#include <functional>

#include <string>

#include "platform/core/Color.h"
#include "platform/text/FontFace.h"
#include "platform/draw/Sprite.h"
#include "platform/text/TextAlign.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"

namespace rz {
class ButtonControl;
class CheckSound;
class Engine;
class SceneObject;
class UITextLabel;
}  // namespace rz

namespace SceneKit {

// A rectangle of `size` at `pos` from the point `anchor` of its parent (pivot at its centre).
rz::UIRectDef at(rz::Vec2 pos, rz::Vec2 size, rz::Vec2 anchor = {0.5f, 0.5f});
// The whole parent, `inset` in from every side.
rz::UIRectDef stretch(float inset = 0);
// The whole parent with its corners moved by these offsets (min: bottom left, max: top right).
rz::UIRectDef stretch(rz::Vec2 offsetMin, rz::Vec2 offsetMax);

// The platform's builders, which its own overlays use too: a named object with a rectangle,
// pinned rectangles and top bands, the rounded-rectangle picture and a shrink-to-fit label.
using rz::UiParts::label;
using rz::UiParts::pinned;
using rz::UiParts::rectObject;
using rz::UiParts::rounded;
using rz::UiParts::topBand;

// rectObject with a label on it.
rz::UITextLabel& textObject(rz::Engine& e, const std::string& name, rz::SceneObject* parent,
                            const rz::UIRectDef& def, const std::string& text, float size,
                            rz::Color color = rz::UiStyle::Text, rz::FontFace face = rz::FontFace::Regular,
                            rz::HAlign align = rz::HAlign::Center);

// rectObject with a rounded picture and a ButtonControl; the caption is the caller's.
rz::ButtonControl& roundedButton(rz::Engine& e, const std::string& name, rz::SceneObject* parent,
                                 const rz::UIRectDef& def, rz::Color colour,
                                 float corner = rz::UiStyle::CornerRadius);

// A rounded button with a centred bold caption in a child named NAME + "Text", 12 units in.
rz::ButtonControl& button(rz::Engine& e, const std::string& name, rz::SceneObject* parent, const rz::UIRectDef& def,
                          const std::string& text, rz::Color colour, rz::Color textColour = rz::UiStyle::Text,
                          float textSize = rz::UiStyle::BodySize, float corner = rz::UiStyle::CornerRadius);

// A popup NAME over the whole of `parent`: a dimming veil, and on it a rounded panel NAME +
// "Panel" of `panelSize` with the title NAME + "Title". Returns the panel; the root goes to
// *outRoot (the caller adds its Popup and hides it).
rz::SceneObject& popup(rz::Engine& e, const std::string& name, rz::SceneObject* parent, rz::Vec2 panelSize,
                       const std::string& title, rz::SceneObject** outRoot);

// The spin button on a wheel's hub: a panel-coloured disc of `size` at the height `hubY` (a
// fraction of the screen), its accent face NAME + "Face" and a caption object `captionName`.
struct SpinHub {
    rz::SceneObject* object = nullptr;
    rz::ButtonControl* control = nullptr;
    rz::UITextLabel* caption = nullptr;
};
SpinHub spinHub(rz::Engine& e, const std::string& name, rz::SceneObject* parent, float hubY, float size,
                const std::string& captionName, const std::string& caption);

// The pointer drawn on the canvas, its pivot near the tip; it takes no taps.
rz::SceneObject& pointerImage(rz::Engine& e, const std::string& name, rz::SceneObject* parent,
                              const rz::Sprite& sprite);

// The label just above the pointer `pointer` naming the team under it on the wheel whose
// turning object is `turning` (object "PointerName", a child of the pointer, so it follows it).
rz::UITextLabel& pointerName(rz::Engine& e, rz::SceneObject& pointer, const rz::SceneObject& turning,
                             bool customWheel);

// Before a wheel's first result: its picture `result` shows nothing (not an empty frame) and a
// friendly hint `text` lies across the result row, object NAME, while `nameLabel` shows no name.
// A winner belongs to the wheel it came from: when `shownWheel` (the mode and the wheel on the
// screen, as one number) changes, the row is cleared and the hint comes back.
void resultHint(rz::Engine& e, const std::string& name, rz::SceneObject& result, rz::UITextLabel& nameLabel,
                const std::string& text, std::function<int()> shownWheel);

// The pointer's two tick colliders "Kim1" + SUFFIX and "Kim2" + SUFFIX under `anchor`, either side
// of the pointer's tip; their CheckSounds go to kim1 and kim2.
void tickColliders(rz::Engine& e, rz::SceneObject& anchor, const std::string& suffix, rz::CheckSound*& kim1,
                   rz::CheckSound*& kim2);

}  // namespace SceneKit
