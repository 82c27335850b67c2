#include "scenes/SceneSetup.h"

#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "scenes/EditorScene.h"
#include "scenes/WheelScene.h"
#include "shell/AppConfig.h"
#include "state/History.h"
#include "state/PartyPlayers.h"
#include "state/SavedWheelFile.h"
#include "state/StartWheel.h"

void registerScenes(rz::Engine& engine) {
    // The files the app writes in the data directory (the preferences store claims its own):
    // a start removes what a killed run left of these and nothing else of a shared folder.
    for (int slot = 1; slot <= 4; ++slot) {
        engine.files().claim(rz::SavedWheelFile::fileNameOfSlot(slot));
        engine.files().claim(rz::StartWheel::fileNameOfSlot(slot));
    }
    engine.files().claim(rz::AppConfig::FileName);
    engine.files().claim(rz::History::FileName);
    engine.files().claim(rz::PartyPlayers::FileName);
    engine.registerScene(0, buildWheelScene);
    engine.registerScene(1, buildEditorScene);
}
