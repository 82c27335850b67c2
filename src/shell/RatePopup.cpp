#include "shell/RatePopup.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "shell/TextShare.h"
#include "state/PreferenceKeys.h"

namespace rz {

void RatePopup::onFirstFrame() {
    PreferencesStore& prefs = engine().prefs();
    rated = prefs.get(PreferenceKeys::rated);
    playAppTime = prefs.get(PreferenceKeys::playAppTime);
    if (rated != 0) return;
    playAppTime = playAppTime + 1;
    if (timeToShowPopup < playAppTime) {
        playAppTime = 0;
        if (ratePopup) ratePopup->setActive(true);
    }
    prefs.set(PreferenceKeys::playAppTime, playAppTime);
}

void RatePopup::clickButtonRate() {
    rated = 1;
    engine().prefs().set(PreferenceKeys::rated, 1);
    engine().services().openURL(linkStore);
    if (ratePopup) ratePopup->setActive(false);
}

void RatePopup::clickButtonLater() {
    if (ratePopup) ratePopup->setActive(false);
}

void RatePopup::OnAndroidTextSharingClick() { startRoutine(TextShare::Run(&engine(), subject, linkStore)); }

}  // namespace rz
