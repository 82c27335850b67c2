// The share routine of RatePopup and ShareButton: at the end of the frame, build a text
// send intent (subject, and the store link as the only text) inside a "Share Via" chooser
// and start it on the app's current activity. Nothing that the calls return is examined.
#pragma once
#include <string>

#include "platform/core/Routine.h"

namespace rz {

class Engine;

class TextShare {
public:
    static constexpr const char* ChooserTitle = "Share Via";
    // A timed routine for the calling behaviour to own (startRoutine).
    static Routine Run(Engine* engine, std::string subject, std::string text);
};

}  // namespace rz
