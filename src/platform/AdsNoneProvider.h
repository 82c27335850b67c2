// The "none" provider: initialises, makes handles, and no advert ever loads.
#pragma once
#include "platform/AdsProvider.h"

namespace rz {

class AdsNoneProvider : public AdsProvider {
public:
    explicit AdsNoneProvider(Engine& engine) : engine_(engine) {}
    void initialise(const std::string&) override { initialised_ = true; }
    bool initialised() const override { return initialised_; }
    std::unique_ptr<AdsBanner> createBanner(const std::string& unitId) override;
    std::unique_ptr<AdsInterstitial> createInterstitial(const std::string& unitId) override;

private:
    Engine& engine_;
    bool initialised_ = false;
};

}  // namespace rz
