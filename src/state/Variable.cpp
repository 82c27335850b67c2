#include "state/Variable.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"

namespace rz {

bool Variable::registered() const { return GameState::of(engine()).registered.variable == this; }

void Variable::onFrame() {
    if (!registered()) return;
    GameState& state = GameState::of(engine());
    for (int k = 1; k <= 4; ++k)
        if (!state.IsSaved(k)) state.SaveSlot(k);
}

void Variable::onDestroy() { onFrame(); }

void Variable::onCreate() {
    // A second Variable (the launch scene loaded again) removes its own object and never
    // loads; the registered one keeps the lists and settings for the life of the app.
    object().keepAcrossLoads();
    registerAs(GameState::of(engine()).registered.variable);
}

void Variable::onFirstFrame() {
    if (!registered()) return;
    GameState::of(engine()).StartUpLoad(engine().prefs());
}

}  // namespace rz
