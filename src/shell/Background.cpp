/*
 * Shows the stored background picture on the first frame and lets four button methods change it.
 * Each button goes through choose, which stores the index before showing it, so the next start
 * reads the same choice back.
 */
#include "shell/Background.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/services/PreferencesStore.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"

namespace rz {

void Background::onCreate() { registerAs(GameState::of(engine()).registered.background); }

void Background::onFirstFrame() {
    show(PreferenceKeys::read(engine().prefs(), PreferenceKeys::Background, engine().log()));
}

// With four pictures, index 3 is shown, while 4 and -1 leave the display alone.
void Background::show(int index) {
    // An index outside the pictures fails the lookup: the display keeps what it shows.
    if (index < 0 || static_cast<std::size_t>(index) >= sprite.size()) return;
    if (auto* d = object().get<SpriteDisplay>()) d->setSprite(sprite[static_cast<std::size_t>(index)]);
}

void Background::choose(int index) {
    engine().prefs().set(PreferenceKeys::Background, index);
    show(index);
}

void Background::ChangeBg1() { choose(0); }
void Background::ChangeBg2() { choose(1); }
void Background::ChangeBg3() { choose(2); }
void Background::ChangeBg4() { choose(3); }

}  // namespace rz
