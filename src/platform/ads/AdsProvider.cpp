/*
 * Picks the provider by exact name; the quiet one serves both other kinds, its flag being true
 * only for "fail".
 */
#include "platform/ads/AdsProvider.h"

#include "platform/ads/internal/AdsHouseProvider.h"
#include "platform/ads/internal/AdsQuietProvider.h"

namespace rz {

std::unique_ptr<AdsProvider> AdsProvider::make(Engine& engine, const std::string& kind) {
    if (kind == "house") return std::make_unique<AdsHouseProvider>(engine);
    return std::make_unique<AdsQuietProvider>(engine, kind == "fail");
}

}  // namespace rz
