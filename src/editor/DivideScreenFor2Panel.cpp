/*
 * Runs one pass at start-up: takes each panel's factor from EditorLayout and writes it to that
 * panel's object, leaving both untouched unless both are set.
 */
#include "editor/DivideScreenFor2Panel.h"

#include "editor/EditorLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace rz {

void DivideScreenFor2Panel::onFirstFrame() {
    if (!leftPanel || !rightPanel) return;
    const Vec3 left = leftPanel->object().localScale();
    const Vec3 right = rightPanel->object().localScale();
    const float screenWidth = static_cast<float>(engine().screenWidth());
    const float leftFactor = EditorLayout::HalfScreenScale(screenWidth, leftPanel->width());
    const float rightFactor = EditorLayout::HalfScreenScale(screenWidth, rightPanel->width());
    // Only x is replaced; y and z keep their earlier values. A 1080 pixel screen and a panel 1080
    // wide give 0.5.
    leftPanel->object().setLocalScale({leftFactor, left.y, left.z});
    rightPanel->object().setLocalScale({rightFactor, right.y, right.z});
}

}  // namespace rz
