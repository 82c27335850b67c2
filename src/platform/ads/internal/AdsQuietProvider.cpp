/*
 * Makes banners and interstitials that never show, handing each the same failLoads_ choice; unit
 * ids are ignored because no advert is requested.
 */
#include "platform/ads/internal/AdsQuietProvider.h"

#include "platform/ads/internal/AdsQuietBanner.h"
#include "platform/ads/internal/AdsQuietInterstitial.h"

namespace rz {

std::unique_ptr<AdsBanner> AdsQuietProvider::createBanner(const std::string&) {
    return std::make_unique<AdsQuietBanner>(engine_, failLoads_);
}

std::unique_ptr<AdsInterstitial> AdsQuietProvider::createInterstitial(const std::string&) {
    return std::make_unique<AdsQuietInterstitial>(engine_, failLoads_);
}

}  // namespace rz
