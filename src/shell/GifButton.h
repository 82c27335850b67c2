// The sister-app button: opens the store page of the publisher's other app.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class GifButton : public Behaviour {
public:
    std::string linkStoreThangBan;  // the other app's store page (from the app's settings)

    void ClickGifButton();
};

}  // namespace rz
