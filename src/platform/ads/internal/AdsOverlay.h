// Marks the scene object that shows an advert (banner or interstitial) and tells its
// handle when the object is gone, so a handle never touches an object the engine freed
// (at teardown the hierarchy may go before the handle).
#pragma once
#include <memory>

#include "platform/core/Component.h"

namespace rz {

class AdsOverlay : public Component {
public:
    AdsOverlay() : alive_(std::make_shared<bool>(true)) {}
    ~AdsOverlay() override { *alive_ = false; }
    std::shared_ptr<const bool> alive() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace rz
