// The "none" and "fail" providers: they initialise and make handles, and nothing is ever
// shown. With `failLoads` every banner and interstitial load reports a failure; without,
// no load ever completes.
#pragma once
#include "platform/ads/AdsProvider.h"

namespace rz {

class AdsQuietProvider : public AdsProvider {
public:
    AdsQuietProvider(Engine& engine, bool failLoads) : engine_(engine), failLoads_(failLoads) {}
    void initialise(const std::string&) override { initialised_ = true; }
    bool initialised() const override { return initialised_; }
    std::unique_ptr<AdsBanner> createBanner(const std::string& unitId) override;
    std::unique_ptr<AdsInterstitial> createInterstitial(const std::string& unitId) override;

private:
    Engine& engine_;
    bool failLoads_;
    bool initialised_ = false;
};

}  // namespace rz
