/*
 * Makes quiet adverts with their flag set to true, the one difference from AdsNoneProvider's
 * handles; the unit identifier is ignored.
 */
#include "platform/AdsFailProvider.h"

#include "platform/AdsQuietBanner.h"
#include "platform/AdsQuietInterstitial.h"

namespace rz {

std::unique_ptr<AdsBanner> AdsFailProvider::createBanner(const std::string&) {
    return std::make_unique<AdsQuietBanner>(engine_, true);
}

std::unique_ptr<AdsInterstitial> AdsFailProvider::createInterstitial(const std::string&) {
    return std::make_unique<AdsQuietInterstitial>(engine_, true);
}

}  // namespace rz
