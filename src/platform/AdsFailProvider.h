// The "fail" provider: every banner and interstitial load reports a failure.
#pragma once
#include "platform/AdsProvider.h"

namespace rz {

class AdsFailProvider : public AdsProvider {
public:
    explicit AdsFailProvider(Engine& engine) : engine_(engine) {}
    void initialise(const std::string&) override { initialised_ = true; }
    bool initialised() const override { return initialised_; }
    std::unique_ptr<AdsBanner> createBanner(const std::string& unitId) override;
    std::unique_ptr<AdsInterstitial> createInterstitial(const std::string& unitId) override;

private:
    Engine& engine_;
    bool initialised_ = false;
};

}  // namespace rz
