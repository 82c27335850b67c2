// The gate in front of every move between scenes and wheel modes, and the owner of the
// advertising SDK: a bottom banner for the life of the process, one interstitial kept
// loaded, at most one interstitial every 90 seconds, and the post-advert action (0 default
// mode, 1 editor scene, 2 custom mode, 3 wheel scene) made in the frame after the close.
// Tells the game state (GameState::bannerLoadStatus) whether the banner loaded. One object in
// the wheel scene, kept across loads; a copy that comes with a reload removes itself.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsEventArgs.h"
#include "platform/ads/AdsInterstitial.h"
#include "platform/ads/AdsProvider.h"
#include "platform/core/Behaviour.h"

namespace rz {

class AdsManager : public Behaviour {
public:
    // Set by the scene set-up (from the app's settings file).
    std::string appId;
    std::string bannerId;
    std::string interstitialId;
    // Where the provider's own adverts lead when tapped.
    std::string bannerLink;
    std::string interstitialLink;

    std::unique_ptr<AdsBanner> bannerView;
    std::unique_ptr<AdsInterstitial> interstitial;
    bool interstitialAdsClose = false;
    static constexpr double interstitialMinInterval = 90.0;
    double lastTimeShowInterstitial = 0;  // app clock, seconds
    int actionAfterCloseInterstitialAds = -1;

    // The SDK to talk to; made from the engine's --ads option at creation when unset.
    std::unique_ptr<AdsProvider> provider;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    ~AdsManager() override;

    void ShowInterstitial(int actionId);
    // The banner's height in screen pixels, 0 without a banner.
    float GetBannerHeight() const;

    void HandleBannerLoaded(const void* sender, const AdsEventArgs& args);
    void HandleBannerFailedToLoad(const void* sender, const AdsEventArgs& args);
    void HandleInterstitialLoaded(const void* sender, const AdsEventArgs& args);
    void HandleInterstitialFailedToLoad(const void* sender, const AdsEventArgs& args);
    void HandleInterstitialOpened(const void* sender, const AdsEventArgs& args);
    void HandleInterstitialClosed(const void* sender, const AdsEventArgs& args);

    // Whether interstitials may be shown at all: never inside the authoring tool.
    bool runsOnDevice() const;

private:
    void RequestBanner();
    void RequestInterstitial();
    void PerformAction(int actionId);
    bool initialised_ = false;
};

}  // namespace rz
