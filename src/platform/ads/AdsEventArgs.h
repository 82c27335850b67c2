// What an advert event carries besides its sender: a message for failures (the app's
// handlers ignore it; it is there for the debug log and tests).
#pragma once
#include <string>

namespace rz {

struct AdsEventArgs {
    std::string message;
};

}  // namespace rz
