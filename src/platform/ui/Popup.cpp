/*
 * Decides which popup is on top and when one is open, closes or takes taps. The search goes depth
 * first through shown objects below the root, carrying the best match and its layer along.
 */
#include "platform/ui/Popup.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {
void findTop(SceneObject& o, bool forBack, Popup*& best, int& bestLayer) {
    for (SceneObject* c : o.children()) {
        if (!c->shownInHierarchy()) continue;
        for (Popup* p : c->getAll<Popup>()) {
            if (!p->open() || (forBack && !p->closesOnBack())) continue;
            // On equal layers the later one visited wins: of layers 1000, 1005 and 1005, the third
            // is chosen.
            if (!best || p->layer() >= bestLayer) {
                best = p;
                bestLayer = p->layer();
            }
        }
        findTop(*c, forBack, best, bestLayer);
    }
}
}  // namespace

bool Popup::open() const {
    if (!object().shownInHierarchy()) return false;
    return def_.isOpen ? def_.isOpen() : true;
}

void Popup::close() {
    if (open() && def_.close) def_.close();
}

Popup* Popup::topmost(Engine& engine, bool forBack) {
    Popup* best = nullptr;
    int layer = 0;
    findTop(engine.root(), forBack, best, layer);
    return best;
}

bool Popup::containsScreenPoint(Vec2 px) const {
    // Without closesOnTap, or while closed, the popup reports no hit anywhere.
    return def_.closesOnTap && open() && UIControl::containsScreenPoint(px);
}

}  // namespace rz
