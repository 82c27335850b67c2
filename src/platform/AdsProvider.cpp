/*
 * Turns a provider's name into an object the caller owns; the match is exact, so "House" gives the
 * none provider too.
 */
#include "platform/AdsProvider.h"

#include "platform/AdsFailProvider.h"
#include "platform/AdsHouseProvider.h"
#include "platform/AdsNoneProvider.h"

namespace rz {

std::unique_ptr<AdsProvider> AdsProvider::make(Engine& engine, const std::string& kind) {
    if (kind == "house") return std::make_unique<AdsHouseProvider>(engine);
    if (kind == "fail") return std::make_unique<AdsFailProvider>(engine);
    return std::make_unique<AdsNoneProvider>(engine);
}

}  // namespace rz
