#include "state/Variable.h"

#include <ctime>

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
    state.history.retrySave();
}

void Variable::onDestroy() { onFrame(); }

void Variable::onCreate() {
    // A second Variable (the launch scene loaded again) removes its own object and never
    // loads; the registered one keeps the lists and settings for the life of the app.
    object().keepAcrossLoads();
    if (!registerAs(GameState::of(engine()).registered.variable)) return;
    // Every result that names a team goes into the history, once, as it is announced.
    GameState& state = GameState::of(engine());
    listen(state.results, [&state](const WheelResult& r) {
        if (History::keeps(r)) state.history.add(History::entryOf(r, static_cast<std::int64_t>(std::time(nullptr))));
    });
}

void Variable::onFirstFrame() {
    if (!registered()) return;
    GameState::of(engine()).StartUpLoad(engine().prefs());
}

}  // namespace rz
