/*
 * Makes quiet adverts with their flag set to false, the one difference from AdsFailProvider's
 * handles; the unit identifier is ignored.
 */
#include "platform/AdsNoneProvider.h"

#include "platform/AdsQuietBanner.h"
#include "platform/AdsQuietInterstitial.h"

namespace rz {

std::unique_ptr<AdsBanner> AdsNoneProvider::createBanner(const std::string&) {
    return std::make_unique<AdsQuietBanner>(engine_, false);
}

std::unique_ptr<AdsInterstitial> AdsNoneProvider::createInterstitial(const std::string&) {
    return std::make_unique<AdsQuietInterstitial>(engine_, false);
}

}  // namespace rz
