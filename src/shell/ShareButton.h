// The share button: shares this app's store link through the system's share chooser.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class ShareButton : public Behaviour {
public:
    std::string subject = "Razuvad";
    std::string linkStore;  // this app's store page (from the app's settings)

    void OnAndroidTextSharingClick();
};

}  // namespace rz
