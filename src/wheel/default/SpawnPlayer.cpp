/*
 * Swaps the picture under the turning object: spawn resets the turn, records in GameState which
 * kind is shown, removes the old children and copies the new template in.
 */
#include "wheel/default/SpawnPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameState.h"

namespace rz {

void SpawnPlayer::onFirstFrame() { CreatePlayerClub(); }

void SpawnPlayer::CreatePlayerClub() { spawn(playerClub, true); }
void SpawnPlayer::CreatePlayerNation() { spawn(playerNation, false); }

void SpawnPlayer::spawn(const ObjectTemplate& tmpl, bool club) {
    Vec3 r = object().localRotation();
    object().setLocalRotation({r.x, r.y, 0});
    GameState::of(engine()).playerIsClub = club;
    for (SceneObject* c : object().children()) c->remove();
    // An empty template leaves the wheel bare, with playerIsClub already switched.
    if (!tmpl) return;
    SceneObject& made = engine().copy(tmpl, &object());
    const float s = GameState::of(engine()).scaleObject;
    made.setLocalScale({s, s, s});
}

void SpawnPlayer::Rescale() {
    const float s = GameState::of(engine()).scaleObject;
    // A removed picture can still be listed as a child while its removal is pending, so it is
    // skipped.
    for (SceneObject* c : object().children())
        if (!c->removalPending()) c->setLocalScale({s, s, s});
}

}  // namespace rz
