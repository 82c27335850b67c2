// The house-advert provider: banners and interstitials for the publisher's other app,
// painted by code and loaded after a short delay. Registers its pictures as sprites.
#pragma once
#include "platform/ads/AdsProvider.h"
#include "platform/core/Image.h"

namespace rz {

class AdsHouseProvider : public AdsProvider {
public:
    static constexpr const char* BannerSprite = "ads/house-banner";          // the ground, stretched
    static constexpr const char* BannerArtSprite = "ads/house-banner-art";  // square, never stretched
    static constexpr const char* InterstitialSprite = "ads/house-interstitial";

    explicit AdsHouseProvider(Engine& engine);
    void initialise(const std::string& appId) override;
    bool initialised() const override { return initialised_; }
    std::unique_ptr<AdsBanner> createBanner(const std::string& unitId) override;
    std::unique_ptr<AdsInterstitial> createInterstitial(const std::string& unitId) override;

    static Image paintBanner(int width, int height);
    static Image paintBannerArt(int size);
    static Image paintInterstitial(int width, int height);

private:
    Engine& engine_;
    bool initialised_ = false;
};

}  // namespace rz
