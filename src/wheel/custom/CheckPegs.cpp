/*
 * Each frame compares the shown wheel's team count and the screen-fit scale with the last build. A
 * change is turned into angles by pegCount and pegAngle, and the pegs are replaced only if those
 * angles or the scale differ. rebuild records both for the next comparison.
 */
#include "wheel/custom/CheckPegs.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/physics/TriggerCollider.h"
#include "state/GameState.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/custom/SliceTest.h"

namespace rz {

int CheckPegs::pegCount(int n) { return n >= 2 && n <= MaxBorderPegs ? n : RingPegs; }

float CheckPegs::pegAngle(int k, int n) {
    // Same range test as pegCount, so count and angles describe one layout; outside it the pegs
    // stand 15 degrees apart (k = 3 gives 45).
    if (n >= 2 && n <= MaxBorderPegs) return static_cast<float>(SliceTest::border(k, n));
    return 360.0f * static_cast<float>(k) / static_cast<float>(RingPegs);
}

void CheckPegs::onFrame() {
    GameState& state = GameState::of(engine());
    const SavedWheel* shown = state.slot(state.buttonStateInManual);
    const int n = shown ? static_cast<int>(shown->size()) : 0;
    // shownCount_ starts at -1, so the first frame gets past this even for an empty wheel.
    if (n == shownCount_ && state.scaleObject == builtScale_) return;
    // Stored even when no rebuild follows: going from 30 teams to 40 gives equal angles, and later
    // frames then stop at the check above.
    shownCount_ = n;
    std::vector<float> angles;
    for (int k = 0; k < pegCount(n); ++k) angles.push_back(pegAngle(k, n));
    // Wheels that share a layout (every large wheel) keep their pegs.
    if (angles == builtAngles_ && state.scaleObject == builtScale_) return;
    rebuild(angles);
}

void CheckPegs::rebuild(const std::vector<float>& angles) {
    for (SceneObject* c : object().children()) c->remove();
    const float r = rimRadius * GameState::of(engine()).scaleObject;
    constexpr float Pi = 3.14159265f;
    for (std::size_t k = 0; k < angles.size(); ++k) {
        const float a = angles[k] * Pi / 180.0f;
        SceneObject& peg = engine().createObject("Check" + std::to_string(k + 1), &object());
        peg.setTag("Check");
        peg.setLocalPosition({r * std::cos(a), r * std::sin(a), 0});
        peg.add<TriggerCollider>().setCircle(pegRadius);
        SpriteDisplayDef d;
        d.sprite = Sprite(ShapePainter::DiscKey);
        d.size = {studSize, studSize};
        d.tint = studColour;
        d.drawOrder = studDrawOrder;
        peg.add<SpriteDisplay>(d);
    }
    builtAngles_ = angles;
    builtScale_ = GameState::of(engine()).scaleObject;
}

}  // namespace rz
