// The rating prompt: counts the starts of its scene and shows the prompt at every sixth
// start until the user chooses to rate, which opens this app's store page. It can also
// share the store link.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class RatePopup : public Behaviour {
public:
    std::string subject = "Razuvad";
    std::string linkStore;               // this app's store page (from the app's settings)
    SceneObject* ratePopup = nullptr;
    std::int32_t timeToShowPopup = 5;
    std::int32_t rated = 0;
    std::int32_t playAppTime = 0;

    void onFirstFrame() override;
    void clickButtonRate();
    void clickButtonLater();
    void OnAndroidTextSharingClick();
};

}  // namespace rz
