/*
 * Answers hit tests and layer queries for UI controls from their object's place in the hierarchy,
 * and hands wheel turns to the nearest scroll view above.
 */
#include "platform/ui/UIControl.h"

#include "platform/ui/Canvas.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/internal/ScreenSpace.h"
#include "platform/ui/ScrollView.h"

namespace rz {

bool UIControl::containsScreenPoint(Vec2 px) const { return ScreenSpace::containsScreenPoint(object(), px); }

Vec2 UIControl::screenCenter() const { return ScreenSpace::screenCenter(object()); }

int UIControl::layer() const {
    const Canvas* c = object().getInParents<Canvas>();
    // A canvas with sort order 5 gives 1005; without a canvas the base alone counts.
    return CanvasLayerBase + (c ? c->sortOrder() : 0);
}

void UIControl::onWheel(float lines) {
    if (ScrollView* sv = enclosingScrollView()) sv->onWheel(lines);
}

ScrollView* UIControl::enclosingScrollView() const {
    // Starts at the parent, so a scroll view looking for its enclosing view does not find itself.
    for (SceneObject* p = object().parent(); p; p = p->parent())
        if (auto* sv = p->get<ScrollView>()) return sv;
    return nullptr;
}

}  // namespace rz
