#include "platform/AdsProvider.h"

#include "platform/AdsHouseProvider.h"
#include "platform/AdsQuietProvider.h"

namespace rz {

std::unique_ptr<AdsProvider> AdsProvider::make(Engine& engine, const std::string& kind) {
    if (kind == "house") return std::make_unique<AdsHouseProvider>(engine);
    return std::make_unique<AdsQuietProvider>(engine, kind == "fail");
}

}  // namespace rz
