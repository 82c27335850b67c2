// The interstitial of the "none" and "fail" providers: never loaded, so never shown. With
// `fails` every load reports a failure (in the next routine phase); without, a load never
// completes.
#pragma once
#include <memory>

#include "platform/ads/AdsInterstitial.h"

namespace rz {

class Engine;

class AdsQuietInterstitial : public AdsInterstitial {
public:
    AdsQuietInterstitial(Engine& engine, bool fails);
    void load() override;
    bool isLoaded() const override { return false; }
    void show() override {}

private:
    Engine& engine_;
    bool fails_;
    std::shared_ptr<int> token_;
};

}  // namespace rz
