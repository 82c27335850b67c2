#include "shell/RatePopup.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"
#include "shell/TextShare.h"
#include "state/PreferenceKeys.h"

namespace rz {

void RatePopup::onFirstFrame() {
    PreferencesStore& prefs = engine().prefs();
    rated = PreferenceKeys::read(prefs, PreferenceKeys::rated, engine().log());
    playAppTime = PreferenceKeys::read(prefs, PreferenceKeys::playAppTime, engine().log());
    if (rated != 0) return;
    // Saturates at the 32-bit limit instead of wrapping: a counter stored that high (only a
    // hand-edited file gets there) is above timeToShowPopup, so the prompt shows and the
    // counter starts again from 0.
    if (playAppTime < std::numeric_limits<std::int32_t>::max()) playAppTime = playAppTime + 1;
    if (timeToShowPopup < playAppTime) {
        playAppTime = 0;
        if (ratePopup) ratePopup->setActive(true);
    }
    prefs.set(PreferenceKeys::playAppTime, playAppTime);
}

void RatePopup::clickButtonRate() {
    rated = 1;
    engine().prefs().set(PreferenceKeys::rated, 1);
    engine().services().openURL(linkStore, "linkStore");
    if (ratePopup) ratePopup->setActive(false);
}

void RatePopup::clickButtonLater() {
    if (ratePopup) ratePopup->setActive(false);
}

void RatePopup::OnAndroidTextSharingClick() { startRoutine(TextShare::Run(&engine(), subject, linkStore)); }

}  // namespace rz
